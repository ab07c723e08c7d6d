// The game's secondary windows, each built from its table: a town window
// (borderless, modal, over its background picture) or a fixed dialog. Loading
// re-applies the table and the picture, then runs the window's Form_Load.
#pragma once

#include "ui/controlTable.h"
#include "ui/forms.h"
#include "ui/modal.h"
#include "ui/ui.h"

#include <QDialog>

class PictureBox;

enum class WindowLook {
    Town,     // borderless, over its picture; the title names it for the desktop
    Dialog,   // a fixed dialog with a title bar and no maximise button
    Untitled, // a fixed dialog without a title bar
};

// What Esc and the title-bar close button do.
enum class CloseRule {
    AsBack, // hide the window, as its "Назад"
    Refuse, // nothing: the window has to be left another way
    Handler // run the window table's onClose handler
};

struct WindowTable {
    const char* name;
    const char16_t* caption; // the window's title
    int width, height;       // client area, twips
    std::span<const ControlRow> rows;
    const char* picture = nullptr; // the background picture's key, if any
    WindowLook look = WindowLook::Town;
    CloseRule close = CloseRule::AsBack;
    ControlHandler onClose = nullptr;
    ControlFont font = {};
    QColor face = {}; // the window's own colour, where it has one
    // The grey face, shadow and highlight of a classic dialog, which engraved
    // texts need to stand out (see ui/classicLook.h).
    bool classic = false;
};

class TableWindow : public QDialog, public GameForm {
public:
    TableWindow();

    const WindowTable& table() const { return *m_table; }
    PictureBox* background() const { return m_background; }
    const ControlSet& controls() const { return m_controls; }

    // The window's load handler, run after the design is re-applied. Its
    // failures are reported like any handler's.
    virtual void Form_Load() {}
    // Esc or the title-bar close button, as the table says.
    void closeRequested();

protected:
    // Shows anew whatever the window itself has put into its controls, in
    // the language shown now; the design's captions and title are shown anew
    // already.
    virtual void languageChanged() {}
    void changeEvent(QEvent* event) override;
    // Called by the derived window's constructor with its table.
    void build(const WindowTable& table);
    void loadForm() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const WindowTable* m_table = nullptr;
    PictureBox* m_background = nullptr;
    ControlSet m_controls;
};

// Every handler of a secondary window runs under this rule: a failure is
// reported and ends that handler.
void RunGuardedHandler(const std::function<void()>& handler);
// The main window's rule: a failing statement is skipped without a message.
void RunSilentHandler(const std::function<void()>& handler);

// Opens the window modally over the window on top; the clock keeps running.
template <class T> void ShowModalForm() {
    Modals().showModal(&Form<T>());
}
