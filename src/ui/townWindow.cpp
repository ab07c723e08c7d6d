// The town windows' shared look, built from a table in twips.
#include "ui/townWindow.h"

#include "ui/controls.h"
#include "ui/pictureBox.h"
#include "ui/twips.h"

#include <QMouseEvent>

// A town window is a frameless dialog of fixed size, filled by a picture whose child labels are
// made from the rows of a TownLayout. The constructor sends each row through addText, which gives
// a clickable label a handler that passes its name to onItemClicked. A left click counts only if
// the button is released inside the label. loadForm places the window before it runs Form_Load.
void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        onClick)
        onClick();
}

TownWindow::TownWindow(const TownLayout& layout, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), GameForm(this), m_layout(layout) {
    setObjectName(QString::fromLatin1(layout.name));
    setFixedSize(TwipsSize(layout.width, layout.height));
    m_background = new PictureBox(this);
    m_background->setGeometry(rect());

    // The shadow is added before the heading because later siblings are drawn over earlier ones.
    TownText shadow = layout.heading;
    shadow.name = "";
    shadow.colour = Qt::black;
    shadow.left += layout.shadowOffset;
    shadow.top += layout.shadowOffset;
    addText(shadow, false)
        ->setObjectName(QString::fromLatin1(layout.heading.name) + QStringLiteral("Shadow"));
    addText(layout.heading, false);
    for (const TownText& row : layout.texts)
        addText(row, row.clickable);
    QLabel* back = addText(layout.back, true);
    // Replaces the handler that addText gave the label, so a click here hides the window and does
    // not reach onItemClicked. The cast holds because the label was asked for as clickable.
    static_cast<ClickableLabel*>(back)->onClick = [this] { hide(); };
}

QLabel* TownWindow::addText(const TownText& row, bool clickable) {
    QLabel* label = clickable ? new ClickableLabel(m_background) : new QLabel(m_background);
    const QString name = QString::fromLatin1(row.name);
    // A row without a name is still shown, but can't be found through m_texts.
    if (!name.isEmpty()) {
        label->setObjectName(name);
        m_texts.insert(name, label);
    }
    label->setText(QString::fromUtf16(row.text));
    label->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
    label->setFont(GameFont(row.font, row.pointSize, row.bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, row.colour);
    if (clickable) {
        label->setCursor(Qt::PointingHandCursor);
        auto* clickableLabel = static_cast<ClickableLabel*>(label);
        if (!clickableLabel->onClick)
            clickableLabel->onClick = [this, name] {
                // Looked up at the click, not when the label is made, so onItemClicked may be set
                // after construction.
                if (onItemClicked)
                    onItemClicked(name);
            };
    }
    return label;
}

void TownWindow::setPicture(const QImage& picture) {
    m_background->setPicture(picture);
}

void TownWindow::loadForm() {
    // Without an owner there is nothing to centre on, and the position is left as it is.
    if (QWidget* owner = parentWidget())
        CentreWindow(this, owner->geometry());
    Form_Load();
}
