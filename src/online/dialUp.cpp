// The lines' call sequences, their hang-up and the transfers over them. Every
// wait lets the game run on, so each step after a wait first checks that its
// game, and for a status line its connection, is still there.
#include "online/dialUp.h"

#include "computer/rating.h"
#include "core/gameState.h"
#include "core/newGame.h"
#include "support/errors.h"
#include "support/random.h"
#include "support/waitSeconds.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <optional>
#include <span>

namespace {

struct DialStep {
    const char16_t* status;
    qint16 seconds;
};

const DialStep InternetDial[] = {
    {u"Status: Initializing...", 1},
    {u"Status: Dialing 555-10-10", 5},
    {u"Status: Connecting...", 1},
    {u"Status: Verifying...", 3},
};
const DialStep BbsDial[] = {
    {u"Status: Initializing...", 1},
    {u"Status: Dialing 555-20-20", 5},
    {u"Status: Connecting...", 1},
};
const DialStep HangUpStep{u"Status: Disconnecting...", 1};

const QString Connected = QStringLiteral("Status: Connected");
const QString Disconnected = QStringLiteral("Status: Disconnected");

// A transfer's size in megabytes (its seconds too) is a draw over ten.
constexpr int TransferDraw = 10;

// What differs between the two lines: their controls, their flag, their
// sequence, and what going up and down does (the internet counts its hours).
struct LineRow {
    LineControl call;
    LineControl panel;
    Bool16 OnlineLines::*online;
    std::span<const DialStep> dial;
    void (*up)(OnlineLines&);
    void (*down)(OnlineLines&);
};

const LineRow Lines[] = {
    {LineControl::InternetCall, LineControl::InternetPanel, &OnlineLines::InetOnline, InternetDial,
     StartTraffic, StopTraffic},
    {LineControl::BbsCall, LineControl::BbsPanel, &OnlineLines::BbsOnline, BbsDial,
     [](OnlineLines& lines) { lines.BbsOnline = True; },
     [](OnlineLines& lines) { lines.BbsOnline = False; }},
};

const LineRow& rowOf(Line line) {
    return Lines[std::size_t(line)];
}

void addDownload(int megabytes) {
    // An overflow is told and keeps the size; the transfer still ends its steps.
    Guarded([&] { SetSoftSize(CheckedAdd16(Game().SoftSize, megabytes)); });
}

} // namespace

// Who started a transfer: its remaining steps belong to that game, and its
// status line to that connection.
struct DialUp::Transfer {
    quint64 generation;
    quint64 call;
};

void DialUp::call(Line line) {
    const Line otherLine = line == Line::Internet ? Line::Bbs : Line::Internet;
    if (IsTrue(m_lines.*rowOf(line).online)) {
        hangUp(line);
        return;
    }
    // The other line being dialled does not stop this call: its flag is set
    // only at the end of its sequence, and both lines may then be up at once.
    if (IsTrue(m_lines.*rowOf(otherLine).online))
        return;
    dial(line);
}

void DialUp::dial(Line line) {
    const LineRow& mine = rowOf(line);
    const quint64 generation = GameGeneration();
    m_view.enableControl(mine.call, false);
    for (const DialStep& step : mine.dial) {
        m_view.showLineStatus(line, QString::fromUtf16(step.status));
        if (!waitSeconds(step.seconds, generation))
            return;
    }
    m_view.showLineStatus(line, Connected);
    mine.up(m_lines);
    ++calls(line);
    m_view.enableControl(mine.panel, true);
    m_view.enableControl(mine.call, true);
}

void DialUp::hangUp(Line line) {
    const LineRow& mine = rowOf(line);
    const quint64 generation = GameGeneration();
    m_view.enableControl(mine.call, false);
    m_view.showLineStatus(line, QString::fromUtf16(HangUpStep.status));
    // The internet's hours go on counting until the line is down.
    if (!waitSeconds(HangUpStep.seconds, generation))
        return;
    m_view.showLineStatus(line, Disconnected);
    ++calls(line);
    m_view.enableControl(mine.panel, false);
    m_view.enableControl(mine.call, true);
    mine.down(m_lines);
}

