// Builds a window's controls from its table and puts them back to it.
#include "ui/controlTable.h"

#include "ui/clickLabel.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/pictureBox.h"
#include "ui/pushButton.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A label shows its text as it is written, as the design's labels do: a
// player's name or a message with angle brackets is never read as markup,
// and the time label, rewritten every tick, is not searched for it either.
QLabel* plainText(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* create(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Label:
        if (row.fit != TextFit::Clip)
            return plainText(new FittedLabel(parent, row.fit));
        return plainText(new QLabel(parent));
    case ControlKind::ClickLabel:
        return plainText(new ClickLabel(parent));
    case ControlKind::Button:
        return new PushButton(parent);
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        area->setReadOnly(true);
        // The design's text boxes show their vertical scroll bar, text or none.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return area;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::Panel:
        return new QWidget(parent);
    case ControlKind::Picture:
        return new PictureBox(parent);
    }
    return new QWidget(parent);
}

Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QString objectNameOf(const ControlRow& row) {
    QString name = QString::fromLatin1(row.name);
    if (row.index >= 0)
        name += QString::number(row.index);
    return name;
}

// The row's colours over those of the window the control stands in.
QPalette paletteOf(const ControlRow& row, const QWidget* control) {
    QPalette palette =
        control->parentWidget() ? control->parentWidget()->palette() : control->palette();
    if (row.fore.isValid()) {
        palette.setColor(QPalette::WindowText, row.fore);
        palette.setColor(QPalette::ButtonText, row.fore);
        palette.setColor(QPalette::Text, row.fore);
    }
    // A clickable label that is switched off reads as greyed text, whatever its
    // colour. Both text roles are greyed: depending on how the label lays out
    // its text, the toolkit paints it with one or the other. A dark text
    // stands on a light ground, where the usual grey would fade: its grey is
    // darker.
    if (row.kind == ControlKind::ClickLabel) {
        const bool dark = row.fore.isValid() && row.fore.lightness() < 128;
        const QColor grey = dark ? QColor(96, 96, 96) : QColor(128, 128, 128);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
        palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    }
    if (row.back.isValid()) {
        palette.setColor(QPalette::Window, row.back);
        palette.setColor(QPalette::Button, row.back);
        palette.setColor(QPalette::Base, row.back);
    }
    return palette;
}

// Puts the design's caption into the control (a list or a combo box is
// emptied) and returns the place the control takes: a label may grow to
// hold its caption.
QRect showCaption(const ControlRow& row, QWidget* control) {
    const QString caption = ShownText(QString::fromUtf16(row.caption));
    QRect place = row.place.pixels();
    switch (row.kind) {
    case ControlKind::Label:
    case ControlKind::ClickLabel: {
        auto* label = static_cast<QLabel*>(control);
        label->setText(caption);
        label->setAlignment(alignmentOf(row.align));
        label->setWordWrap(row.wordWrap);
        // The stand-in fonts are a pixel or two taller and a little wider
        // than the designed ones: a box too small for its design caption
        // grows downwards, and a one-line left-aligned one to the right,
        // rather than clip the last letters.
        place.setHeight(std::max(place.height(), LineHeight(label->font())));
        if (!row.wordWrap && row.align == TextAlign::Left)
            place.setWidth(std::max(place.width(), TextWidth(label->font(), caption) + 1));
        break;
    }
    case ControlKind::Button: {
        auto* button = static_cast<QPushButton*>(control);
        button->setText(caption);
        button->setDefault(row.isDefault);
        break;
    }
    case ControlKind::TextBox:
        static_cast<QLineEdit*>(control)->setText(caption);
        break;
    case ControlKind::TextArea:
        static_cast<QPlainTextEdit*>(control)->setPlainText(caption);
        break;
    case ControlKind::ListBox:
        static_cast<QListWidget*>(control)->clear();
        break;
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(control);
        combo->clear();
        break;
    }
    case ControlKind::Panel:
    case ControlKind::Picture:
        break;
    }
    return place;
}

void applyRow(const ControlRow& row, QWidget* control) {
    control->setFont(GameFont(row.font.family, row.font.points, row.font.bold));
    control->setPalette(paletteOf(row, control));
    control->setAutoFillBackground(row.back.isValid() && row.kind != ControlKind::Button);
    const QRect place = showCaption(row, control);
    // Fixed at its place: a control whose text changes then asks the window
    // for no new layout, which the table's windows never need.
    control->setFixedSize(place.size());
    control->setGeometry(place);
    control->setEnabled(row.enabled);
    control->setVisible(row.visible);
}

} // namespace

void ControlSet::build(QWidget* window, QWidget* area, std::span<const ControlRow> rows,
                       HandlerRunner run) {
    for (const ControlRow& row : rows) {
        QWidget* parent = area;
        if (row.parent) {
            if (QWidget* panel = find(row.parent, row.parentIndex))
                parent = panel;
        }
        QWidget* control = create(row, parent);
        control->setObjectName(objectNameOf(row));
        if (row.bind)
            row.bind(window, control);
        if (row.onClick) {
            auto handler = [window, run, click = row.onClick, index = row.index] {
                run([&] { click(window, index); });
            };
            if (row.kind == ControlKind::ClickLabel)
                QObject::connect(static_cast<ClickLabel*>(control), &ClickLabel::clicked, window,
                                 handler);
            else if (row.kind == ControlKind::Button)
                QObject::connect(static_cast<QPushButton*>(control), &QPushButton::clicked, window,
                                 handler);
        }
        if (row.kind == ControlKind::Button)
            static_cast<QPushButton*>(control)->setAutoDefault(false);
        m_built.push_back({&row, control, {}});
    }
    applyDesign();
}

void ControlSet::applyDesign() const {
    for (const Built& built : m_built) {
        applyRow(*built.row, built.control);
        built.shownCaption = ShownText(QString::fromUtf16(built.row->caption));
    }
}

void ControlSet::retranslate() const {
    for (const Built& built : m_built) {
        const QString caption = ShownText(QString::fromUtf16(built.row->caption));
        if (caption == built.shownCaption)
            continue;
        const QString before = std::exchange(built.shownCaption, caption);
        QString now;
        if (const auto* label = qobject_cast<const QLabel*>(built.control))
            now = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(built.control))
            now = button->text();
        else
            continue;
        // Only what still shows its design caption: a text the game has put
        // there since is the window's to show again.
        if (now != before)
            continue;
        const QRect place = showCaption(*built.row, built.control);
        built.control->setFixedSize(place.size());
        built.control->setGeometry(place);
    }
}

QWidget* ControlSet::find(const char* name, int index) const {
    for (const Built& built : m_built) {
        if (built.row->index == index && std::strcmp(built.row->name, name) == 0)
            return built.control;
    }
    return nullptr;
}
