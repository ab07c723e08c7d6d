// A read-only, scrollable window for a plain text file, in place of the
// system's text editor.
#pragma once

#include <QWidget>

class QPlainTextEdit;

#include <QRect>

// Where a viewer's frame goes on the screen's free area: beside the window it
// belongs to where the screen has room there for its whole width, else as
// wide as the screen allows on the roomier side of that window, over it but
// below its menu bar, which stays free for the player. Without a window it is
// centred on the screen.
struct ViewerPlace {
    // The screen's free area.
    QRect area;
    // The frame of the window it belongs to; null for none.
    QRect anchor;
    // The first row below that window's menu bar.
    int belowMenuBar = 0;
    // The window manager's frame around the viewer's own area.
    QSize frame;
    // The area the viewer wants: its longest line, and a height.
    QSize wanted;
};
// The viewer's frame.
QRect PlaceViewer(const ViewerPlace& place);

class TextViewer : public QWidget {
public:
    TextViewer();
    // Shows the text beside the given window where the screen has room for
    // it, else where it has room, clear of the window's menu bar.
    void showText(const QString& title, const QString& text, const QWidget* beside);
    QPlainTextEdit* view() const { return m_view; }

    // The width that shows the longest line of the text whole.
    int fullWidth() const;

protected:
    // Esc closes the viewer, as it closes the game's other windows.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeBeside(const QWidget* anchor);

    QPlainTextEdit* m_view;
};

// The viewer of one file, created on first use and kept for the program's life.
TextViewer& TextViewerFor(const QString& fileName);
