#pragma once

// What a port's tile in the Production window says and in which colours, from the station's
// report alone, so that it is decided (and tested) without any widget.

#include "station.h"

#include <QColor>
#include <QString>

namespace gsm {

// What a colour stands for; the text always says it too.
enum class TileRole { Idle, Busy, Good, Bad, Missing };

struct TileView
{
    QString state; // "Programming 63 %", "Failed: ...: remove the unit"
    TileRole role = TileRole::Idle;
};

TileView DescribeTile(const station::PortReport &report);

// "Row 4" for a unit of the units table, empty without one.
QString TileRowText(int row);
// "Programmed: 3   Failed: 1"
QString TileCountText(int done, int failed);

struct TileColours
{
    QColor background;
    QColor text;
};
// Pairs chosen for a light and for a dark palette alike: each keeps its text readable (a
// contrast of at least 4.5) and its hue tells it from the others.
TileColours ColoursOf(TileRole role, bool darkPalette);

// The contrast of two colours as WCAG defines it, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

} // namespace gsm
