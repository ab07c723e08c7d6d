// How well a text reads on what lies behind it: the relative luminance of a
// colour and the contrast ratio of two, as accessibility guidelines measure
// them (1:1 for equal colours up to 21:1 for black on white).
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

inline double RelativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The average colour of an area of an image.
inline QColor MeanColour(const QImage& image, const QRect& area) {
    double red = 0, green = 0, blue = 0;
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
            ++count;
        }
    if (count == 0)
        return {};
    return QColor::fromRgbF(float(red / count), float(green / count), float(blue / count));
}

// The share of an area's pixels on which `ink` stands out less than `ratio`
// to one: a busy picture can have a fair average and still swallow letters.
inline double ShareBelow(const QImage& image, const QRect& area, const QColor& ink, double ratio) {
    int low = 0;
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x, ++count)
            low += ContrastRatio(ink, image.pixelColor(x, y)) < ratio;
    return count == 0 ? 0.0 : double(low) / count;
}
