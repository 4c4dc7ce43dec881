// Who a player is: its standing in the game, its nation and its names.
#include "rules/player/leader.h"

#include "core/io/text_helpers.h"
#include "rules/game/game_state.h"

namespace rules {

namespace {

Phrase phraseOf(const core::InflectedText& standard, const std::string& custom)
{
    // A custom name replaces the text alone. Gender and number still come from the standard name,
    // so sentences inflect by the nation's own forms.
    return {custom.empty() ? std::string(standard.text) : custom, static_cast<int>(standard.gender), standard.plural};
}

bool isFeminine(const core::Race& race)
{
    return race.leaderGender == core::Gender::Feminine;
}

std::string capitalisedLabel(const Host& host, Label label)
{
    return core::capitalise(host.label(label), core::Capitals::FirstLetter);
}

} // namespace

Leader::Leader(GameState& gameState, int playerId)
    : state(gameState), culture(gameState), diplomats(gameState, core::Agent::Diplomat),
      spies(gameState, core::Agent::Spy)
{
    // `id` is inherited from `LeaderRecord`, and a constructor's initialiser list cannot name a
    // base's member, so it is set here.
    id = playerId;
}

bool Leader::isAlive() const
{
    return state.isLiving(id);
}

bool Leader::isHuman() const
{
    return state.isHuman(id);
}

bool Leader::isLocal() const
{
    return state.isLocal(id);
}

const core::Race& Leader::race() const
{
    // An empty slot has no nation, but a saved record may still name it.
    return state.scenario.races[raceId < 0 ? core::kBarbarianRace : raceId];
}

core::GameRace Leader::gameRace() const
{
    return {race(), state.game.allows(RuleOption::RaceAbilities), state.game.difficulty};
}

const core::Government& Leader::government() const
{
    // During a revolution this is the transition government, since `startRevolution` stores its
    // index in the same field.
    return state.scenario.governments[governmentId];
}

Phrase Leader::leaderName() const
{
    return phraseOf(gameRace().leaderName(), customNames.leaderName);
}

Phrase Leader::leaderTitle() const
{
    return phraseOf(gameRace().leaderTitle(), customNames.leaderTitle);
}

Phrase Leader::nationName() const
{
    return phraseOf(gameRace().name(), customNames.nationName);
}

Phrase Leader::nationNoun() const
{
    return phraseOf(gameRace().noun(), customNames.nationNoun);
}

Phrase Leader::nationAdjective() const
{
    const core::Race& nation = race();
    return phraseOf({nation.adjective, nation.gender, nation.plural}, customNames.nationAdjective);
}

Phrase Leader::rulerTitle() const
{
    // A title of the government takes precedence even over a custom leader title, which is used
    // only when the government has none to offer.
    std::string title = randomRulerTitle(state, governmentId, isFeminine(race()));
    if (title.empty())
        return leaderTitle();
    // The gender is the leader's own, which need not be that of the nation's name.
    return {std::move(title), static_cast<int>(race().leaderGender)};
}

std::string_view Leader::researchersName() const
{
    // Each call draws anew, so a caller that needs the same name twice must keep it.
    return state.scenario.randomEraName(era, state.rand());
}

std::string Leader::genderWord() const
{
    return capitalisedLabel(state.host, isFeminine(race()) ? Label::She : Label::He);
}

std::string Leader::genderWordAlt() const
{
    return capitalisedLabel(state.host, isFeminine(race()) ? Label::Her : Label::His);
}

int findPlayerByRace(const GameState& state, int race)
{
    // The bound is inclusive: with `playersAtStart` at 8, slots 0 to 8 are searched. Whether the
    // player still lives is not asked.
    for (int slot = 0; slot <= state.game.playersAtStart; ++slot) {
        if (state.leader(slot).raceId == race)
            return slot;
    }
    return -1;
}

std::string randomRulerTitle(GameState& state, int government, bool feminine)
{
    const core::Government& record = state.scenario.governments[government];
    // The stored count is capped at what a record can hold, and the test for 0 keeps the remainder
    // below from dividing by zero.
    const int titles = std::min(record.rulerTitleCount, core::Government::kMaxRulerTitles);
    if (titles <= 0)
        return {};
    const int index = state.rand() % titles;
    // If the drawn title has no feminine form, the other form at the same index is used, not a new
    // draw.
    return record.rulerTitle(index, feminine && !record.rulerTitle(index, true).empty());
}

} // namespace rules
