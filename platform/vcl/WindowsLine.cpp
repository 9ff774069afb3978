#include "WindowsLine.h"

#include <QByteArray>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {
// A big-endian unsigned 16-bit field of a font table; 0 when the table is too short.
quint16 Field16(const QByteArray& table, qsizetype offset)
{
    if (table.size() < offset + 2)
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}
}  // namespace

std::optional<WindowsLine> WindowsLineOf(const QFont& font, qreal devicePixelRatio)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const quint16 winAscent = Field16(os2, 74);
    const quint16 winDescent = Field16(os2, 76);
    const quint16 unitsPerEm = Field16(raw.fontTable("head"), 18);
    if (winAscent == 0 || unitsPerEm == 0)
        return std::nullopt;
    // Each figure is scaled to the em in device pixels and rounded on its own.
    const qreal em = raw.pixelSize() * devicePixelRatio;
    const auto scaled = [&](quint16 units) { return static_cast<int>(std::lround(units * em / unitsPerEm)); };
    return WindowsLine{scaled(winAscent), scaled(winAscent) + scaled(winDescent)};
}
