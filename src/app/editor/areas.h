#pragma once

#include "navigation.h"

class QFont;
class QWidget;

namespace gsm {

// How much wider than the layout's own font (DejaVu Sans 9 pt, the toolkit's default on a plain
// desktop) the font sets text, never below 1: a desktop's larger font widens the fields and the
// content area by this much, so that captions wrap as they do at the default size.
double TextScale(const QFont &font);
int ScaledWidth(int pixels, const QFont &font);

// The six content areas, each built with its editor controls named as the binding expects, for
// a content area `width` pixels wide.
QWidget *BuildArea(Area area, int width, QWidget *parent);

} // namespace gsm
