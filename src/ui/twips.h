// Window layouts are written in twips, as designed; this is the one place that
// turns them into pixels, at 15 twips per pixel.
#pragma once

#include <QRect>
#include <QSize>

constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    // Round to the nearest pixel so that 25 twips is 2 pixels, not 1.
    return (twips * 2 + (twips >= 0 ? TwipsPerPixel : -TwipsPerPixel)) / (2 * TwipsPerPixel);
}

constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// A control's place as designed: its left and top edges and its size.
struct TwipsPlace {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr QRect pixels() const { return TwipsRect(left, top, width, height); }
};

constexpr QSize TwipsSize(int width, int height) {
    return QSize(TwipsToPixels(width), TwipsToPixels(height));
}
