// A read-only, scrollable window for a plain text file, in place of the
// system's text editor.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TextViewer : public QWidget {
public:
    TextViewer();
    // Shows the text beside the given window where the screen has room for
    // it, else over the window but clear of its menu bar.
    void showText(const QString& title, const QString& text, const QWidget* beside);
    QPlainTextEdit* view() const { return m_view; }

    // The width that shows a whole line of 80 columns.
    int fullWidth() const;

private:
    void placeBeside(const QWidget* anchor);

    QPlainTextEdit* m_view;
};

// The viewer of one file, created on first use and kept for the program's life.
TextViewer& TextViewerFor(const QString& fileName);
