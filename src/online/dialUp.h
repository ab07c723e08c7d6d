// The two dial-up lines as the player works them: the internet at $1 a game
// hour and a free BBS, their call sequences, the hang-up and the transfers
// over each. What the player sees of them goes through a LineView.
#pragma once

#include "online/traffic.h"

#include <QString>

#include <array>
#include <functional>

enum class Line { Internet, Bbs };

// The controls whose state the lines decide.
enum class LineControl {
    InternetCall,
    InternetPanel,
    BbsCall,
    BbsPanel,
    // The software site's download, which the antivirus update offers again.
    SoftDownload,
    // "Назад", held while any wait of the lines runs.
    Back,
};

// What the lines show: each line's status text and their controls. A view
// starts from the design state: both lines disconnected, their panels disabled.
class LineView {
public:
    virtual ~LineView() = default;
    virtual void showLineStatus(Line line, const QString& text) = 0;
    virtual void enableControl(LineControl control, bool enabled) = 0;
};

// The lines' state and what the player does with them. The game's own pair
// lives for the whole run, so the lines stay up while the window is away.
class DialUp {
public:
    explicit DialUp(LineView& view) : m_view(view) {}

    // A line's call label: dials a line that is down, hangs up one that is up.
    void call(Line line);
    void softDownload();
    // The antivirus update is what lets the software site offer its next download.
    void antivirusUpdate();
    void bbsDownload();
    void bbsUpload();
    // One game hour, counted while the internet is up.
    void hourPassed();
    // A new game: the lines go down without a charge, and whatever was
    // started on them is no longer theirs.
    void reset();

    // False while a wait of the lines runs: the window must stay open for it.
    bool mayLeave() const { return m_waits == 0; }
    const OnlineLines& lines() const { return m_lines; }

private:
    struct Transfer;

    void dial(Line line);
    void hangUp(Line line);
    // WaitSeconds with "Назад" disabled; false when a new game began meanwhile.
    bool waitSeconds(qint16 n, quint64 generation);
    // A download from either web site; false when its game is over.
    bool webDownload(int megabytes);
    void bbsTransfer(const char16_t* status, bool keepsData);
    quint64& calls(Line line) { return m_calls[std::size_t(line)]; }

    LineView& m_view;
    OnlineLines m_lines;
    int m_waits = 0;
    // Counts each line's changes between up and down, so that a transfer can
    // tell whether the connection that started it is still the one on the line.
    std::array<quint64, 2> m_calls{};
};

// The game's lines. What they show goes to the view that the wiring installs,
// asked for each time, so that the window is built only once the player
// works a line.
DialUp& GameLines();
void SetLineViewSource(std::function<LineView&()> source);
// The lines as the program starts them: both down, no wait running.
void ResetGameLinesForTest();

// Going online takes a modem and a browser: with both the online window is
// opened, without either the player is told what to install.
void GoOnline(const std::function<void()>& openWindow);
