/*
 * Asks the player what to research or build next through a popup with a drop-down list, and gives
 * the text, picture and page of a build. Both questions fill a PageSelector, run the popup, then
 * use the selector's current value as an index into the list that the entries came from. That list
 * must therefore keep its order until the answer is read.
 */
#include "interface/popups/choice_popups.h"

#include "engine/engine.h"
#include "engine/popups/list_popup.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"
#include "interface/style/icon_sheets.h"
#include "interface/style/interface_art.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <fmt/core.h>

namespace interface {

namespace {

/// The list in drop-down slot 0. Its values count the entries, and a click on its text opens the entry's page.
class PageSelector final : public engine::ListPopup {
public:
    explicit PageSelector(Context& context) : ListPopup(context.engine()), m_context(context)
    {
        // The popup reaches the list through slot 0, so the selector has to be there before the
        // question is asked and stay until it is answered.
        context.engine().substitutions().setSubstitutionDropDown(0, *this);
    }

    void addEntry(std::string_view text, int page)
    {
        // The count is read before the item goes in, so the third entry gets the value 2 and its
        // page lands in m_pages[2].
        addItem(text, itemCount());
        m_pages.push_back(page);
    }

    void open() override
    {
        m_context.playSound(rules::Sound::DropDown);
        ListPopup::open();
    }

private:
    void onValueClicked(int entry) override { m_context.screens().encyclopedia->openPage(m_pages.at(entry)); }
    void onSelect(int /*entry*/) override { m_context.playSound(rules::Sound::Grid); }

    Context& m_context;
    std::vector<int> m_pages;
};

} // namespace

rules::ResearchAnswer askResearch(Context& context, const rules::ResearchQuestion& question)
{
    PageSelector selector(context);
    for (const rules::Choice& tech : question.techs)
        selector.addEntry(tech.text, context.screens().encyclopedia->pageFor(tech.value, PageCategory::Technology));

    const engine::Sprite& picture =
        context.art().techIcon(context.game().scenario, question.pictureOf, IconSize::Large);
    const int answer = context.popups().askWithPicture(question.key, question.slots, picture);
    // The tech is read whatever the answer was. The list needs at least one tech, as at() throws
    // on an index outside it.
    return {.tech = question.techs.at(selector.currentValue()).value, .wantsAdvisor = answer > 0};
}

rules::NextBuildAnswer askNextBuild(Context& context, std::string_view key, const rules::Slots& slots,
                                    const rules::City& city, rules::Build completed)
{
    const std::vector<rules::Build> builds = city.productionChoices();
    PageSelector selector(context);
    for (const rules::Build build : builds)
        selector.addEntry(productionEntryText(context, city, build), encyclopediaPageOf(context, build));

    engine::Sprite picture;
    if (const engine::Sprite* icon = pictureOfBuild(context, completed, /*large=*/true)) {
        // The owner's colours go onto a copy, so the shared icon keeps its own palette. Without an
        // icon the picture stays empty.
        picture.copyFrom(context.engine(), *icon);
        if (completed.isUnit())
            picture.setPalette(context.art().playerColours.dress(icon->palette(), city.owner().colour));
    }
    const int answer = context.popups().askWithPicture(key, slots, picture);
    // With nothing to build there is no entry to look up, but the answer 0 still asks for the
    // city.
    if (builds.empty())
        return {.chosen = std::nullopt, .viewCity = answer == 0};
    return {.chosen = builds.at(selector.currentValue()), .viewCity = answer == 0};
}

std::string productionEntryText(const Context& context, const rules::City& city, rules::Build build)
{
    const int turns = city.turnsToComplete(build);
    if (turns == rules::kNeverCompleted)
        return std::string(city.nameOf(build));
    const std::string& unit = context.label(turns == 1 ? rules::Label::Turn : rules::Label::Turns);
    return fmt::format("{} ({} {})", city.nameOf(build), turns, unit);
}

const engine::Sprite* pictureOfBuild(Context& context, rules::Build build, bool large)
{
    if (build.isImprovement())
        return context.screens().city->improvementIcon(build.item, large);
    const engine::Sprite& icon = context.art().unitIcon(context.game().scenario, build.item, context.viewer().era);
    // A unit whose icon is empty gives null as well, so callers need to test only the pointer.
    return build.isUnit() && icon ? &icon : nullptr;
}

int encyclopediaPageOf(const Context& context, rules::Build build)
{
    const Encyclopedia& encyclopedia = *context.screens().encyclopedia;
    if (build.isUnit())
        return encyclopedia.pageFor(build.item, PageCategory::UnitType);
    if (!build.isImprovement())
        return Encyclopedia::kNoPage;
    const core::ImprovementCategory category = core::improvementCategory(context.game().scenario.buildings[build.item]);
    // The category is cast as it stands, so the improvement categories must have the same values
    // as their page categories.
    return encyclopedia.pageFor(build.item, static_cast<PageCategory>(category));
}

} // namespace interface
