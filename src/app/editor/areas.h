#pragma once

#include "navigation.h"

class QWidget;

namespace gsm {

// The six content areas, each built with its editor controls named as the binding expects.
QWidget *BuildArea(Area area, QWidget *parent);

} // namespace gsm
