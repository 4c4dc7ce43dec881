#pragma once

#include "engine/types.h"

namespace interface {

/// The four levels of `Sprite::drawShaded`, which leave four to seven eighths of a pixel's brightness.
engine::LevelTable shadeTable();

} // namespace interface
