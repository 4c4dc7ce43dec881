#include "zdraw/system/graphics_system.h"

/// The library's one export. The caller ends the system's life with `release`.
extern "C" zdraw::GraphicsInterface* get_graphics_system()
{
    return std::make_unique<zdraw::GraphicsSystem>().release();
}
