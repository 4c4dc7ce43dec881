/*
 * Forwards each question of the rules to the popup or screen that can put it to the player, and
 * hands the answer straight back where there is one. Keyed questions go to the context's popups,
 * research, building and government matters to free functions of `interface`, and the rest to the
 * main screen or a plugged screen. Nothing is cached: the context is asked for its screens on each
 * call, so a screen plugged after this object was made is used from then on.
 */
#include "app/ports/game_prompter.h"

#include "interface/map/main_screen.h"
#include "interface/popups/choice_popups.h"
#include "interface/popups/event_popups.h"
#include "interface/popups/popups.h"
#include "interface/ports/screens.h"

namespace app {

using rules::Slots;

void GamePrompter::humanTurn()
{
    m_context.mainScreen().humanTurn();
}

int GamePrompter::ask(std::string_view key, const Slots& slots)
{
    return m_context.popups().ask(key, slots);
}

int GamePrompter::askOrCancel(std::string_view key, const Slots& slots)
{
    return m_context.popups().askOrCancel(key, slots);
}

int GamePrompter::choose(std::string_view key, const Slots& slots, const std::vector<rules::Choice>& choices)
{
    return m_context.popups().choose(key, slots, choices);
}

rules::ResearchAnswer GamePrompter::askResearch(const rules::ResearchQuestion& question)
{
    // The qualification matters: a bare `askResearch` would find this member instead of the free
    // function.
    return interface::askResearch(m_context, question);
}

rules::NextBuildAnswer GamePrompter::askNextBuild(std::string_view key, const Slots& slots, const rules::City& city,
                                                  rules::Build completed)
{
    return interface::askNextBuild(m_context, key, slots, city, completed);
}

void GamePrompter::announceGovernment(int tech)
{
    interface::announceGovernment(m_context, tech);
}

void GamePrompter::openCityScreen(rules::City& city)
{
    m_context.screens().city->openCity(city);
}

void GamePrompter::openScienceAdvisor()
{
    m_context.screens().advisors->chooseResearch();
}

void GamePrompter::stealTechnology(rules::Leader& thief, rules::City& target)
{
    m_context.screens().advisors->stealTechnology(thief, target);
}

void GamePrompter::openPalaceView(int player)
{
    m_context.screens().rewards->openPalace(player);
}

void GamePrompter::openDiplomacy(const rules::Meeting& meeting)
{
    m_context.screens().negotiation->receive(meeting);
}

bool GamePrompter::isNegotiating() const
{
    return m_context.screens().negotiation->isOpen();
}

} // namespace app
