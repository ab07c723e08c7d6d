// The game's own text window for its help files.
#include "ui/textViewer.h"

#include "ui/forms.h"

#include <QFontDatabase>
#include <QHash>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TextViewer::TextViewer() {
    setObjectName(QStringLiteral("TextViewer"));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(640, 480);
}

void TextViewer::showText(const QString& title, const QString& text) {
    setWindowTitle(title);
    m_view->setPlainText(text);
    if (!m_placed) {
        CentreOnScreen(this);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

TextViewer& TextViewerFor(const QString& fileName) {
    // Never destroyed, like the viewers it holds: a table destroyed at exit
    // would leave the viewers that are still open unreachable, as leaks.
    static auto* const viewers = new QHash<QString, TextViewer*>;
    TextViewer*& viewer = (*viewers)[fileName];
    if (!viewer)
        viewer = new TextViewer;
    return *viewer;
}
