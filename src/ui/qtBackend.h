// The real backend: Qt dialogs and nested event loops.
#pragma once

#include "ui/ui.h"

#include <QElapsedTimer>

// Overrides the boxes, waits, clocks and timers of UiBackend, with an elapsed timer as the one
// piece of state it adds.
class QtBackend : public UiBackend {
public:
    QtBackend();

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override;
    void askThenAct(const QString& text, const QString& title, MsgIcon icon,
                    const std::function<void(MsgAnswer)>& act) override;
    // An empty optional differs from an empty string, so a caller can tell no answer from a blank
    // one.
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    std::optional<QString> saveFileName(const QString& title, const QString& suggested,
                                        const QString& filter) override;
    void runModal(QWidget* window) override;
    void wait(qint64 ms) override;
    qint64 monotonicMs() const override;
    QDateTime systemClock() const override;
    std::unique_ptr<UiTimer> createTimer(int intervalMs, std::function<void()> onTick) override;
    [[noreturn]] void endProgram() override;

private:
    // A QElapsedTimer has no valid reading until it is started, so it must be started before its
    // first use.
    QElapsedTimer m_clock;
};
