#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>

/// The colours of the game's art that the editor's own pictures use, and the shape of a map tile.
namespace editor::drawing {

inline const QColor kInk(0x33, 0x26, 0x1a);
inline const QColor kGrass(0x5f, 0x8f, 0x35);
inline const QColor kLightGrass(0x86, 0xa8, 0x45);
inline const QColor kDesert(0xe3, 0xcd, 0x96);
inline const QColor kShallows(0x7c, 0xc9, 0xc0);
inline const QColor kSea(0x3b, 0x93, 0xad);
inline const QColor kOcean(0x1d, 0x52, 0x7f);
inline const QColor kGold(0xf6, 0xe3, 0xa1);
inline const QColor kDarkGold(0x7d, 0x5a, 0x22);
inline const QColor kSlateDark(0x12, 0x1b, 0x25);
inline const QColor kSlateLight(0x27, 0x39, 0x4a);
inline const QColor kParchment(0xf5, 0xec, 0xd3);
inline const QColor kEnamel(0x3d, 0x6f, 0x8e);

/// A tile's diamond, twice as wide as it is high.
inline QPolygonF diamond(QPointF centre, double halfWidth)
{
    const double halfHeight = halfWidth / 2;
    return QPolygonF({centre + QPointF(-halfWidth, 0), centre + QPointF(0, -halfHeight), centre + QPointF(halfWidth, 0),
                      centre + QPointF(0, halfHeight)});
}

} // namespace editor::drawing
