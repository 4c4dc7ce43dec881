// FLIC animations: every chunk of every group, decoded in the order in which an animation plays them.
#include "engine/graphics/flic_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::FlicFile flic;
    if (flic.open(base::Bytes(data, data + size)) != engine::Status::Ok)
        return 0;
    const engine::Size picture = flic.size();
    // Both factors are widened before they are multiplied, so the product is not formed in `int`.
    base::Bytes pixels(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    base::RgbPalette colours{};
    const engine::FlicExtension& extension = flic.extension();
    // The inner bound is inclusive: 3 steps per group mean chunks 0 to 3. The chunks share one
    // pixel buffer, and one that fails ends its own group only.
    for (int group = 0; group < extension.groupCount; ++group)
        for (int index = 0; index <= extension.stepsPerGroup; ++index) {
            (void)flic.hasColours(group, index);
            if (!flic.decodeChunk(group, index, pixels, index % 2 ? &colours : nullptr))
                break;
        }
    for (int frame = 0; frame < 40; ++frame)
        (void)flic.groupOf(frame);
    return 0;
}
