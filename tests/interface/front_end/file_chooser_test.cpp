/*
 * Checks where the file chooser draws its title and which of its children a key reaches. The first
 * test compares pictures: a window with a title against one without, and the same text against an
 * empty canvas. The second works an open chooser through the driver with two files in the folder.
 */
#include "interface/front_end/file_chooser.h"

#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_widget.h"

#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "tests/interface/support/interface_rig.h"

#include <gtest/gtest.h>

namespace interface {
namespace {

class FileChooserLook : public testing::Test, public test::InterfaceRig {
protected:
    /// The first row, from the top, in which the two pictures differ within the columns given.
    static std::optional<int> firstDifferentRow(const engine::Canvas& one, const engine::Canvas& other, int left,
                                                int right)
    {
        // Only the rows that both pictures have are compared, and right itself is left out. The
        // columns must lie within both pictures; no difference gives an empty result.
        for (int y = 0; y < std::min(one.height(), other.height()); ++y)
            for (int x = left; x < right; ++x)
                if (one.getPixel({x, y}) != other.getPixel({x, y}))
                    return y;
        return std::nullopt;
    }

    template <class Child>
    static Child& childOf(const engine::Widget& parent)
    {
        // Looks at direct children only and takes the first of the type. A missing child throws,
        // which ends the test instead of leaving it with a null pointer.
        for (engine::Widget* child : parent.children())
            if (auto* found = dynamic_cast<Child*>(child))
                return *found;
        throw std::logic_error("no such child");
    }
};

TEST_F(FileChooserLook, TheTitleIsCentredInTheBandBelowTheTopEdge)
{
    constexpr std::string_view kTitle = "HHHH";
    FileChooser titled(context, kTitle, "", ".sav");
    FileChooser untitled(context, "", "", ".sav");
    titled.draw();
    untitled.draw();

    // The band runs from 4 to 22 across the whole window; the capitals' tops lie where the text is centred in it.
    const engine::Font& font = context.fonts().heading();
    engine::Canvas plain(engine);
    plain.create({342, 60});
    plain.setFonts(font);
    plain.setTextColours(kBlack);
    // With capitals 10 high, for example, this is 4 + (18 - 10) / 2 = 8.
    const int capTop = 4 + (18 - plain.capHeight()) / 2;
    const int width = plain.textWidth(kTitle);
    engine::Canvas blank(engine);
    blank.create({342, 60});
    plain.clear(engine::Colour::key());
    blank.clear(engine::Colour::key());
    plain.drawText(kTitle, {(342 - width) / 2, capTop});
    // The row is measured from drawn text, so the font's own spacing counts the same on both sides
    // of the comparison.
    const std::optional<int> expected = firstDifferentRow(plain, blank, 0, 342);
    ASSERT_TRUE(expected.has_value());

    // Only the title's columns are searched, and the untitled window cancels out the background.
    const int left = (342 - width) / 2;
    EXPECT_EQ(firstDifferentRow(titled.canvas(), untitled.canvas(), left, left + width), expected);
}

TEST_F(FileChooserLook, KeysThatMoveThroughTheListGoToItAndAllOthersEditTheName)
{
    userFolder.write("Saves/Alpha.SAV", "-");
    userFolder.write("Saves/Beta.SAV", "-");
    FileChooser chooser(context, "Load", "Saves\\", ".SAV");
    driver.run([&] { chooser.openForLoad(); });
    auto& list = childOf<engine::ListWidget>(chooser);
    auto& name = childOf<engine::EditBox>(chooser);
    // The list has the focus throughout, so the typed letters below reach the edit box without it
    // being focused.
    chooser.focusChild(list);
    const int before = list.selectedIndex();

    driver.press(engine::Key::Down);
    EXPECT_EQ(list.selectedIndex(), before + 1);
    EXPECT_EQ(name.text(), list.selectedText());
    // The chosen name is selected whole, so that typing replaces it.
    driver.type("Gamma");
    EXPECT_EQ(name.text(), "Gamma");
    EXPECT_EQ(list.selectedIndex(), before + 1);
    // No file has been chosen, so the chooser is still open and has to be stopped.
    driver.stop();
}

} // namespace
} // namespace interface
