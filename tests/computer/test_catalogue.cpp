// The catalogue's lookups: the rungs at the ends of every ladder, the rungs
// just outside them, and the failure each lookup has for those.
#include "computer/catalogue.h"
#include "computer/rating.h"
#include "rulesFixture.h"
#include "gameTest.h"

namespace {

// Feeds slot or category numbers and levels from tables to the catalogue's lookups and compares
// what they return with the expected text or price. Level 0 is the empty rung of a ladder and the
// ladders differ in height, so the tables try both ends and the first rung beyond. Outside a
// ladder the name lookups return an empty string silently, while HardPrice returns 0 and opens a
// box with the text below. The scripted boxes record which of the two happened, so the order of
// the lookups and box checks matters.
const QString InvalidCallReport =
    QStringLiteral("Возникла непредвиденная ошибка № 5 : Неверный вызов процедуры или аргумент. "
                   "Программа может некорректно работать. Обратитесь к разработчику!");

} // namespace

class TestCatalogue : public GameTest {
    Q_OBJECT
public:
    TestCatalogue() : GameTest(From::ProgramStart) {}

private slots:
    void hardwareRungs_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("level");
        // The item is the name and the price joined by a bar, as in "486 DX2-66 MHz|25". The plain
        // literals in the rows are stored by Qt Test as QString, read as UTF-8, so the column must
        // have that type.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("price");
        // The rung is the slot's last one.
        QTest::addColumn<bool>("top");
        // The empty rung is a real rung with a price of 0, and asking for it opens no box. That is
        // why a row outside the catalogue needs -1 as its mark and not 0.
        for (int slot = 0; slot < 9; ++slot)
            QTest::addRow("slot %d empty", slot) << slot << 0 << "Нет вооще|0"
                                                 << "Нет вооще" << 0 << false;
        QTest::newRow("first processor") << 0 << 1 << "486 DX2-66 MHz|25"
                                         << "486 DX2-66 MHz" << 25 << false;
        QTest::newRow("top processor") << 0 << 10 << "Intel Pentium 4 1500 MHz|620"
                                       << "Intel Pentium 4 1500 MHz" << 620 << true;
        QTest::newRow("top memory") << 1 << 7 << "512 Mb DDR SDRAM|700"
                                    << "512 Mb DDR SDRAM" << 700 << true;
        QTest::newRow("top video card") << 2 << 7 << "3DFX Voodoo V 64 Mb 6 GPU|250"
                                        << "3DFX Voodoo V 64 Mb 6 GPU" << 250 << true;
        QTest::newRow("top disk") << 3 << 7 << "80 Gb 15000 rpm FC 2GB/S|650"
                                  << "80 Gb 15000 rpm FC 2GB/S" << 650 << true;
        QTest::newRow("top CD-ROM") << 4 << 6 << "4x/2x/8x Speed DVD-RW|850"
                                    << "4x/2x/8x Speed DVD-RW" << 850 << true;
        QTest::newRow("top modem, its odd spelling")
            << 5 << 6 << "DVB 2 Mb/s Satelette Device|600"
            << "DVB 2 Mb/s Satelette Device" << 600 << true;
        QTest::newRow("top sound card") << 6 << 6 << "90 kHz 32 bit 3D Hardware Mixer Device|250"
                                        << "90 kHz 32 bit 3D Hardware Mixer Device" << 250 << true;
        QTest::newRow("top scanner, the dearest device")
            << 7 << 6 << "ProfScan S450 A0 14000 dpi SCSI|1450"
            << "ProfScan S450 A0 14000 dpi SCSI" << 1450 << true;
        QTest::newRow("top printer") << 8 << 4 << "Lexmark T610|1000"
                                     << "Lexmark T610" << 1000 << true;
        QTest::newRow("cheapest device") << 6 << 1 << "22 kHz 8 bit ESS|5"
                                         << "22 kHz 8 bit ESS" << 5 << false;
        // Price -1 marks a rung outside the catalogue: its name is empty
        // without a word, its price is 0 after one report.
        QTest::newRow("above the top processor") << 0 << 11 << ""
                                                 << "" << -1 << false;
        // Level 5 exists for the processor but not for the printer, whose ladder ends at 4, so the
        // bound has to be the slot's own.
        QTest::newRow("above the top printer") << 8 << 5 << ""
                                               << "" << -1 << false;
        QTest::newRow("negative level") << 2 << -1 << ""
                                        << "" << -1 << false;
        // Slots run from 0 to 8, so 9 is the first number past them.
        QTest::newRow("no tenth slot") << 9 << 1 << ""
                                       << "" << -1 << false;
        // Level 0 is valid in all nine slots, so here the slot alone is at fault.
        QTest::newRow("negative slot") << -1 << 0 << ""
                                       << "" << -1 << false;
    }
    void hardwareRungs() {
        QFETCH(int, slot);
        QFETCH(int, level);
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(int, price);
        QFETCH(bool, top);
        // For the processor this asks for level 11 and expects nothing, which proves that level 10
        // really is the top and not just a rung somewhere in the ladder.
        if (top)
            QCOMPARE(HardItem(qint16(slot), qint16(level + 1)), QString());
        QCOMPARE(HardItem(qint16(slot), qint16(level)), item);
        QCOMPARE(HardName(qint16(slot), qint16(level)), name);
        // Checked before HardPrice is called, while a box could only have come from the item and
        // name lookups, which must stay silent even outside the catalogue.
        QVERIFY(scripted().boxes.isEmpty());
        const bool outside = price < 0;
        // The answer must be in place before the call, because the box opens inside HardPrice.
        // Rows within the catalogue get none, as they open no box.
        if (outside)
            scripted().answerBox(MsgAnswer::Ok);
        // Both sides are qint16, since QCOMPARE wants equal types. A row marked -1 expects 0, so
        // the mark itself is never taken for a price.
        QCOMPARE(HardPrice(qint16(slot), qint16(level)), qint16(outside ? 0 : price));
        // The count shows that one bad lookup reports once, not once for the slot and again for
        // the level.
        QCOMPARE(scripted().boxes.size(), outside ? 1 : 0);
        if (outside) {
            QCOMPARE(scripted().boxes.first().text, InvalidCallReport);
            QCOMPARE(scripted().boxes.first().icon, MsgIcon::Critical);
        }
    }

    // There is no column for the top rung here; the level above each top is a row of its own with
    // an empty name. The tops are 8, 4, 5, 4, 5 and 6 for categories 0 to 5.
    void softwareRungs_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        for (int category = 0; category < 6; ++category)
            QTest::addRow("category %d empty", category) << category << 0 << "Нет вооще";
        QTest::newRow("first system") << 0 << 1 << "Microsoft Windows 3.1";
        // The spelling is part of the expected text; correcting it here or in the catalogue alone
        // makes the row fail.
        QTest::newRow("system with its odd spelling") << 0 << 4 << "Microsoft Windows Millenium";
        QTest::newRow("top system") << 0 << 8 << "Unix Professional";
        QTest::newRow("antivirus with its odd spelling") << 1 << 2 << "Antivirial Toolkit Pro";
        QTest::newRow("top antivirus") << 1 << 4 << "AVP 3.5 Gold for Servers";
        QTest::newRow("top programming tool") << 2 << 5 << "Assembler PRO";
        QTest::newRow("top graphics program") << 3 << 4 << "3D DesignStudio 2001";
        QTest::newRow("top browser") << 4 << 5 << "Opera 5.1";
        QTest::newRow("second game") << 5 << 2 << "Duke 3 for MSDOS";
        QTest::newRow("top game") << 5 << 6 << "Quake III Arena";
        QTest::newRow("above the top system") << 0 << 9 << "";
        QTest::newRow("above the top antivirus") << 1 << 5 << "";
        QTest::newRow("above the top programming tool") << 2 << 6 << "";
        QTest::newRow("above the top graphics program") << 3 << 5 << "";
        QTest::newRow("above the top browser") << 4 << 6 << "";
        QTest::newRow("above the top game") << 5 << 7 << "";
        QTest::newRow("negative level") << 0 << -1 << "";
        // Level 1 exists in the six real categories, so the empty name can come only from the
        // category.
        QTest::newRow("no seventh category") << 6 << 1 << "";
    }
    void softwareRungs() {
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(SoftName(qint16(category), qint16(level)), name);
        // Holds for the outside rows too: SoftName fails like HardName, with an empty string and
        // no report.
        QVERIFY(scripted().boxes.isEmpty());
    }

    void slotNames_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        // The position in this array is the slot number, so the order must match the catalogue's.
        // Each string ends with a zero, which is where fromUtf16 stops reading.
        const char16_t* names[] = {u"Процессор", u"ОЗУ",  u"Видеокарта", u"Винчестер", u"CD-ROM",
                                   u"Модем",     u"Звук", u"Сканер",     u"Принтер"};
        for (int slot = 0; slot < 9; ++slot)
            QTest::addRow("slot %d", slot) << slot << QString::fromUtf16(names[slot]);
        // Beyond either end of the nine slots the name is an empty string.
        QTest::newRow("no tenth slot") << 9 << "";
        QTest::newRow("negative slot") << -1 << "";
    }
    void slotNames() {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QCOMPARE(SlotName(qint16(slot)), name);
    }

    void topRatingIsTheSumOfTheTopLevels() {
        // 10 + 7 + 7 + 7 + 6 + 6 + 6 + 6 + 4
        QCOMPARE(TopRating, qint16(59));
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
