// The prerequisites as one table: a row per (category, level), each with the
// levels it needs and the message shown when one falls short.
#include "computer/prerequisites.h"

#include "core/gameState.h"
#include "ui/language.h"

#include <vector>

namespace {

// Tells whether a program's rung may be installed by comparing levels in the game state with a
// fixed table. UnmetPrerequisite finds the row for the category and level asked about and passes
// its needs, in order, to isMet, which looks up the hardware or software level stored at that
// moment. The first need that fails turns the row's message into the answer, and an empty string
// means no objection. Nothing is stored here, so an answer holds only until a level changes.
enum class Source { Hard, Soft };
enum class Compare { AtLeast, Exactly };

// The index is read in the array that source picks, so the same number is a hardware slot in one
// need and a software category in another. The two must be set together, as the helpers below do.
struct Need {
    Source source;
    qint16 index; // slot or category
    Compare compare;
    qint16 value;
};

// The level is the rung to be installed, while the levels it depends on are inside needs. One
// message serves the whole row whichever need fails, and it must end in a zero because it is
// converted without a length.
struct Prerequisite {
    SoftCategory category;
    qint16 level;
    std::vector<Need> needs;
    const char16_t* message;
};

// Cpu(3) becomes the test HardLevel[CPU] >= 3, so a better processor also passes. Rows built with
// these helpers cannot pair a slot with the wrong array.
constexpr Need Cpu(qint16 minimum) {
    return {Source::Hard, CPU, Compare::AtLeast, minimum};
}
constexpr Need Ram(qint16 minimum) {
    return {Source::Hard, RAM, Compare::AtLeast, minimum};
}
constexpr Need Video(qint16 minimum) {
    return {Source::Hard, VIDEO, Compare::AtLeast, minimum};
}
constexpr Need Hdd(qint16 minimum) {
    return {Source::Hard, HDD, Compare::AtLeast, minimum};
}
// Looks in SoftLevel, not HardLevel: Os(6) is met by systems 6, 7 and 8 and refused at 5.
constexpr Need Os(qint16 minimum) {
    return {Source::Soft, OS, Compare::AtLeast, minimum};
}
// For a program tied to a single system: with OsExactly(8), level 7 fails, and so would a 9 if the
// ladder grew.
constexpr Need OsExactly(qint16 level) {
    return {Source::Soft, OS, Compare::Exactly, level};
}

// Kept as the game has always had them, oddities included: several messages
// name more than the row needs (GRAPHIC 2 names the Riva TNT but VIDEO 2 will
// do), ANTIVIRUS 3 and 4 are met by every system from Windows 2000 on, Linux
// and Unix included, and the last browser needs only Windows 95.
const std::vector<Prerequisite> Prerequisites = {
    {OS,
     1,
     {Cpu(1), Ram(1), Video(1), Hdd(1)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен 486 DX2-66, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+")},
    {OS,
     2,
     {Cpu(2), Ram(1), Video(1), Hdd(1)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен Pentium 133, 850 Mb IDE, 8 Mb RAM, S3 Trio 64V+")},
    {OS,
     3,
     {Cpu(2), Ram(2), Video(1), Hdd(2)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен Pentium 133, 1.3 Gb IDE, 16 Mb RAM, S3 Trio 64V+")},
    {OS,
     4,
     {Cpu(3), Ram(2), Video(1), Hdd(3)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен Celeron 300A, 4.8 Gb IDE, 32 Mb RAM, S3 Trio 64V+")},
    {OS,
     5,
     {Cpu(3), Ram(2), Video(1), Hdd(3)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен Celeron 300A, 4.8 Gb IDE, 32 Mb RAM, S3 Trio 64V+")},
    {OS,
     6,
     {Cpu(4), Ram(3), Video(2), Hdd(3)},
     DESIGN_TEXT(
         "computer",
         "Слабая машинка!!!! Нужен Intel Pentium II 350 MHz MMX,10 Gb IDE, 64 Mb RAM, nVidia "
         "Riva 128")},
    {OS,
     7,
     {Cpu(3), Ram(2), Video(1), Hdd(3)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен Celeron 300A, 10 Gb IDE, 32 Mb RAM, S3 Trio 64V+")},
    {OS,
     8,
     {Cpu(5), Ram(3), Video(3), Hdd(4)},
     DESIGN_TEXT("computer",
                 "Слабая машинка!!!! Нужен Intel Pentium III 650 MHz SSE2, 32 Gb EIDE, 64 Mb RAM, "
                 "nVidia Riva TNT")},
    {ANTIVIRUS, 1, {Os(1)}, DESIGN_TEXT("computer", "Установи Windows 3.1!!!!")},
    {ANTIVIRUS, 2, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95!!!!")},
    {ANTIVIRUS, 3, {Os(6)}, DESIGN_TEXT("computer", "Установи Windows 2000!!!!")},
    {ANTIVIRUS, 4, {Os(6)}, DESIGN_TEXT("computer", "Установи Windows 2000!!!!")},
    {PROGRAMMING, 1, {Os(1)}, DESIGN_TEXT("computer", "Установи Windows 3.1!!!!")},
    {PROGRAMMING, 2, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95!!!!")},
    {PROGRAMMING, 3, {Os(3)}, DESIGN_TEXT("computer", "Установи Windows 98!!!!")},
    {PROGRAMMING, 4, {Os(5)}, DESIGN_TEXT("computer", "Установи Windows NT4!!!!")},
    {PROGRAMMING, 5, {OsExactly(8)}, DESIGN_TEXT("computer", "Установи UNIX!!!!")},
    {GRAPHIC, 1, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95!!!!")},
    {GRAPHIC,
     2,
     {Os(3), Video(2)},
     DESIGN_TEXT("computer", "Установи Windows 98 и nVidia Riva TNT!!!!")},
    {GRAPHIC,
     3,
     {Os(3), Video(4)},
     DESIGN_TEXT("computer", "Установи Windows 98 и nVidia Riva TNT2!!!!")},
    {GRAPHIC,
     4,
     {Os(3), Video(5)},
     DESIGN_TEXT("computer", "Установи Windows 98 и nVidia GeForce 256!!!!")},
    {BROWSER, 1, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95")},
    {BROWSER, 2, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95")},
    {BROWSER, 3, {Os(3)}, DESIGN_TEXT("computer", "Установи Windows 98")},
    {BROWSER, 4, {Os(3)}, DESIGN_TEXT("computer", "Установи Windows 98")},
    {BROWSER, 5, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95")},
    {GAMES, 1, {Os(1)}, DESIGN_TEXT("computer", "Установи Windows 3.1")},
    {GAMES, 2, {Os(1)}, DESIGN_TEXT("computer", "Установи Windows 3.1")},
    {GAMES, 3, {Os(2)}, DESIGN_TEXT("computer", "Установи Windows 95")},
    {GAMES, 4, {Os(3)}, DESIGN_TEXT("computer", "Установи Windows 98")},
    {GAMES, 5, {Os(3)}, DESIGN_TEXT("computer", "Установи Windows 98")},
    {GAMES, 6, {Os(3)}, DESIGN_TEXT("computer", "Установи Windows 98")},
};

// The level is fetched from the game on each call and never kept, so a loaded game or a changed
// device counts at the next question.
bool isMet(const Need& need) {
    const GameState& game = Game();
    const qint16 level = need.source == Source::Hard ? game.HardLevel[std::size_t(need.index)]
                                                     : game.SoftLevel[std::size_t(need.index)];
    return need.compare == Compare::AtLeast ? level >= need.value : level == need.value;
}

} // namespace

// Example: GRAPHIC 3 needs Os(3) and Video(4). With system 3 and video card 3 the first need
// passes, 3 >= 4 fails, and the row's message comes back.
QString UnmetPrerequisite(qint16 category, qint16 level) {
    for (const Prerequisite& row : Prerequisites) {
        // Both parts must match, since level numbers repeat from one category to the next.
        if (row.category != category || row.level != level)
            continue;
        // All needs must hold, and the first failure ends the search. As the message belongs to
        // the row, the order of the needs does not alter the answer.
        for (const Need& need : row.needs)
            if (!isMet(need))
                return QString::fromUtf16(row.message);
        // The search stops at the first matching row, so everything a rung needs must stand in one
        // row; a second row for the same pair would not be reached.
        return QString();
    }
    // A rung without a row, such as level 0 of a category, has no condition. A new rung added to
    // the catalogue alone would therefore install freely.
    return QString();
}
