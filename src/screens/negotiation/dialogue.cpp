/*
 * Turns one line of talk between two leaders into finished text. Dialogue::text has lineText
 * choose the section key and fill the slots through a LineFiller, opens that section, reads its
 * leading # directives into a VariantLayout and lets variantIndex pick one of the lines that
 * follow. The slots are then handed over and the line is expanded. Slot numbers are a contract
 * with the texts of the sections, so a case that shifts a slot changes what those texts show. A
 * missing key, section or line gives an empty string.
 */
#include "screens/negotiation/dialogue.h"

#include "base/text.h"
#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "interface/context.h"
#include "interface/popups/popups.h"
#include "rules/city/city.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/negotiation/deal_words.h"
#include "screens/negotiation/negotiation.h"

#include <array>

namespace screens {
namespace {

using rules::Leader;
using rules::Phrase;
using rules::Slots;

/// The section of each line, by its number.
constexpr std::array<std::string_view, kLastReply + 1> kKeys{
    "AIFIRSTCONTACT",
    "AIFIRSTDEAL",
    "AIDEMANDTRIBUTE",
    "AIACCEPTTRIBUTE",
    "AIBLUFFISCALLED",
    "AIRENEGOTIATE",
    "AIRENEGOTIATEPEACE",
    "AIBORDERWARNING",
    "AIBORDERWAR",
    "AIDONTTEST",
    "AIOVERLOOK",
    "AIWILLACCEPT",
    "AICOUNTERPEACE",
    "AINOCOUNTERPEACE",
    "AITECHTRADE",
    "AILUXURYTRADE",
    "AILOANOFFER",
    "AINOLOANOFFER",
    "AIMAPTRADE",
    "AINOMAPTRADE",
    "AICOMMUNICATIONS",
    "AIGIVEPEACETREATY",
    "AIPEACETREATYTHREAT",
    "AINOPEACETREATYTHREAT",
    "AIPEACETREATY",
    "AINOPEACETREATY",
    "AIMUTUALPROTECTION",
    "AIRIGHTOFPASSAGE",
    "AINORIGHTOFPASSAGE",
    "AIMILITARYALLIANCE",
    "AITRADEEMBARGO",
    "AIALLIANCEGREETINGS",
    "AIPEACEGREETINGS",
    "AIWARGREETINGS",
    "AIGIVETRIBUTE",
    "AIRECEIVEGIFT",
    "AIACCEPTPEACE",
    "AIWEAKREJECT",
    "AINEUTRALREJECT",
    "AISTRONGREJECT",
    "AITOTALREJECT",
    "AIREJECTTHREAT",
    "AIREJECTBROKENDEAL",
    "AIREJECTPASSAGEVIOLATION",
    "AIREJECTMILITARYRETRACT",
    "AITHANKS",
    "AIWHATEVER",
    "AIPROPOSALRESPONSE",
    "AICOUNTERRESPONSE",
    "AIREJECTRESPONSE",
    "AIUNDERSTANDRESPONSE",
    "AIWILLRETREAT",
    "AIWILLRETURNHOME",
    "USERACCEPT",
    "USERREJECT",
    "USERCOUNTER",
    "USERTHREAT",
    "USERASKFORCOUNTER",
    "USEROFFER",
    "USERASKFORTREATY",
    "USERGIFT",
    "USERASKFOREXCHANGE",
    "USERNEVERMIND",
    "USERPROPOSAL",
    "USERUNDERSTAND",
    "USERASKFORLOAN",
    "USERMAPTRADE",
    "USERPEACETREATYTHREATCITY",
    "USERPEACETREATY",
    "USERAUTORIGHTOFPASSAGE",
    "USERBORDERWARNING",
    "USERBORDERWAR",
    "USERWILLGIVETRIBUTE",
    "USERWILLNOTGIVETRIBUTE",
    "USERWILLRETREAT",
    "USERWILLRETURNHOME",
    "USERWAR",
    "USEREXIT",
};

/// The sections that some lines take in place of their own, by war and by whom they name.
constexpr std::array<std::string_view, 7> kOtherKeys{
    "AICOUNTERWAR",
    "AINOCOUNTERWAR",
    "AIACCEPTWAR",
    "AIREJECTINFORMEDOFBROKENDEAL",
    "AIREJECTINFORMEDOFPASSAGEVIOLATION",
    "AIREJECTINFORMEDOFMILITARYRETRACT",
    "USERPEACETREATYTHREAT",
};

/// Sets the slots from one on: the local player's leader, nation and adjective.
void ourNames(Slots& slots, const Leader& us)
{
    // Takes slots 0 to 2, which is why most callers go on at slot 3.
    slots.text(0, us.leaderName()).text(1, us.nationName()).text(2, us.nationAdjective());
}

/// Their nation and adjective in slots 3 and 4.
void theirNation(Slots& slots, const Leader& them)
{
    slots.text(3, them.nationName()).text(4, them.nationAdjective());
}

/// Their leader, nation, adjective and noun, from `first` on.
void theirNames(Slots& slots, const Leader& them, int first)
{
    // Takes four slots: with first at 4 it fills 4 to 7.
    slots.text(first, them.leaderName())
        .text(first + 1, them.nationName())
        .text(first + 2, them.nationAdjective())
        .text(first + 3, them.nationNoun());
}

/// Ours, our noun in slot 3, and theirs from 4.
void bothWithNoun(Slots& slots, const Leader& us, const Leader& them)
{
    ourNames(slots, us);
    slots.text(3, us.nationNoun());
    theirNames(slots, them, 4);
}

std::string cityName(const rules::GameState& state, int id)
{
    const rules::City* city = state.cities.objectAt(id);
    return city ? city->name : std::string();
}

const Leader* playerOf(const rules::GameState& state, int slot)
{
    // An argument that names nobody, such as -1, gives null, so the result has to be tested before
    // use.
    return slot >= 0 && slot < core::kPlayerSlots ? &state.leader(slot) : nullptr;
}

/// Fills one line's slots from the meeting, and picks another section for it where war or whom it names decides.
struct LineFiller {
    // Binds references only, so the arguments have to outlive the filler. The filling methods are
    // const yet still change the key and the slots, because they write through these references.
    LineFiller(const Negotiation& meeting, const DealWords& words, const Spoken& spoken, LineText& line)
        : meeting(meeting), words(words), spoken(spoken), line(line), state(meeting.state()), us(meeting.local()),
          them(meeting.partner()), slots(line.slots)
    {}

