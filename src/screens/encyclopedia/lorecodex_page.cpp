/*
 * Does the work that all pages share: keeping their texts, drawing the frame and paragraphs, and
 * ordering the pages that refer to them. Links are gathered by addLinkFrom and afterwards grouped
 * by orderLinks. At a drawing, drawFrame first reads the texts still missing, then shows the
 * description or hands over to the page's own drawOverview.
 */
#include "screens/encyclopedia/lorecodex_page.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/sprite.h"
#include "screens/encyclopedia/lorecodex.h"
#include "screens/encyclopedia/lorecodex_layout.h"
#include "screens/encyclopedia/lorecodex_text.h"

#include <algorithm>

namespace screens {
namespace {

// A shorter or empty text passes whole, since substr stops at the end. The copy makes the page
// independent of the caller's buffer.
std::string cut(std::string_view text)
{
    return std::string(text.substr(0, kLongestPageText));
}

/// The groups of a link list, in the order in which a page shows them.
constexpr std::array<std::initializer_list<Category>, 8> kLinkGroups{{
    {Category::Technology},
    {Category::Government},
    {Category::SmallWonder},
    {Category::Wonder},
    {Category::Improvement},
    {Category::UnitType},
    {Category::BonusGood, Category::LuxuryGood, Category::StrategicGood},
    {Category::WorkerAction},
}};

} // namespace

LorecodexPage::LorecodexPage(Category category, int item, std::string_view title, std::string_view key)
    : m_title(cut(title)), m_key(cut(key)), m_category(category), m_item(item)
{}

void LorecodexPage::setIconPaths(std::string_view large, std::string_view small)
{
    m_largeIcon = cut(large);
    m_smallIcon = cut(small);
}

// hasSection goes first so that a section a page may do without is not reported as missing. A
// section that yields no lines leaves its text unset, so it too is tried again at the next
// drawing.
void LorecodexPage::readTexts(Lorecodex& codex)
{
    engine::Engine& engine = codex.context().engine();
    // Menus have no texts, and the encyclopedia's own test finds the pages that lack theirs.
    if (!m_overview && hasSection(engine, kLorecodexTextFile, m_key))
        m_overview = readParagraphs(engine, kLorecodexTextFile, m_key, skipsFirstLine());
    const std::string description = std::string("DESC_").append(m_key);
    if (!m_description && hasSection(engine, kLorecodexTextFile, description))
        m_description = readParagraphs(engine, kLorecodexTextFile, description, false);
}

void LorecodexPage::orderLinks(const LorecodexIndex& index)
{
    // The list was built back to front: each group, read from its end, is in title order.
    std::vector<int> ordered;
    // addLinkFrom puts each link in front, so pages added as 3, 5, 9 lie as 9, 5, 3 and come out
    // as 3, 5, 9. A second call would turn each group round again.
    for (const auto& group : kLinkGroups) {
        for (auto link = m_links.rbegin(); link != m_links.rend(); ++link) {
            if (std::ranges::find(group, static_cast<Category>(index.pageCategory(*link))) != group.end())
                ordered.push_back(*link);
        }
    }
    // Links whose category is in no group, such as concepts and terrains, drop out here.
    m_links = std::move(ordered);
}

void LorecodexPage::drawFrame(Lorecodex& codex, engine::Point titleAt, engine::Colour titleColour)
{
    engine::Canvas& canvas = codex.canvas();
    codex.picture(categoryBarFile(m_category)).draw(canvas, LorecodexLayout::kPageBar);
    if (m_category != Category::Placeholder)
        drawLargeIcon(codex, LorecodexLayout::kLargePicture);

    canvas.setTextColours(titleColour);
    canvas.withFont(codex.font(LorecodexLayout::kTitleSize))->drawText(m_title, titleAt);
    codex.useBodyFonts();
    readTexts(codex);
    // A page without a description shows its overview even while the flag is set.
    if (showingDescription && !description().empty())
        drawParagraphsFrom(codex, description(), kParagraphTop);
    else
        drawOverview(codex);
}

int LorecodexPage::drawParagraphsFrom(Lorecodex& codex, const Paragraphs& paragraphs, int top) const
{
    engine::Canvas& canvas = codex.canvas();
    int y = top;
    for (const std::string& paragraph : paragraphs) {
        // joinParagraphs takes one "^" off a line, so a mark found here comes from a line that
        // began with two: "^^Bonus" is drawn centred as "Bonus".
        if (paragraph.starts_with('^'))
            y = canvas.drawWrappedTextCentredInWidth(std::string_view(paragraph).substr(1), {paragraphLeft(), y},
                                                     kParagraphWidth);
        else
            y = canvas.drawParagraph(paragraph, {paragraphLeft(), y}, kParagraphWidth);
    }
    codex.noteTextBottom(y);
    return y;
}

} // namespace screens
