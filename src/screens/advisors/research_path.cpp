/*
 * Edits a player's research queue and answers what may be stolen. A goal is laid out by walking
 * its prerequisites depth first; leaving the page then prunes the queue and starts its head.
 */
#include "screens/advisors/research_path.h"

#include "base/math.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"

#include <algorithm>

namespace screens {
namespace {

// Marks what is queued when it is built, so any clearing of the queue must come before.
class PathBuilder {
public:
    explicit PathBuilder(rules::Leader& player) : m_player(player), m_onPath(player.state.scenario.techs.size())
    {
        for (const int tech : player.research.entries()) {
            if (base::inRange(tech, std::ssize(m_onPath)))
                m_onPath[tech] = true;
        }
    }

    void enqueue(int tech)
    {
        // A prerequisite that the rules do not hold is passed over.
        if (!base::inRange(tech, std::ssize(m_onPath)) || m_onPath[tech] || m_player.hasTech(tech))
            return;
        // Marked first, so that prerequisites that run in a circle end.
        m_onPath[tech] = true;
        for (const int prerequisite : m_player.state.scenario.techs[tech].prerequisites)
            enqueue(prerequisite);
        // Added after its prerequisites: if C needs B and B needs A, and none is known, the goal C
        // queues A, B, C.
        m_player.research.append(tech);
    }

private:
    rules::Leader& m_player;
    std::vector<bool> m_onPath;
};

bool knowsEverything(const rules::Leader& player)
{
    for (int tech = 0; tech < player.state.scenario.techCount(); ++tech) {
        if (!player.hasTech(tech))
            return false;
    }
    return true;
}

} // namespace

void setResearchGoal(rules::Leader& player, int tech, bool append)
{
    if (!append)
        player.research.clear();
    PathBuilder(player).enqueue(tech);
}

bool mayLeaveResearch(const rules::Leader& player)
{
    return !player.research.empty() || knowsEverything(player) || player.totalScience() == 0;
}

void settleResearchPath(rules::Leader& player)
{
    rules::ResearchQueue& path = player.research;
    // Gathered first, so that the queue is not changed while it is walked.
    std::vector<int> known;
    for (const int tech : path.entries()) {
        if (player.hasTech(tech))
            known.push_back(tech);
    }
    for (const int tech : known)
        path.remove(tech);
    // Setting the research loses its progress, so a head that is already being researched is left
    // alone.
    if (!path.empty() && path.head() != player.researching)
        player.setResearch(path.head());
}

bool canSteal(const rules::Leader& thief, const rules::Leader& victim, int tech)
{
    return thief.canResearch(tech) && victim.hasTech(tech);
}

bool canStealAny(const rules::Leader& thief, const rules::Leader& victim)
{
    for (int tech = 0; tech < thief.state.scenario.techCount(); ++tech) {
        if (canSteal(thief, victim, tech))
            return true;
    }
    return false;
}

void stealTech(rules::Leader& thief, const rules::Leader& victim, int tech)
{
    thief.grantTechFrom(tech, victim);
}

} // namespace screens
