// Secondary windows built from their tables.
#include "support/tableWindow.h"

#include "support/errors.h"
#include "support/jpegPicture.h"
#include "ui/classicLook.h"
#include "ui/language.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

void RunGuardedHandler(const std::function<void()>& handler) {
    Guarded(handler);
}

void RunSilentHandler(const std::function<void()>& handler) {
    Silently(handler);
}

TableWindow::TableWindow() : QDialog(nullptr), GameForm(this) {}

// Keeps the table's address, not a copy, so the table must outlive the window: later loads, closes
// and language changes read it again.
void TableWindow::build(const WindowTable& table) {
    m_table = &table;
    setObjectName(QString::fromLatin1(table.name));
    setWindowTitle(ShownText(QString::fromUtf16(table.caption)));
    switch (table.look) {
    case WindowLook::Town:
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        break;
    case WindowLook::Dialog:
        // A window that refuses to be closed offers no close button.
        setWindowFlags(table.close == CloseRule::Refuse
                           ? FixedDialogFlags & ~Qt::WindowCloseButtonHint
                           : FixedDialogFlags);
        break;
    case WindowLook::Untitled:
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        break;
    }
    setFixedSize(TwipsSize(table.width, table.height));
    setFont(GameFont(table.font.family, table.font.points, table.font.bold));
    if (table.classic)
        setPalette(ClassicPalette(palette()));
    // Comes after the classic palette and replaces just its window colour, so the engraving's
    // shadow and highlight stay.
    if (table.face.isValid()) {
        QPalette face = palette();
        face.setColor(QPalette::Window, table.face);
        setPalette(face);
    }
    m_background = new PictureBox(this);
    m_background->setObjectName(QStringLiteral("picture"));
    // The fixed size set above already holds here, so the picture covers the whole client area.
    m_background->setGeometry(rect());
    m_controls.build(this, m_background, table.rows, RunGuardedHandler);
}

void TableWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Before build there is no table, and so no title or captions to show anew.
    if (event->type() != QEvent::LanguageChange || !m_table)
        return;
    m_controls.retranslate();
    setWindowTitle(ShownText(QString::fromUtf16(m_table->caption)));
    // Runs last, so that texts the window has set itself replace the design's captions just put
    // back.
    languageChanged();
}

// Goes from the design to the window's own state: the table's values first, Form_Load last, so
// that what the handler sets is not overwritten. The picture has a guard of its own, so a failure
// there is reported and the load still goes on to Form_Load.
void TableWindow::loadForm() {
    m_controls.applyDesign();
    if (m_table->picture)
        Guarded([this] {
            m_background->setPicture(
                LoadJpegPicture(QString::fromLatin1(m_table->picture), devicePixelRatio()));
        });
    // Loaded anew, the window starts at its first control, wherever the
    // focus was when it was last shown; its load handler may choose another.
    FocusFirstControl(this);
    Guarded([this] { Form_Load(); });
}

// The one place where the close rule is applied, for Esc and the close button alike. A Handler
// rule without an onClose does nothing, as Refuse does.
void TableWindow::closeRequested() {
    switch (m_table->close) {
    case CloseRule::AsBack:
        hide();
        break;
    case CloseRule::Refuse:
        break;
    case CloseRule::Handler:
        if (m_table->onClose)
            Guarded([this] { m_table->onClose(this, -1); });
        break;
    }
}

// QDialog sends Esc here. Its own reject is not called, since that would hide the window even
// under Refuse.
void TableWindow::reject() {
    closeRequested();
}

void TableWindow::closeEvent(QCloseEvent* event) {
    // The window itself decides; the toolkit never closes it behind its back.
    event->ignore();
    closeRequested();
}

void TableWindow::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, such as restoring a minimised window, which
    // must not move it. The game's own show centres it again each time, over its owner if it has
    // one.
    if (!event->spontaneous()) {
        if (QWidget* owner = parentWidget())
            CentreWindow(this, OwnerArea(*owner));
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            CentreWindow(this, screen->availableGeometry());
    }
    QDialog::showEvent(event);
}
