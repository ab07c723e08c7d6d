// Small helpers for building a window's controls at their designed places.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

// Names the control and puts it at its place, in pixels.
template <class Control> Control* Place(Control* control, const char* name, const QRect& place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// Sets the colour a control's text is drawn in.
inline void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

// A button that runs its handler when clicked.
inline QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption,
                              const QRect& place, std::function<void()> onClick) {
    auto* button = Place(new QPushButton(caption, parent), name, place);
    QObject::connect(button, &QPushButton::clicked, parent, std::move(onClick));
    return button;
}