bool DialUp::waitSeconds(qint16 n, quint64 generation) {
    // "Назад" would hide the window while this wait still runs inside its
    // modal loop, and the window could then not be opened again until it ends.
    ++m_waits;
    m_view.enableControl(LineControl::Back, false);
    WaitSeconds(n);
    if (--m_waits == 0)
        m_view.enableControl(LineControl::Back, true);
    return GameGeneration() == generation;
}

void DialUp::softDownload() {
    webDownload(Draw(TransferDraw));
}

void DialUp::antivirusUpdate() {
    if (webDownload(Draw(TransferDraw)))
        m_view.enableControl(LineControl::SoftDownload, true);
}

bool DialUp::webDownload(int megabytes) {
    const Transfer transfer{GameGeneration(), calls(Line::Internet)};
    m_view.enableControl(LineControl::SoftDownload, false);
    m_view.showLineStatus(Line::Internet, QStringLiteral("Status: Downloading ") + Dec(megabytes) +
                                              QStringLiteral(" Mb..."));
    if (!waitSeconds(qint16(megabytes), transfer.generation))
        return false;
    addDownload(megabytes);
    if (GameGeneration() != transfer.generation)
        return false;
    // A line hung up meanwhile keeps its own status.
    if (calls(Line::Internet) == transfer.call)
        m_view.showLineStatus(Line::Internet, Connected);
    return true;
}

void DialUp::bbsTransfer(const char16_t* status, bool keepsData) {
    const int megabytes = Draw(TransferDraw);
    const Transfer transfer{GameGeneration(), calls(Line::Bbs)};
    m_view.showLineStatus(Line::Bbs, QString::fromUtf16(status) + Dec(qint64(megabytes) * 1024) +
                                         QStringLiteral(" Data..."));
    if (!waitSeconds(qint16(megabytes), transfer.generation))
        return;
    if (calls(Line::Bbs) == transfer.call)
        m_view.showLineStatus(Line::Bbs, Connected);
    if (keepsData)
        addDownload(megabytes);
}

void DialUp::bbsDownload() {
    bbsTransfer(u"Status: Receiving ", true);
}

void DialUp::bbsUpload() {
    bbsTransfer(u"Status: Sending ", false);
}

void DialUp::hourPassed() {
    TrafficEvent(m_lines);
}

void DialUp::reset() {
    ResetLines(m_lines);
    ++calls(Line::Internet);
    ++calls(Line::Bbs);
}

namespace {

// Until a view is installed, what the lines show is shown nowhere.
class NoView : public LineView {
public:
    void showLineStatus(Line, const QString&) override {}
    void enableControl(LineControl, bool) override {}
};

std::function<LineView&()>& viewSource() {
    static std::function<LineView&()> source = []() -> LineView& {
        static NoView nowhere;
        return nowhere;
    };
    return source;
}

class InstalledView : public LineView {
public:
    void showLineStatus(Line line, const QString& text) override {
        viewSource()().showLineStatus(line, text);
    }
    void enableControl(LineControl control, bool enabled) override {
        viewSource()().enableControl(control, enabled);
    }
};

InstalledView installedView;
std::optional<DialUp> gameLines;

} // namespace

DialUp& GameLines() {
    if (!gameLines)
        gameLines.emplace(installedView);
    return *gameLines;
}

void SetLineViewSource(std::function<LineView&()> source) {
    viewSource() = std::move(source);
}

void ResetGameLinesForTest() {
    gameLines.reset();
}

void GoOnline(const std::function<void()>& openWindow) {
    const GameState& game = Game();
    if (game.HardLevel[COMM] < 1 || game.SoftLevel[BROWSER] < 1) {
        MsgBox(DESIGN_STRING("online", "Установи 9600 bps модем, Microsoft Windows 95 и Mirosoft "
                                       "Internet Explorer 3.0"),
               DESIGN_STRING("online", "Слабая машинка"), MsgIcon::Information);
        return;
    }
    openWindow();
}
