// Choosing the next research, and putting research into words.
#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

namespace rules {

namespace {

// Decides what a player researches next and builds the texts that go with it. nextResearch keeps a
// queue of subjects: a human at this machine is asked, with the queue's head as the advice, and
// otherwise the queue is followed or refilled by chooseResearch. It returns the head without
// making it current, which is left to the caller. A number equal to the count of technologies
// means future technology, named by the next in line: after 2 of them comes number 3.
std::string techName(const Leader& player, int tech)
{
    const GameState& state = player.state;
    if (tech == core::kNone)
        return {};
    if (tech < state.scenario.techCount())
        return state.scenario.techs[tech].name;
    return state.host.label(Label::FutureTech) + " " + std::to_string(player.futureTechs + 1);
}

void dropUnresearchableHead(Leader& player)
{
    // Entries already learned or not yet within reach are dropped until a usable one leads or the
    // queue is empty.
    while (!player.research.empty() && !player.canResearch(player.research.head()))
        player.research.removeHead();
}

std::vector<Choice> researchChoices(const Leader& player, int advised)
{
    const auto choiceOf = [&](int tech) {
        return Choice{techName(player, tech) + " (" + player.formatTurnsToResearch(tech, true) + ")", tech};
    };
    std::vector<Choice> choices{choiceOf(advised)};
    for (int tech = 0; tech < player.state.scenario.techCount(); ++tech) {
        // The advised subject already heads the list and must not appear twice.
        if (tech != advised && player.canResearch(tech))
            choices.push_back(choiceOf(tech));
    }
    return choices;
}

/// The question opens with the reason why there is nothing to research.
ResearchQuestion researchQuestion(const Leader& player, int advised, bool justCompleted)
{
    ResearchQuestion question{
        "TECH_FIRST", {player.rulerTitle(), player.researchersName()}, researchChoices(player, advised)};
    // A notice that was left while nobody could be asked is about an earlier subject.
    const bool received = player.libraryNotice && player.libraryTech == player.researching;
    // A subject the player finished itself takes precedence over a notice about a gift. The range
    // test leaves out future technology, which has no record to link.
    if (justCompleted && base::inRange(player.researching, player.state.scenario.techCount())) {
        const core::Tech& completed = player.state.scenario.techs[player.researching];
        question.key = "TECH_ADVANCED";
        question.slots.link(0, completed.name, completed.lorecodexKey);
        question.pictureOf = player.researching;
    } else if (received && player.libraryNationB.empty()) {
        question.key = "TECH_ACQUIRED_ONE_SOURCE";
        question.slots.text(2, player.libraryNationA).text(3, techName(player, player.libraryTech));
    } else if (received) {
        question.key = "TECH_ACQUIRED_TWO_SOURCES";
        question.slots.text(2, player.libraryNationA).text(3, player.libraryNationB);
        question.slots.text(4, techName(player, player.libraryTech));
    }
    return question;
}

int askUntilChosen(Leader& player, const ResearchQuestion& question)
{
    for (;;) {
        const ResearchAnswer answer = player.state.prompter.askResearch(question);
        if (!answer.wantsAdvisor)
            return answer.tech;
        // The advisor opens on the subject picked so far. If the player leaves its queue empty,
        // the question is put again.
        player.research.resetTo(answer.tech);
        player.state.prompter.openScienceAdvisor();
        if (!player.research.empty())
            return player.research.head();
    }
}

void askForResearch(Leader& player, bool justCompleted)
{
    GameState& state = player.state;
    ResearchQueue& queue = player.research;
    if (justCompleted) {
        // The finished subject is still at the head and has to go before the next is looked up.
        queue.removeHead();
        state.notifier.updateMusic();
    }
    dropUnresearchableHead(player);

    const int advised = queue.empty() ? player.chooseResearch(false) : queue.head();
    // With no technology left to advise, future technology is queued without a question.
    if (!base::inRange(advised, state.scenario.techCount())) {
        queue.append(state.scenario.techCount());
        return;
    }
    // A path laid out in the science advisor survives as long as the player follows it.
    const int chosen = askUntilChosen(player, researchQuestion(player, advised, justCompleted));
    player.libraryNotice = false;
    // Taking the head keeps the rest of the path; any other choice replaces the whole queue.
    if (chosen != queue.head())
        queue.resetTo(chosen);
}

} // namespace

int Leader::nextResearch(bool justCompleted)
{
    // During a negotiation even the local player is not asked, and the choice is made silently.
    if (isLocal() && isHuman() && !state.prompter.isNegotiating()) {
        askForResearch(*this, justCompleted);
    } else {
        // Also removes a subject just learned, since canResearch refuses what is known.
        dropUnresearchableHead(*this);
        if (research.empty())
            research.append(chooseResearch(true));
    }
    return research.head();
}

std::string Leader::formatTurnsToResearch(int tech, bool countStored) const
{
    const int turns = turnsToResearch(tech, countStored);
    // Without science there is no estimate, and the dashes take the plural word.
    return (turns == kNeverResearched ? "--" : std::to_string(turns)) + " " +
           state.host.label(turns == 1 ? Label::Turn : Label::Turns);
}

std::string Leader::formatResearchName() const
{
    return techName(*this, researching);
}

} // namespace rules
