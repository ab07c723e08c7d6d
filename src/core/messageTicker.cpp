// The message line's text and the ticker that types into it.
#include "core/messageTicker.h"

#include "core/clock.h"
#include "core/gameState.h"
#include "core/hooks.h"
#include "core/view.h"
#include "support/errors.h"
#include "ui/language.h"
#include "ui/ui.h"

namespace {

QString& line() {
    static QString text;
    return text;
}

void showLine(const QString& text) {
    line() = text;
    View().showMessageLine(text);
}

void tellChronicle(const QString& text) {
    ChronicleEvents().messageLine(MomentDate(), Game().GameTime, text);
}

} // namespace

void ShowMessage(const QString& designText) {
    Guarded([&] {
        // The chronicle keeps the design's text; the line types it in the
        // language shown as the message starts.
        tellChronicle(designText);
        const QString text = ShownText(designText);
        showLine(QString());
        // Every pass appends to whatever the line holds then: a message started
        // during one of these waits clears the line and types its own text, and
        // this one carries on with its remaining letters afterwards.
        for (qsizetype position = 1;; ++position) {
            Ui().wait(100);
            // The view is asked before the end is tested, as the window that
            // a tick may have closed meanwhile is built again by this call.
            GameView& view = View();
            if (position > text.size())
                break;
            line() += text.at(position - 1);
            view.showMessageLine(line());
        }
        Ui().wait(2000);
        showLine(QString());
    });
}

void WriteMessageLine(const QString& text) {
    Guarded([&] {
        tellChronicle(text);
        showLine(ShownText(text));
    });
}

QString MessageLineText() {
    return line();
}

void ForgetMessageLine() {
    line().clear();
}
