// The name dialog's controls by their design names, as the player finds them
// on the screen: the dialog keeps its widgets to itself.
#pragma once

#include "core/frmPlayerName.h"

#include "ui/pictureBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

inline QLineEdit* nameBox(const frmPlayerName& dialog) {
    return qobject_cast<QLineEdit*>(dialog.controls().find("Text1"));
}

inline QComboBox* levelList(const frmPlayerName& dialog) {
    return qobject_cast<QComboBox*>(dialog.controls().find("Combo1"));
}

inline QPushButton* okButton(const frmPlayerName& dialog) {
    return qobject_cast<QPushButton*>(dialog.controls().find("Command1"));
}

inline QPushButton* cancelButton(const frmPlayerName& dialog) {
    return qobject_cast<QPushButton*>(dialog.controls().find("Command2"));
}

// The first or the second view of the street above the name.
inline PictureBox* imageView(const frmPlayerName& dialog, int view) {
    return dynamic_cast<PictureBox*>(dialog.controls().find(view == 1 ? "Image1" : "Image2"));
}