    const Negotiation& meeting;
    const DealWords& words;
    const Spoken& spoken;
    LineText& line;
    const rules::GameState& state;
    const Leader& us;
    const Leader& them;
    Slots& slots;

    void theirs(int slot) const { slots.text(slot, describeItems(state, words, meeting.items(Side::Theirs), false)); }
    void ours(int slot, bool skipPeace = false) const
    {
        slots.text(slot, describeItems(state, words, meeting.items(Side::Ours), skipPeace));
    }

    /// What the other leader says.
    void partnerLine() const;
    /// The local player's replies set only their own slots.
    void reply() const;
};

void LineFiller::partnerLine() const
{
    const bool atWar = us.isAtWarWith(them.id);
    // The argument is a player slot for some lines and a city id for others. named is worked out
    // regardless, so it means something only in cases whose argument is a player; BorderWarning,
    // for one, reads the same number as a city.
    const Leader* named = playerOf(state, spoken.argument);
    const Phrase namedNation = named ? named->nationName() : Phrase{};

    switch (spoken.line) {
    case Talk::FirstContact: theirNames(slots, them, 0); break;
    // The item lists come first here, in slots 0 and 1, so our names can't go through ourNames,
    // which starts at 0.
    case Talk::FirstDeal:
        theirs(0);
        ours(1);
        slots.text(2, us.leaderName()).text(3, us.nationName());
        theirNames(slots, them, 4);
        break;
    case Talk::DemandTribute: {
        ourNames(slots, us);
        ours(3);
        const int unitType = them.bestLandUnitType();
        // A negative type means there is no land unit to name; a label stands in, and the array is
        // not indexed.
        slots.text(4, unitType >= 0 ? state.scenario.unitTypes[unitType].name : words[NegotiationLabel::NoLandUnit]);
        theirNames(slots, them, 5);
        break;
    }
    case Talk::AcceptTribute:
        slots.text(0, us.leaderName());
        theirNames(slots, them, 1);
        break;
    case Talk::Renegotiate:
        ourNames(slots, us);
        slots.text(3, them.leaderName()).text(4, them.nationName());
        break;
    case Talk::BorderWarning:
        ourNames(slots, us);
        slots.text(3, cityName(state, spoken.argument));
        theirNames(slots, them, 4);
        break;
    case Talk::BorderWar:
        slots.text(0, us.leaderName()).text(1, them.nationName()).text(2, them.nationAdjective());
        break;
    case Talk::Overlook: slots.text(0, us.leaderName()).text(1, them.nationName()); break;
    case Talk::WillAccept:
    case Talk::NoRightOfPassage:
    case Talk::Whatever: break;
    case Talk::Counter:
        // The table already gives the peace section for this line, and war replaces it. NoCounter
        // and Accept below work the same way.
        line.key = atWar ? "AICOUNTERWAR" : "AICOUNTERPEACE";
        slots.text(0, us.leaderName());
        break;
    case Talk::NoCounter:
        line.key = atWar ? "AINOCOUNTERWAR" : "AINOCOUNTERPEACE";
        ourNames(slots, us);
        theirNation(slots, them);
        if (!atWar)
            slots.text(5, us.nationNoun()).text(6, them.nationNoun());
        break;
    case Talk::TechTrade:
    case Talk::LuxuryTrade:
        ourNames(slots, us);
        theirNation(slots, them);
        theirs(5);
        ours(6);
        break;
    case Talk::MapTrade:
    case Talk::NoMapTrade:
        ourNames(slots, us);
        theirNation(slots, them);
        break;
    case Talk::Communications:
        ourNames(slots, us);
        theirNation(slots, them);
        slots.text(5, namedNation);
        ours(6);
        break;
    case Talk::GivePeaceTreaty:
        ourNames(slots, us);
        // Peace itself is left out of the list: with peace and 20 gold on our side, slot 3 holds
        // just the gold.
        ours(3, /*skipPeace=*/true);
        theirNames(slots, them, 4);
        break;
    case Talk::MilitaryAlliance:
        ourNames(slots, us);
        slots.text(3, namedNation).text(4, named ? named->nationNoun() : Phrase{});
        theirNames(slots, them, 5);
        break;
    case Talk::TradeEmbargo:
        ourNames(slots, us);
        slots.text(3, namedNation);
        theirNames(slots, them, 4);
        break;
    case Talk::AllianceGreetings:
        ourNames(slots, us);
        slots.text(3, namedNation).text(4, named ? named->nationAdjective() : Phrase{}).text(5, us.nationNoun());
        theirNames(slots, them, 6);
        break;
    case Talk::GiveTribute:
        ourNames(slots, us);
        theirs(3);
        theirNames(slots, them, 4);
        break;
    case Talk::ReceiveGift:
        ourNames(slots, us);
        theirNation(slots, them);
        break;
    case Talk::Accept:
        line.key = atWar ? "AIACCEPTWAR" : "AIACCEPTPEACE";
        if (atWar) {
            ourNames(slots, us);
            theirNation(slots, them);
        }
        break;
    case Talk::RejectBrokenDeal:
    case Talk::RejectPassageViolation:
    case Talk::RejectMilitaryRetract: {
        // When the argument is the partner's own id, the line's own section stands. Otherwise an
        // informed section replaces it, and slot 5 names the nation in the argument instead of
        // carrying our noun.
        const bool aboutThem = spoken.argument == them.id;
        constexpr std::array<std::string_view, 3> kInformed{
            "AIREJECTINFORMEDOFBROKENDEAL", "AIREJECTINFORMEDOFPASSAGEVIOLATION", "AIREJECTINFORMEDOFMILITARYRETRACT"};
        // The distance from RejectBrokenDeal picks the section: RejectPassageViolation is 1
        // further on and takes the second entry. The three Talk values have to stay consecutive
        // and in the order of kInformed.
        if (!aboutThem)
            line.key =
                kInformed[static_cast<std::size_t>(spoken.line) - static_cast<std::size_t>(Talk::RejectBrokenDeal)];
        ourNames(slots, us);
        theirNation(slots, them);
        if (aboutThem)
            slots.text(5, us.nationNoun()).text(6, them.nationNoun());
        else
            slots.text(5, namedNation);
        if (!aboutThem && spoken.line == Talk::RejectBrokenDeal)
            slots.text(6, them.nationNoun());
        break;
    }
    case Talk::ProposalResponse:
    case Talk::CounterResponse:
    case Talk::RejectResponse: ourNames(slots, us); break;
    case Talk::UnderstandResponse:
        ourNames(slots, us);
        theirNation(slots, them);
        slots.text(5, us.nationNoun());
        break;
    // These lines fill slots 0 to 7 with our noun in slot 3. The group below has no noun of ours,
    // so their leader sits in slot 3 instead of 4, and a line moved between the groups would have
    // all their names shifted by one.
    case Talk::BluffIsCalled:
    case Talk::DontTest:
    case Talk::NoLoanOffer:
    case Talk::PeaceTreatyThreat:
    case Talk::NoPeaceTreatyThreat:
    case Talk::PeaceTreaty:
    case Talk::NoPeaceTreaty:
    case Talk::WarGreetings:
    case Talk::NeutralReject: bothWithNoun(slots, us, them); break;
    case Talk::RenegotiatePeace:
    case Talk::LoanOffer:
    case Talk::MutualProtection:
    case Talk::RightOfPassage:
    case Talk::PeaceGreetings:
    case Talk::WeakReject:
    case Talk::StrongReject:
    case Talk::TotalReject:
    case Talk::RejectThreat:
    case Talk::Thanks:
    case Talk::WillRetreat:
    case Talk::WillReturnHome:
        ourNames(slots, us);
        theirNames(slots, them, 3);
        break;
    default: break;
    }
}

void LineFiller::reply() const
{
    switch (spoken.line) {
    case Talk::UserAskForCounter:
    case Talk::UserAskForTreaty: theirs(0); break;
    case Talk::UserAskForExchange: ours(0); break;
    case Talk::UserOffer:
    case Talk::UserProposal:
    case Talk::UserUnderstand:
    case Talk::UserWillGiveTribute:
    case Talk::UserExit: slots.text(0, them.leaderName()); break;
    case Talk::UserPeaceTreatyThreat:
        // An argument of -1 means no city is named, and the section without one is used. An id
        // whose city is gone keeps the city section, with an empty name in slot 0.
        if (spoken.argument != -1)
            slots.text(0, cityName(state, spoken.argument));
        else
            line.key = "USERPEACETREATYTHREAT";
        break;
    default: break;
    }
}

} // namespace

// Gives the sections of the numbered lines, then the replacements. The replacement keys are also
// written out in LineFiller, so a new one there has to be added to kOtherKeys as well, or it will
// be missing from this list.
std::vector<std::string_view> dialogueKeys()
{
    std::vector<std::string_view> keys(kKeys.begin(), kKeys.end());
    keys.insert(keys.end(), kOtherKeys.begin(), kOtherKeys.end());
    return keys;
}

LineText lineText(const Negotiation& meeting, const DealWords& words, const Spoken& spoken)
{
    const int code = static_cast<int>(spoken.line);
    // The line's number is the index into kKeys, so the array has to follow the order of Talk; an
    // entry inserted in only one of them would shift the sections after it. A number out of range
    // leaves the key empty, and Dialogue::text then returns nothing.
    LineText line{code >= 0 && code <= kLastReply ? kKeys[static_cast<std::size_t>(code)] : std::string_view()};
    const LineFiller filler(meeting, words, spoken, line);
    if (isReply(spoken.line))
        filler.reply();
    else
        filler.partnerLine();
    return line;
}

// Reads one directive, given without its #, into the layout. An unknown word leaves the layout as
// it was and gives false.
bool VariantLayout::apply(std::string_view directive)
{
    const auto valueAfter = [&](std::string_view word) -> std::optional<int> {
        if (!base::startsWithIgnoreCase(directive, word))
            return std::nullopt;
        return base::leadingInt(base::trim(directive.substr(word.size())));
    };
    // The three switches are on only for the value 1. The random count is raised to at least 1, so
    // "random 0" behaves like "random 1".
    if (const auto value = valueAfter("orv "))
        byNation = *value == 1;
    else if (const auto power = valueAfter("power "))
        byPower = *power == 1;
    else if (const auto mood = valueAfter("mood "))
        byMood = *mood == 1;
    else if (const auto count = valueAfter("random "))
        perBlock = std::max(1, *count);
    else
        return false;
    return true;
}

// Treats the section as nested blocks: nation outermost, then power, then mood, then the lines of
// one block. With all switches on, 2 lines per block, race 3, gap 0, Furious and counter 5, it
// adds 2*3*3*2 = 36, 3*2 = 6, 2*2 = 4 and 5 % 2 = 1, which gives index 47, counted from 0.
int variantIndex(const VariantLayout& layout, int race, int powerGap, rules::RelationBand band, int talkCounter)
{
    // A switch that is off counts as a single block, so the strides of the levels outside it
    // shrink.
    const int moods = layout.byMood ? 3 : 1;
    const int perBlock = std::max(1, layout.perBlock);
    int index = 0;
    // Races 0 and 1 both land on the first nation's block.
    if (layout.byNation)
        index += std::max(0, race - 1) * moods * (layout.byPower ? 3 : 1) * perBlock;
    // A gap of 2 or more stays on the first block, -1 to 1 takes the second, and -2 or less the
    // third.
    if (layout.byPower) {
        if (powerGap <= -2)
            index += 2 * moods * perBlock;
        else if (powerGap < 2)
            index += moods * perBlock;
    }
    // Gracious stays on the first block, Furious takes the third, and every other band the middle
    // one.
    if (layout.byMood) {
        if (band == rules::RelationBand::Furious)
            index += 2 * perBlock;
        else if (band != rules::RelationBand::Gracious)
            index += perBlock;
    }
    // The counter cycles through the lines of the chosen block; the remainder needs perBlock to be
    // at least 1.
    return index + talkCounter % perBlock;
}

std::string Dialogue::text(const Negotiation& meeting, const DealWords& words, const Spoken& spoken) const
{
    const LineText line = lineText(meeting, words, spoken);
    if (line.key.empty())
        return {};
    engine::SectionTextFile file(m_context.engine());
    // A missing section says nothing rather than repeat whichever line was loaded before.
    if (!file.openSection(kDialogueFile, line.key))
        return {};
    VariantLayout layout;
    std::optional<std::string_view> text = file.nextLine();
    // The loop ends with text on the first ordinary line. The result of apply is ignored, so an
    // unknown directive is simply skipped.
    while (text && text->starts_with('#')) {
        layout.apply(text->substr(1));
        text = file.nextLine();
    }
    const Leader& us = meeting.local();
    const Leader& them = meeting.partner();
    const int index = variantIndex(layout, them.raceId, us.powerRank - them.powerRank, them.relationBand(us.id, false),
                                   meeting.talkCounter());
    // text already holds the line with index 0, so exactly index lines are passed over. The end of
    // the section or a # line stops the walk early, and the test below then gives an empty string.
    for (int skipped = 0; skipped < index && text && !text->starts_with('#'); ++skipped)
        text = file.nextLine();
    if (!text || text->starts_with('#') || text->empty())
        return {};
    // The slots have to be in place before the expansion, which puts them into the text.
    m_context.popups().fill(line.slots);
    return m_context.engine().substitutions().expandText(*text);
}

} // namespace screens
