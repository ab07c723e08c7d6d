// The colours of a classic 3-D dialog, which engraved and embossed texts rely
// on: drawn in the shadow and highlight colours, they stand out only from a
// face of the grey between them.
#pragma once

#include <QColor>
#include <QPalette>

inline const QColor ClassicFace(192, 192, 192);
inline const QColor ClassicShadow(128, 128, 128);
inline const QColor ClassicHighlight(255, 255, 255);

// The palette with the classic face, shadow and highlight in every colour group.
inline QPalette ClassicPalette(QPalette palette) {
    palette.setColor(QPalette::Window, ClassicFace);
    palette.setColor(QPalette::Button, ClassicFace);
    palette.setColor(QPalette::Dark, ClassicShadow);
    palette.setColor(QPalette::Light, ClassicHighlight);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}
