// The catalogue's ladders as tables, and the lookups over them.
#include "computer/catalogue.h"

#include "computer/rating.h"
#include "support/errors.h"
#include "support/numeric.h"
#include "ui/language.h"

#include <cstddef>
#include <span>

namespace {

// Keeps the shop's ladders as constant UTF-16 texts and answers lookups by an index and a level. A
// hardware rung packs name and price into one string around a bar, while a software rung is a bare
// name. Slots and Categories map an index to its ladder, and the templates rowAt, topLevel and
// rungText serve both tables with the same bounds checks. A rung outside the tables comes back as
// an empty string, which SplitHardItem turns into a raised error; HardName and HardPrice each
// catch that error in their own way.
constexpr const char16_t* Nothing = DESIGN_TEXT("computer", "Нет вооще");
// Carries a price of 0 so that level 0 splits like any other hardware rung.
constexpr const char16_t* NothingItem = DESIGN_TEXT("computer", "Нет вооще|0");

// Each ladder starts at level 0; its top level is its last rung.
constexpr const char16_t* CpuLadder[] = {
    NothingItem,
    u"486 DX2-66 MHz|25",
    u"Pentium 133 MHz|60",
    u"Celeron 300A|90",
    u"Pentium II 300 MHz MMX|125",
    u"Pentium III 650 MHz SSE2|200",
    u"Pentium III EB 850 MHz|250",
    u"AMD Athlon 900 MHz|300",
    u"AMD Athlon 1100 MHz|420",
    u"Intel Pentium 4 1300 MHz|500",
    u"Intel Pentium 4 1500 MHz|620",
};
// A rung's position is its level: "32 Mb|35" is level 3, and the eight entries make 7 the top.
// Inserting or reordering rungs changes what an already stored level means.
constexpr const char16_t* RamLadder[] = {
    NothingItem, u"8 Mb|10",   u"16 Mb|25",   u"32 Mb|35",
    u"64 Mb|50", u"128 Mb|85", u"256 Mb|200", u"512 Mb DDR SDRAM|700",
};
constexpr const char16_t* VideoLadder[] = {
    NothingItem,
    u"S3 Trio 1 Mb|8",
    u"nVidia Riva 128 4 Mb|15",
    u"nVidia Riva TNT 8 Mb|30",
    u"nVidia Riva TNT2 Ultra 32 Mb|75",
    u"nVidia GeForce 256 32 Mb|125",
    u"nVidia GeForce 2 32 Mb|175",
    u"3DFX Voodoo V 64 Mb 6 GPU|250",
};
constexpr const char16_t* HddLadder[] = {
    NothingItem,      u"850 Mb IDE|40",  u"1.3 Gb IDE|85",        u"4.8 Gb IDE|100",
    u"10 Gb IDE|150", u"32 Gb EIDE|200", u"72 Gb UWSCSI/320|350", u"80 Gb 15000 rpm FC 2GB/S|650",
};
constexpr const char16_t* CdromLadder[] = {
    NothingItem,
    u"4x Speed|8",
    u"24x Speed|20",
    u"40x Speed|50",
    u"4x/4x/32x Speed CD-RW|170",
    u"12x/40x Speed DVD|200",
    u"4x/2x/8x Speed DVD-RW|850",
};
constexpr const char16_t* CommLadder[] = {
    NothingItem,
    u"9600 bps|10",
    u"14400 bps|16",
    u"33600 bps|30",
    u"56000 bps V90|50",
    u"T128 baud ISDN Device|200",
    u"DVB 2 Mb/s Satelette Device|600",
};
constexpr const char16_t* SoundLadder[] = {
    NothingItem,
    u"22 kHz 8 bit ESS|5",
    u"44 kHz 16 bit ESS ES1688|10",
    u"44 kHz 16 bit SB32|50",
    u"48 kHz 16 bit 3D SB32PRO|75",
    u"90 kHz 32 bit 3D Sound Studio Device|200",
    u"90 kHz 32 bit 3D Hardware Mixer Device|250",
};
constexpr const char16_t* ScannerLadder[] = {
    NothingItem,
    u"Agfa Home-4 Manual|20",
    u"Mustek ScanExpress 600CP|60",
    u"Mustek ScanExpress 6000P USB|70",
    u"Mustek Paragon Pro SCSI|150",
    u"UMAX Astra 4000 SCSI|250",
    u"ProfScan S450 A0 14000 dpi SCSI|1450",
};
constexpr const char16_t* PrinterLadder[] = {
    NothingItem,          u"Epson LX400|50", u"Xerox C6|100", u"HP LaserJet 1400 dpi|400",
    u"Lexmark T610|1000",
};

// The span only refers to a ladder array and carries its length, so ladders of different sizes
// share one row type.
struct Slot {
    const char16_t* name;
    std::span<const char16_t* const> ladder;
};
// Indexed by slot, in the order of HardSlot.
constexpr Slot Slots[] = {
    {DESIGN_TEXT("computer", "Процессор"), CpuLadder},
    {DESIGN_TEXT("computer", "ОЗУ"), RamLadder},
    {DESIGN_TEXT("computer", "Видеокарта"), VideoLadder},
    {DESIGN_TEXT("computer", "Винчестер"), HddLadder},
    {u"CD-ROM", CdromLadder},
    {DESIGN_TEXT("computer", "Модем"), CommLadder},
    {DESIGN_TEXT("computer", "Звук"), SoundLadder},
    {DESIGN_TEXT("computer", "Сканер"), ScannerLadder},
    {DESIGN_TEXT("computer", "Принтер"), PrinterLadder},
};

// Software ladders start with Nothing, without a bar, because SoftName returns the rung's text
// whole and never splits it.
constexpr const char16_t* OsLadder[] = {
    Nothing,
    u"Microsoft Windows 3.1",
    u"Microsoft Windows 95",
    u"Microsoft Windows 98",
    u"Microsoft Windows Millenium",
    u"Microsoft Windows NT4",
    u"Microsoft Windows 2000",
    u"Linux (Last Version)",
    u"Unix Professional",
};
constexpr const char16_t* AntivirusLadder[] = {
    Nothing,
    u"Doctor Web",
    u"Antivirial Toolkit Pro",
    u"Norton Anti-Virus 2001",
    u"AVP 3.5 Gold for Servers",
};
constexpr const char16_t* ProgrammingLadder[] = {
    Nothing,
    u"Borland Pascal 7.0",
    u"Microsoft Visual Basic",
    u"Borland Delphi 5.0",
    u"Microsoft Visual C++",
    u"Assembler PRO",
};
constexpr const char16_t* GraphicLadder[] = {
    Nothing,
    u"Microsoft Paint",
    u"Adobe Photoshop 6.0",
    u"3D Studio MAX 4",
    u"3D DesignStudio 2001",
};
constexpr const char16_t* BrowserLadder[] = {
    Nothing,
    u"Internet Explorer 3.0",
    u"Internet Explorer 4.0",
    u"Internet Explorer 5.0",
    u"Netscape Navigator",
    u"Opera 5.1",
};
constexpr const char16_t* GamesLadder[] = {
    Nothing,     u"DOOM-II",   u"Duke 3 for MSDOS", u"Quake I",
    u"Quake II", u"Half-Life", u"Quake III Arena",
};

// The member is called ladder, as in Slot, because topLevel and rungText reach it by that name in
// either table.
struct Category {
    std::span<const char16_t* const> ladder;
};
// Indexed by category, in the order of SoftCategory.
constexpr Category Categories[] = {
    {OsLadder},      {AntivirusLadder}, {ProgrammingLadder},
    {GraphicLadder}, {BrowserLadder},   {GamesLadder},
};

// The table's row for a slot or category, or nothing outside the table.
template <class Row, std::size_t N>
constexpr const Row* rowAt(const Row (&table)[N], qint16 index) {
    // N comes from the array itself, so a row added to a table widens the accepted range by
    // itself. With nine slots, index 8 gives the last row, and 9 or -1 gives nullptr.
    return index >= 0 && std::size_t(index) < N ? &table[index] : nullptr;
}

// The top is one less than the ladder's size because level 0 takes the first place. An unknown
// index gives -1, since 0 would be a real level.
template <class Row, std::size_t N> qint16 topLevel(const Row (&table)[N], qint16 index) {
    const Row* row = rowAt(table, index);
    return row ? qint16(row->ladder.size() - 1) : qint16(-1);
}

// The rung's text; empty for a rung outside the table.
template <class Row, std::size_t N>
QString rungText(const Row (&table)[N], qint16 index, qint16 level) {
    // The row is tested first because the level's limit depends on that row's ladder: level 7
    // exists for RAM but not for the printer, which ends at 4.
    const Row* row = rowAt(table, index);
    if (!row || level < 0 || std::size_t(level) >= row->ladder.size())
        return QString();
    // Without a length, fromUtf16 reads up to the terminating zero, so every rung must be a
    // zero-terminated literal.
    return QString::fromUtf16(row->ladder[std::size_t(level)]);
}

// Adds up the rating of a computer with every slot at its top: 10 + 7 + 7 + 7 + 6 + 6 + 6 + 6 + 4
// = 59. A new rung raises the sum by itself.
constexpr qint16 sumOfTopLevels() {
    qint16 sum = 0;
    for (const Slot& slot : Slots)
        sum = qint16(sum + qint16(slot.ladder.size() - 1));
    return sum;
}

} // namespace

