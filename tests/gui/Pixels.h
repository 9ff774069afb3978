#pragma once
// What the window shows, read from its rendered pixels.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

// The device pixels of a picture (a widget's grab) that an area in the widget's own
// logical pixels covers.
inline QRect devicePixels(const QImage& picture, const QRect& area)
{
    const qreal ratio = picture.devicePixelRatio();
    return QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect()
           & picture.rect();
}

// The darkest or the lightest pixel of a picture's area (in logical pixels), by its
// grey level. Where dark text lies on a light ground, the darkest is the text's
// colour (a pixel that a stroke covers whole) and the lightest the ground's.
inline QColor extremePixel(const QImage& picture, const QRect& logicalArea, bool darkest)
{
    const QRect area = devicePixels(picture, logicalArea);
    QColor found = picture.pixelColor(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            if (darkest ? grey < qGray(found.rgb()) : grey > qGray(found.rgb()))
                found = picture.pixelColor(x, y);
        }
    return found;
}
inline QColor darkestPixel(const QImage& picture, const QRect& area)
{
    return extremePixel(picture, area, true);
}
inline QColor lightestPixel(const QImage& picture, const QRect& area)
{
    return extremePixel(picture, area, false);
}

// The contrast of two colours as the Web Content Accessibility Guidelines measure
// it: (lighter + 0.05) / (darker + 0.05) of their relative luminances, 1 to 21.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor& colour) {
        return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
               + 0.0722 * linear(colour.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
