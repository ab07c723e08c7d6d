// Qt's own dialogs and event loops behind the game's user-interface calls.
#include "ui/qtBackend.h"

#include "ui/forms.h"
#include "ui/language.h"
#include "ui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt never delivers a timer's event again while a handler of that same timer
// is still running, so a tick that opened a message box would stop the clock.
// The timer therefore only posts the tick, and the tick runs from the event
// queue, where nested event loops pick up the next one as well.
class QtTimer : public UiTimer {
public:
    QtTimer(int intervalMs, std::function<void()> onTick) : m_onTick(std::move(onTick)) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] {
            if (m_posted)
                return;
            m_posted = true;
            QMetaObject::invokeMethod(
                &m_context,
                [this] {
                    m_posted = false;
                    if (m_timer.isActive())
                        m_onTick();
                },
                Qt::QueuedConnection);
        });
    }

    void setEnabled(bool enabled) override {
        if (enabled && !m_timer.isActive())
            m_timer.start();
        else if (!enabled)
            m_timer.stop();
    }
    bool isEnabled() const override { return m_timer.isActive(); }

private:
    QObject m_context;
    QTimer m_timer;
    std::function<void()> m_onTick;
    bool m_posted = false;
};

// Ends a modal wait once its window has been hidden by the program (a
// minimised window is not hidden) or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* window, QEventLoop* loop) : m_window(window), m_loop(loop) {
        window->installEventFilter(this);
    }
    ~HideWatcher() override {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Hide && m_window->isHidden())
            m_loop->quit();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QEventLoop* m_loop;
};

MsgAnswer toAnswer(int result) {
    return result == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The width a window needs for its whole title in its title bar: the text in
// the title bar's font, and the frame's icon and buttons beside it.
int TitleBarWidth(const QWidget& window) {
    const QString title = window.windowTitle();
    if (title.isEmpty())
        return 0;
    // Window managers often set the title in bold: the wider of the two.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int buttonSize =
        std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight), metrics.height());
    // The icon on the left and the three buttons on the right, each about as
    // wide as the title bar is high.
    constexpr int FrameItems = 4;
    return metrics.horizontalAdvance(title) + FrameItems * buttonSize;
}

// A layout at least that wide: the window it fixes the size of grows to it.
void KeepTitleInView(QWidget& window, QLayout& layout) {
    auto* spacer =
        new QSpacerItem(TitleBarWidth(window), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(&layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout.addItem(spacer);
}

// A question of Yes and No is answered by one of them: neither Esc nor the
// title bar's close button answers it, and the title bar offers no close
// button. A box of OK alone closes either way, as it always did.
class GameMessageBox : public QMessageBox {
public:
    GameMessageBox(Icon icon, const QString& title, const QString& text, MsgButtons buttons,
                   QWidget* owner)
        : QMessageBox(icon, title, text,
                      buttons == MsgButtons::YesNo ? (Yes | No) : StandardButtons(Ok), owner,
                      FixedDialogFlags),
          m_answerRequired(buttons == MsgButtons::YesNo) {
        // The toolkit adds the close button to every message box.
        if (m_answerRequired)
            setWindowFlags(FixedDialogFlags & ~Qt::WindowCloseButtonHint);
        if (QLayout* boxLayout = layout())
            KeepTitleInView(*this, *boxLayout);
        if (m_answerRequired) {
            button(Yes)->setText(translate("ui", "Да"));
            button(No)->setText(translate("ui", "Нет"));
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (m_answerRequired && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // Where the title bar shows a close button all the same (the toolkit's
        // own title bar on Wayland), it withdraws the question rather than do
        // nothing.
        if (m_answerRequired &&
            QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            m_withdrawn = true;
            event->accept();
            done(0);
            return;
        }
        if (m_answerRequired) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

public:
    // The answer that the box's result stands for.
    MsgAnswer answer(int result) const {
        if (!m_answerRequired)
            return MsgAnswer::Ok;
        return m_withdrawn ? MsgAnswer::Withdrawn : toAnswer(result);
    }

private:
    bool m_answerRequired;
    bool m_withdrawn = false;
};

} // namespace

QtBackend::QtBackend() {
    m_clock.start();
}

MsgAnswer QtBackend::messageBox(const QString& text, const QString& title, MsgIcon icon,
                                MsgButtons buttons) {
    GameMessageBox box(toQtIcon(icon), ShownText(title), ShownText(text), buttons,
                       Modals().ownerWindow());
    return box.answer(box.exec());
}

void QtBackend::askThenAct(const QString& text, const QString& title, MsgIcon icon,
                           const std::function<void(MsgAnswer)>& act) {
    GameMessageBox box(toQtIcon(icon), ShownText(title), ShownText(text), MsgButtons::YesNo,
                       Modals().ownerWindow());
    // The box's own loop returns only once every loop begun under it has
    // ended, which a message typing under the question makes seconds later;
    // its answer is acted on where the click arrives, the box already hidden.
    QObject::connect(&box, &QDialog::finished, &box,
                     [&act, &box](int result) { act(box.answer(result)); });
    box.exec();
}

std::optional<QString> QtBackend::inputBox(const QString& prompt, const QString& title,
                                           const QString& initial) {
    QInputDialog dialog(Modals().ownerWindow(), FixedDialogFlags);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(ShownText(title));
    dialog.setLabelText(ShownText(prompt));
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(translate("ui", "Отмена"));
    if (QLayout* layout = dialog.layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        KeepTitleInView(dialog, *layout);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtBackend::saveFileName(const QString& title, const QString& suggested,
                                               const QString& filter) {
    // The toolkit's Russian translation, where the system has it, names the
    // dialog's columns, menus and tooltips; it is installed only while the
    // dialog is up, so that it costs the start nothing and changes no other
    // window's texts. In English the toolkit speaks its own.
    QTranslator toolkitRussian;
    const bool translated =
        GameLanguage() == Language::Russian &&
        toolkitRussian.load(QStringLiteral("qtbase_ru"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&toolkitRussian);
    QFileDialog dialog(Modals().ownerWindow(), ShownText(title), suggested, ShownText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit's own dialog speaks the game's language; a dialog of the
    // desktop speaks the desktop's.
    dialog.setLabelText(QFileDialog::LookIn, translate("ui", "Папка:"));
    dialog.setLabelText(QFileDialog::FileName, translate("ui", "Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, translate("ui", "Тип файла:"));
    dialog.setLabelText(QFileDialog::Accept, translate("ui", "Сохранить"));
    dialog.setLabelText(QFileDialog::Reject, translate("ui", "Отмена"));
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (translated)
        QCoreApplication::removeTranslator(&toolkitRussian);
    if (!accepted)
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtBackend::runModal(QWidget* window) {
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    HideWatcher watcher(window, &loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
    if (guard && !guard->isHidden())
        loop.exec();
}

void QtBackend::wait(qint64 ms) {
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 QtBackend::monotonicMs() const {
    return m_clock.elapsed();
}

QDateTime QtBackend::systemClock() const {
    return QDateTime::currentDateTime();
}

std::unique_ptr<UiTimer> QtBackend::createTimer(int intervalMs, std::function<void()> onTick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

void QtBackend::endProgram() {
    // Ending at once, from however deep in nested loops: nothing of the game
    // needs to be torn down, and unwinding through Qt's loops is not possible.
    std::fflush(nullptr);
    std::exit(0);
}
