// Work that waits until a window's next frame has reached the screen.
#include "ui/nextFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Watches one widget, not the whole program: a child of the widget, it goes
// with it.
class NextPaintWatch : public QObject {
public:
    NextPaintWatch(QWidget* widget, std::function<void()> action)
        : QObject(widget), m_action(std::move(action)) {
        widget->installEventFilter(this);
    }
    ~NextPaintWatch() override { run(); }
    NextPaintWatch(const NextPaintWatch&) = delete;
    NextPaintWatch& operator=(const NextPaintWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_queued)
            return false;
        m_queued = true;
        watched->removeEventFilter(this);
        // The paint is still being drawn into the window's buffer, which is
        // flushed to the screen after it: the action waits for the queue.
        QTimer::singleShot(0, this, [this] {
            deleteLater();
            run();
        });
        return false;
    }

private:
    void run() {
        if (!m_action)
            return;
        // Taken out first: the action may delete the widget, and this watch
        // with it.
        const std::function<void()> action = std::exchange(m_action, nullptr);
        action();
    }

    std::function<void()> m_action;
    bool m_queued = false;
};

} // namespace

void RunAfterNextPaint(QWidget* widget, std::function<void()> action) {
    new NextPaintWatch(widget, std::move(action));
}
