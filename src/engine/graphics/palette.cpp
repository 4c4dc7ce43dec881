/*
 * Handles palettes whose copies share one library object, and builds the table of shading and
 * tinting levels. `create` puts a new object in place, so earlier copies keep the old colours,
 * whereas `setFromColourTable` changes a present palette for all that share it. `loadColourTable`
 * appends its levels in a fixed order, shades first and tints after them, and users pick a level
 * by its position.
 */
#include "engine/graphics/palette.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int kShadeLevels = 15;
constexpr std::size_t kTintLevels = 16;
constexpr Rgb kUnusedEntry{0, 0, 255};

/// Appends a level in which each 5-bit channel goes through `change(channel, that channel of the tint)`.
template <typename Change>
void addLevel(std::vector<Pixel16>& table, Rgb tint, Change change)
{
    constexpr int kChannelValues = 32;
    // Red runs slowest and blue fastest, so within a level the 555 pixel value is itself the index
    // of its entry.
    for (int red = 0; red < kChannelValues; ++red)
        for (int green = 0; green < kChannelValues; ++green)
            for (int blue = 0; blue < kChannelValues; ++blue)
                table.push_back(static_cast<Pixel16>(change(red, tint.red) << 10 | change(green, tint.green) << 5 |
                                                     change(blue, tint.blue)));
}

struct Tint {
    Rgb colour;
    /// Out of 256.
    int weight = 0;
};

/// Always `kTintLevels` of them; those that the picture does not supply weigh nothing.
std::vector<Tint> readTints(Engine& engine, std::string_view pcxFile)
{
    std::vector<Tint> tints;
    if (Canvas picture(engine); picture.loadPcx(pcxFile) == Status::Ok) {
        const base::RgbPalette colours = picture.palette().colours();
        for (int index = 0; index < zdraw::kPaletteSize; ++index)
            if (colours[index] != kUnusedEntry)
                tints.push_back({colours[index], index});
    }
    // Pads and cuts alike: a picture that fails to load gives 16 tints of weight 0, and colours
    // after the sixteenth are dropped.
    tints.resize(kTintLevels);
    return tints;
}

} // namespace

void Palette::create(Engine& engine)
{
    m_colours = std::make_shared<zdraw::Handle<zdraw::PaletteInterface>>(engine.graphics().newPalette());
    libraryPalette()->reset();
}

Status Palette::setFromColourTable(Engine& engine, std::span<const Rgb> colours, int first)
{
    if (!*this)
        create(engine);
    return libraryPalette()->setEntries(colours, first);
}

base::RgbPalette Palette::colours() const
{
    base::RgbPalette colours{};
    if (*this)
        libraryPalette()->getEntries(colours, 0);
    return colours;
}

Pixel16 Palette::pixelOf(Colour colour) const
{
    // Only the low byte serves as an index, which keeps the lookup within 256 entries.
    return colour.isRaw() || !*this ? colour.lowWord() : libraryPalette()->table555()[colour.lowByte()];
}

void loadColourTable(Engine& engine, std::vector<Pixel16>& table, std::string_view pcxFile)
{
    // A filled table is kept even if another file is named; it must be emptied before it can be
    // rebuilt.
    if (!table.empty())
        return;
    table.reserve((kShadeLevels + kTintLevels) * zdraw::kLevelSize);
    // Rounds down: channel 31 becomes 1 at the first level and 29 at the last.
    for (int sixteenths = 1; sixteenths <= kShadeLevels; ++sixteenths)
        addLevel(table, {}, [=](int channel, int) { return channel * sixteenths / 16; });
    for (const Tint& tint : readTints(engine, pcxFile))
        addLevel(table, tint.colour, [weight = tint.weight](int channel, int toward) {
            // The factor 8 brings the 5-bit channel to the tint's 8-bit scale, and the last shift
            // takes it back. Weight 128 from 0 toward 255 gives 32640 >> 8 >> 3 = 15; weight 0
            // returns the channel itself.
            return (weight * toward + (256 - weight) * 8 * channel) >> 8 >> 3;
        });
}

} // namespace engine
