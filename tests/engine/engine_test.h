/*
 * Gives engine tests a small running engine, ways to read back what was drawn, and a widget that
 * logs its events. A test derives from EngineTest, draws through widgets or through sprites made
 * by block(), and measures the result with colourAt() and the extent functions. Probe gathers its
 * callbacks in order in one list, which take() hands over and empties, so each check sees only
 * what is new.
 */
#pragma once

#include "base/pcx.h"
#include "engine/widgets/image_widget.h"
#include "tests/driver/engine_rig.h"

#include <gmock/gmock.h>

namespace engine {

// Raw 15-bit pixels with five bits each for red, green and blue from the top down. colourAt()
// wraps a pixel just as raw, so the two compare exactly.
inline constexpr Colour kBlack = Colour::raw(0);
inline constexpr Colour kWhite = Colour::raw(0x7FFF);
inline constexpr Colour kRed = Colour::raw(0x7C00);
inline constexpr Colour kGreen = Colour::raw(0x03E0);
inline constexpr Colour kBlue = Colour::raw(0x001F);

/// An engine on a small screen, without the game's data.
class EngineTest : public testing::Test, public test::EngineRig {
protected:
    explicit EngineTest(StartSteps steps = kWithoutData) : EngineRig(steps, {640, 480}) {}

    static Colour colourAt(const Canvas& canvas, Point at)
    {
        return Colour::raw(static_cast<Pixel16>(canvas.getPixel(at)));
    }

    /// The smallest rectangle around the pixels for which `counts(colour)` holds.
    template <typename Counts>
    static Rect extentWhere(const Canvas& canvas, Counts counts)
    {
        // Starts empty and stays so when no pixel counts, which callers can test with empty().
        // Right and bottom lie one past the last pixel: hits at (2, 5) and (4, 6) give 2, 5, 5, 7.
        Rect extent;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (counts(colourAt(canvas, {x, y})))
                    extent = extent.united(Rect::at(x, y, 1, 1));
        return extent;
    }

    static Rect extentOf(const Canvas& canvas, Colour colour)
    {
        return extentWhere(canvas, [=](Colour each) { return each == colour; });
    }

    /// Makes an 8-bit canvas, all transparent, in whose palette 1 is red, 2 green and 3 blue.
    void makeSheet(Canvas& sheet, Size size)
    {
        constexpr Rgb kColours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        Palette palette;
        palette.setFromColourTable(engine, kColours, 1);
        sheet.create(size, 8);
        sheet.setPalette(palette);
        sheet.clear(Colour::index(255));
    }

    /// A sprite filled with one index of that palette.
    Sprite block(Size size, int index)
    {
        // The sheet is gone once this returns, so the sprite must not depend on it.
        Canvas sheet(engine);
        makeSheet(sheet, size);
        sheet.clear(Colour::index(index));
        Sprite sprite;
        sprite.cutFromCanvas(sheet, sheet.bounds());
        return sprite;
    }

    void writeFile(std::string_view name, const base::Bytes& bytes) { userFolder.write(name, base::asText(bytes)); }
};

/// A widget of one colour that writes down what happens to it.
class Probe : public ImageWidget {
public:
    using ImageWidget::ImageWidget;

    void open(const Rect& rect, Widget* parent = nullptr, WidgetFlags extra = {})
    {
        // A probe with a parent is always made a child; one without gets just the extra flags.
        setupInRect(rect, parent ? extra | WidgetFlag::Child : extra, parent);
        show();
    }

    /// What has happened since the last call.
    std::vector<std::string> take() { return std::exchange(m_events, {}); }

    Colour colour = kBlack;
    // The answer onCommandKey() gives to the engine; the key is noted either way.
    bool takesKeys = false;

    void draw() override { canvas().clear(colour); }
    void onMouseLeave(Point) override { note("leave"); }
    void onMouseWheel(int delta, Point) override { note("wheel " + std::to_string(delta)); }
    void onLeftButtonDown(Point at) override { note("down " + std::to_string(at.x) + ',' + std::to_string(at.y)); }
    void onLeftButtonUp(Point) override { note("up"); }
    void onLeftClick(Point) override { note("click"); }
    void onLeftDoubleClick(Point) override { note("double"); }
    void onRightClick(Point) override { note("right click"); }
    void onCaptureLost() override { note("capture lost"); }
    void onFocus(bool gained) override { note(gained ? "focus" : "blur"); }
    void onCommand(int id) override { note("command " + std::to_string(id)); }

    bool onCommandKey(char character, KeyCode key) override
    {
        // A char is promoted to int here, so the note holds its number: 'a' is written as 97.
        note("key " + std::to_string(character) + ' ' + std::to_string(key.code()));
        return takesKeys;
    }

protected:
    void note(std::string event) { m_events.push_back(std::move(event)); }

private:
    std::vector<std::string> m_events;
};

} // namespace engine

namespace base {

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the namespace of the rectangle type.
inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

} // namespace base
