/*
 * Describes a leader in one line and lets the player edit the five names behind it. Both go
 * through one table of fields, in which a custom name takes precedence over the race's own. The
 * popup's text slots are read back in the table's order, so fields must be added in that same
 * order.
 */
#include "interface/front_end/custom_names.h"

#include "core/scenario/race.h"
#include "engine/engine.h"
#include "interface/front_end/greeting.h"
#include "interface/popups/game_popup.h"
#include "interface/popups/popups.h"
#include "rules/player/leader_record.h"

#include <fmt/core.h>

namespace interface {

namespace {

using core::Race;
using rules::CustomNames;
using rules::Label;

// Pairs the custom name with the race's by member pointers, so that one loop serves all five.
struct NameField {
    Label label;
    int limit;
    std::string CustomNames::*custom;
    std::string Race::*own;

    // The view points into `names`, the race or `unknown`, and must not outlive them.
    std::string_view textFor(const Race* race, const CustomNames& names, std::string_view unknown = {}) const
    {
        if (!(names.*custom).empty())
            return names.*custom;
        return race ? race->*own : unknown;
    }
};

constexpr NameField kLeaderName{Label::LeaderNameField, 22, &CustomNames::leaderName, &Race::leaderName};
constexpr NameField kNationName{Label::NationNameField, 22, &CustomNames::nationName, &Race::name};
constexpr NameField kNoun{Label::NationNounField, 22, &CustomNames::nationNoun, &Race::noun};
constexpr NameField kAdjective{Label::NationAdjectiveField, 15, &CustomNames::nationAdjective, &Race::adjective};
constexpr NameField kTitle{Label::LeaderTitleField, 23, &CustomNames::leaderTitle, &Race::leaderTitle};
constexpr NameField kFields[] = {kLeaderName, kNationName, kNoun, kAdjective, kTitle};

} // namespace

std::string describeLeader(const Context& context, const Race* race, const CustomNames& names)
{
    const auto text = [&](const NameField& field) { return field.textFor(race, names, "?"); };
    std::string line =
        fmt::format("{} {} {} {}", text(kTitle), text(kLeaderName), context.label(Label::OfThe), text(kNoun));
    // At most two traits are shown; without any, the brackets are left out.
    const std::vector<std::string> traits = race ? traitNames(context, *race) : std::vector<std::string>();
    if (traits.size() == 1)
        line += fmt::format(" ({})", traits[0]);
    else if (traits.size() > 1)
        line += fmt::format(" ({}, {})", traits[0], traits[1]);
    return line;
}

void askCustomNames(Context& context, const Race* race, CustomNames& names)
{
    for (;;) {
        GamePopup& popup =
            context.popups().load("CUSTOMNAMES", {}, {engine::PopupFlag::EditFields, engine::PopupFlag::Cancel});
        for (const NameField& field : kFields)
            popup.list().editList().addField(context.label(field.label), field.textFor(race, names), field.limit);
        // Cancelling leaves the names as they are at that moment: untouched in the first round,
        // empty after a reset.
        if (popup.run() < 0)
            return;
        if (popup.pressedButton() == 0)
            break;
        // Any button but the first clears the custom names and asks again with the race's own.
        names = {};
    }
    for (int slot = 0; const NameField& field : kFields) {
        const std::string& edited = context.engine().substitutions().textSlot(slot++).text;
        // Compares with the text cut to the field's limit: an adjective of 18 letters comes back
        // as 15 and still counts as unchanged. Emptying a custom name stores an empty one, which
        // brings back the race's.
        if (edited != field.textFor(race, names).substr(0, field.limit))
            names.*field.custom = edited;
    }
}

} // namespace interface
