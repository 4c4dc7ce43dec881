/*
 * Covers the lifetime of the system and the making of its fonts, palettes, surfaces and sprites,
 * all of which are built on the one shared context.
 */
#include "zdraw/system/graphics_system.h"

#include "zdraw/gfx_font.h"
#include "zdraw/sprite/gfx_sprite.h"

namespace zdraw {
namespace {

template <typename Interface, typename Object, typename... Arguments>
Handle<Interface> make(Arguments&... arguments)
{
    return Handle<Interface>(std::make_unique<Object>(arguments...).release());
}

} // namespace

GraphicsSystem::GraphicsSystem() : m_backend(platform::backend()), m_queue(m_backend) {}

GraphicsSystem::~GraphicsSystem()
{
    // Runs before the members are destroyed, so registered objects go while the context is still
    // whole.
    m_context.registry.destroyAll();
}

void GraphicsSystem::release()
{
    // The object must come from `new`, and nothing may use it after this call.
    delete this;
}

Handle<FontInterface> GraphicsSystem::newFont()
{
    return make<FontInterface, GfxFont>(m_context);
}

Handle<PaletteInterface> GraphicsSystem::newPalette()
{
    return make<PaletteInterface, GfxPalette>(m_context);
}

Handle<DrawSurface> GraphicsSystem::newSurface(SurfaceOwner* owner)
{
    return make<DrawSurface, DibSurface>(m_context, owner);
}

Handle<SpriteSurface> GraphicsSystem::newSprite()
{
    return make<SpriteSurface, GfxSprite>(m_context);
}

void GraphicsSystem::createHpalette(PaletteHolder& defaultHolder, PaletteHolder& screenHolder)
{
    defaultHolder.create();
    screenHolder.create();
    // Only the address is kept, so the holder must live until `deleteHpalette` or a replacement.
    m_context.defaultPalette = &defaultHolder;
}

} // namespace zdraw
