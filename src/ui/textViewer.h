// A read-only, scrollable window for a plain text file, in place of the
// system's text editor.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TextViewer : public QWidget {
public:
    TextViewer();
    void showText(const QString& title, const QString& text);
    QPlainTextEdit* view() const { return m_view; }

private:
    QPlainTextEdit* m_view;
    bool m_placed = false;
};

// The viewer of one file, created on first use and kept for the program's life.
TextViewer& TextViewerFor(const QString& fileName);
