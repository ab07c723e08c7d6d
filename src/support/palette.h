// The colours and fonts that the game's windows are designed in, each under
// one name. Where two windows use colours or fonts that merely look alike,
// they have names of their own: each window keeps exactly its design.
#pragma once

#include "ui/controlTable.h"

#include <QColor>

// Texts over the windows' pictures, as red, green, blue.
inline constexpr QColor LightCyan(192, 255, 255);
inline constexpr QColor LightGreen(192, 255, 192);
inline constexpr QColor LightYellow(255, 255, 192);
// The main window's message line: deeper than LightYellow, so that it stands
// out from the light values above it.
inline constexpr QColor MessageYellow(255, 255, 160);
// "Назад" of the two computer windows, deeper again.
inline constexpr QColor BackYellow(255, 255, 128);
inline constexpr QColor Peach(255, 224, 192);
inline constexpr QColor LightOrange(255, 192, 128);
inline constexpr QColor Orange(255, 128, 0);
inline constexpr QColor White(255, 255, 255);
// The software window's category captions, dark on the light strips of its
// picture.
inline constexpr QColor Navy(0, 0, 128);
// The headings' shadows.
inline constexpr QColor Black(0, 0, 0);
// The online window's panels and pages are solid, so that an open page
// covers the home page; its commands drawn as labels stand out from their
// page like buttons.
inline constexpr QColor PanelBlue(16, 28, 72);
inline constexpr QColor CommandBlue(40, 60, 130);

// The main window's vital values: the normal colour is their design colour;
// the alarm colour warns of a value near death.
inline constexpr QColor NormalColour = LightCyan;
inline constexpr QColor AlarmColour(255, 0, 0);

// Plain text: the dialogs, the online window, the main window's top lines.
inline constexpr ControlFont TextFont{WinFont::Tahoma, 8, false};
// The main window's two headings and the online window's labels.
inline constexpr ControlFont BoldTextFont{WinFont::Tahoma, 8, true};
// The captions under the main window's values.
inline constexpr ControlFont CaptionFont{WinFont::Tahoma, 7, false};
// The computer windows' items, and the school's texts and buttons.
inline constexpr ControlFont TownTextFont{WinFont::Tahoma, 8.25, false};
// The town windows' clickable items and every "Назад" drawn as a label.
inline constexpr ControlFont ItemFont{WinFont::Tahoma, 9.75, true};
// The town and computer windows' headings and the online window's title.
inline constexpr ControlFont TownHeadingFont{WinFont::Verdana, 12, true};
// The font of a row that names none, and that the virus window, the save and
// load dialog, the pause window's buttons and the main window's computer rows
// name.
inline constexpr ControlFont SystemFont{WinFont::MsSansSerif, 8, false};
// The main window's buttons and its values.
inline constexpr ControlFont ButtonFont{WinFont::Arial, 8, false};
inline constexpr ControlFont ValueFont{WinFont::Arial, 12, true};
// The about box's product name and the pause window's engraved caption.
inline constexpr ControlFont ProductFont{WinFont::TimesNewRoman, 14, true};
inline constexpr ControlFont EngravedFont{WinFont::TimesNewRoman, 24, true};
