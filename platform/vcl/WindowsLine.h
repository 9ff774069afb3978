#pragma once
// The height of a line of text as the Windows platform measures it in a font:
// from the Windows ascent and descent of the font's OS/2 table, which are often
// larger than the typographic ascent and descent Qt measures by.
#include <QFont>

#include <optional>

struct WindowsLine {
    int ascent;  // device pixels from the top of the line to the baseline
    int height;  // device pixels, ascent and descent
};

// The line in `font` drawn at `devicePixelRatio` device pixels per logical pixel;
// none for a font without Windows ascent and descent.
std::optional<WindowsLine> WindowsLineOf(const QFont& font, qreal devicePixelRatio);