// constinit makes the compiler refuse any initialisation at run time, so static initialisers in
// other sources can read the value whatever their order.
constinit const qint16 TopRating = sumOfTopLevels();

qint16 HardTopLevel(qint16 slot) {
    return topLevel(Slots, slot);
}

qint16 SoftTopLevel(qint16 category) {
    return topLevel(Categories, category);
}

QString HardItem(qint16 slot, qint16 level) {
    return rungText(Slots, slot, level);
}

QString SoftName(qint16 category, qint16 level) {
    return rungText(Categories, category, level);
}

QString SlotName(qint16 slot) {
    const Slot* row = rowAt(Slots, slot);
    return row ? QString::fromUtf16(row->name) : QString();
}

// Cuts at the first bar: "8 Mb|10" has it at index 4, which gives the name "8 Mb" and the price
// 10. A device name must therefore hold no bar of its own.
HardItemParts SplitHardItem(const QString& item) {
    const qsizetype bar = item.indexOf(QLatin1Char('|'));
    // An empty string has no bar, so this is where a rung outside the catalogue becomes an error.
    if (bar < 0)
        RaiseError(ErrInvalidCall);
    bool isNumber = false;
    const int price = item.mid(bar + 1).toInt(&isNumber);
    // Reached when the text after the bar is empty or not a whole number that fits an int.
    if (!isNumber)
        RaiseError(ErrTypeMismatch);
    return {item.left(bar), CheckedInt16(qint64(price))};
}

// The name is assigned only once the split has succeeded, so an error leaves it empty.
QString HardName(qint16 slot, qint16 level) {
    QString name;
    Silently([&] { name = SplitHardItem(HardItem(slot, level)).name; });
    return name;
}

// The 0 is the result if the split raises an error. For slot 0 and level 11, one above the top,
// HardItem is empty, the split fails and the price stays 0.
qint16 HardPrice(qint16 slot, qint16 level) {
    return GuardedResult<qint16>(
        0, [&](qint16& price) { price = SplitHardItem(HardItem(slot, level)).price; });
}
