/*
 * Shows the leaders on a full-screen picture after a game, with speech bubbles that come and go.
 * run() settles the type of ending, prepare() assigns players and portrait files to positions, and
 * a paced loop then redraws until a click or key sets m_done. The bubbles have no timer of their
 * own: each draw() compares the clock with m_bubbleStart and m_nextBubble and starts a new bubble
 * when one is due. A position is the shared index into players, portrait files and the tables of
 * places.
 */
#include "screens/endgame/leader_screen.h"

#include "engine/engine.h"
#include "engine/text/section_text_file.h"
#include "interface/context.h"
#include "interface/style/colours.h"
#include "interface/style/fonts.h"
#include "interface/style/icon_table.h"
#include "interface/style/interface_art.h"
#include "rules/game/game_state.h"
#include "rules/player/leader.h"
#include "screens/common/controls.h"
#include "screens/common/drawing.h"
#include "screens/common/paced_loop.h"

#include <algorithm>

namespace screens {
namespace {

using engine::Key;
using engine::Point;
using engine::Rect;
using Type = EndScreenType;

// Top-left corners of the portraits, relative to the background. Index 0 is the local player, as
// portraitPositions assigns it.
constexpr std::array<Point, EndGameLeaderScreen::kPositions> kVictoryPlaces{
    {{409, 67}, {281, 367}, {449, 367}, {614, 367}, {218, 541}, {371, 541}, {528, 541}, {681, 541}}};
// Index 1, near the top, is where portraitPositions puts a rival who won.
constexpr std::array<Point, EndGameLeaderScreen::kPositions> kDefeatPlaces{
    {{409, 302}, {450, 57}, {222, 141}, {678, 141}, {128, 355}, {765, 355}, {222, 562}, {678, 562}}};

constexpr Rect kCloseButton{972, 15, 1014, 57};
constexpr engine::Milliseconds kFramePeriod = 20;
constexpr int kFirstBubbleDelay = 1536;
constexpr int kFirstBubbleSpread = 512;
constexpr int kBubbleShown = 5120;
constexpr int kBubbleFade = 1024;
// Longer than the 5120 and 1024 milliseconds of showing and fading together, which leaves at least
// 512 without a bubble before the next one, unless Enter brings it forward.
constexpr int kBubbleInterval = 6656;
constexpr int kBubbleSpread = 512;
constexpr int kBubbleMargin = 20;

bool isDefeat(Type type)
{
    return type == Type::NoVictory || type == Type::RivalWon;
}

void repeat(std::vector<int>& lines, std::initializer_list<int> run, int times)
{
    for (int time = 0; time < times; ++time)
        lines.insert(lines.end(), run);
}

void range(std::vector<int>& lines, int first, int count)
{
    for (int line = first; line < first + count; ++line)
        lines.push_back(line);
}

} // namespace

EndScreenType endScreenType(rules::GameResult result, bool localPlayerWon)
{
    using rules::GameResult;
    // Tested before the winner, so a game without a decision counts as no victory even if the
    // local player is passed as the winner.
    if (result == GameResult::NoVictory || result == GameResult::Undecided)
        return Type::NoVictory;
    if (!localPlayerWon)
        return Type::RivalWon;
    switch (result) {
    case GameResult::Domination: return Type::Domination;
    case GameResult::Conquest: return Type::Conquest;
    case GameResult::Cultural: return Type::Cultural;
    case GameResult::Diplomatic: return Type::Diplomatic;
    case GameResult::SpaceRace: return Type::SpaceRace;
    default: return Type::TimeLimit;
    }
}

// Gives each position a player slot, or -1 if it stays empty. The local player takes 0, a rival
// shown as winner takes 1, and the others follow in slot order. With four players, local player 1
// and rival winner 3, the slots 1 to 4 get positions 0, 2, 1 and 3, so the result starts 1, 3, 2,
// 4.
std::array<int, 8> portraitPositions(const rules::GameState& game, EndScreenType type, int player)
{
    std::array<int, 8> positions;
    positions.fill(-1);
    const int local = game.localPlayer.value_or(-1);
    const bool winnerOnTop = type == Type::RivalWon || (type == Type::NoVictory && player != local);
    int handedOut = 0;
    // Position 1 is kept free for the winner, whose slot may come after those of other players.
    int nextOther = winnerOnTop ? 2 : 1;
    const int lastSlot = std::min(game.game.playersAtStart, core::kPlayerSlots - 1);
    for (int slot = 1; slot <= lastSlot && (handedOut < EndGameLeaderScreen::kPositions || slot < player); ++slot) {
        int position = 0;
        if (slot == local)
            position = 0;
        else if (winnerOnTop && slot == player)
            position = 1;
        else
            position = nextOther++;
        // Players beyond the last position are left off the picture, but the loop goes on, as the
        // winner's slot may still follow.
        if (position < EndGameLeaderScreen::kPositions) {
            positions[position] = slot;
            ++handedOut;
        }
    }
    return positions;
}

// Collects label numbers from which newBubble draws one evenly, so a repeated number is a likelier
// one. Every path adds ten general lines first; the list is therefore never empty, which the
// modulus in newBubble needs.
std::vector<int> remarkLines(const rules::GameState& game, EndScreenType type, int speaker)
{
    const rules::Leader& subject = game.leader(speaker);
    const int local = game.localPlayer.value_or(-1);
    const bool alive = subject.isAlive();
    const bool fellToUs = subject.destroyedBy == local;
    std::vector<int> lines;
    if (type == Type::NoVictory) {
        range(lines, 404, 10);
        // Two lines three times over add 6 entries to the 10, so a fallen leader speaks of the
        // fall in 6 of 16 cases.
        if (!alive)
            repeat(lines, fellToUs ? std::initializer_list<int>{454, 455} : std::initializer_list<int>{456, 457}, 3);
        return lines;
    }
    if (type == Type::RivalWon) {
        range(lines, 394, 10);
        if (!alive)
            repeat(lines, {fellToUs ? 446 : 447}, 4);
        return lines;
    }
    if (alive && (type == Type::Cultural || type == Type::Diplomatic)) {
        range(lines, 424, 10);
        return lines;
    }
    range(lines, 414, 10);
    if (!alive && fellToUs) {
        lines.insert(lines.end(), {434, 435, 436, 437, 437});
        if (type == Type::Diplomatic)
            repeat(lines, {440}, 8);
        else if (type == Type::Cultural)
            repeat(lines, {441}, 8);
    } else if (!alive) {
        if (local < 0 || !game.leader(local).hasContact(speaker))
            repeat(lines, {438, 439}, 2);
    } else if (type == Type::SpaceRace) {
        repeat(lines, {442, 443}, 3);
    } else if (type == Type::Domination) {
        repeat(lines, {444, 445}, 4);
    }
    return lines;
}

EndGameLeaderScreen::EndGameLeaderScreen(interface::Context& context)
    : ImageWidget(context.engine()), m_context(context)
{
    setName("END_GAME_LEADERS");
    m_portraitPlayer.fill(-1);
}

std::string_view EndGameLeaderScreen::backgroundFile(EndScreenType type)
{
    // Types that come after NoVictory in the enum share its background, which also keeps the index
    // from running past that entry.
    const auto index = static_cast<std::size_t>(std::min(type, Type::NoVictory));
    return record_sheets::kVictoryBackgrounds[index];
}

// The section's name is the mood's prefix followed by the race's key. An unknown race, a missing
// section or a section without a line gives an empty string, and draw() then leaves the portrait
// out.
std::string EndGameLeaderScreen::portraitFile(std::string_view mood, int player) const
{
    const rules::GameState& game = m_context.game();
    const int race = game.leader(player).raceId;
    if (race < 0 || race >= game.scenario.raceCount())
        return {};
    engine::SectionTextFile file(engine());
    if (!file.openSection(interface::kIconListFile, std::string(mood) + game.scenario.races[race].lorecodexKey))
        return {};
    // A line that starts with '#' opens the next section, so this one has no file name.
    const std::optional<std::string_view> line = file.nextLine();
    return line && !line->starts_with('#') ? std::string(*line) : std::string();
}

// The local player is handled first, so the test for fallen leaders applies to the others only.
std::string_view EndGameLeaderScreen::moodOf(int position) const
{
    const int player = m_portraitPlayer[position];
    const rules::GameState& game = m_context.game();
    if (game.isLocal(player)) {
        if (m_type == Type::Cultural || m_type == Type::Diplomatic)
            return "LKISS_";
        return isDefeat(m_type) ? "LHURT_" : "HAPPY_";
    }
    if (!game.leader(player).isAlive())
        return "HURTN_";
    switch (m_type) {
    case Type::Conquest: return "HURTN_";
    case Type::Cultural: return "ILOVE_";
    case Type::Diplomatic: return "SKISS_";
    case Type::NoVictory:
    case Type::RivalWon: return "SHAPP_";
    default: return "ANGRY_";
    }
}

// Centres the background in the window; portraits, bubbles and the close button are all placed
// from here. A picture 1024 wide in a window 1280 wide starts at x 128. If the picture is missing,
// kScreenSize stands in for its size.
Point EndGameLeaderScreen::origin() const
{
    const engine::Sprite& background = m_context.art().picture(backgroundFile(m_type));
    const engine::Size size = background ? background.size() : kScreenSize;
    return {(clientSize().width - size.width) / 2, (clientSize().height - size.height) / 2};
}

Rect EndGameLeaderScreen::closeButton() const
{
    return kCloseButton.moved(origin());
}

void EndGameLeaderScreen::prepare()
{
    m_closeHover = false;
    m_portraitPlayer = portraitPositions(m_context.game(), m_type, m_player);
    for (int position = 0; position < kPositions; ++position) {
        // An empty position may keep an old file name, which does no harm because draw() skips it
        // by its player of -1.
        if (m_portraitPlayer[position] != -1)
            m_portraitFiles[position] = portraitFile(moodOf(position), m_portraitPlayer[position]);
    }
    if (m_type == Type::Cultural && m_player > 0)
        m_lovedFile = portraitFile("LOVED_", m_player);
}

void EndGameLeaderScreen::run(rules::GameResult result, int player)
{
    m_player = player;
    m_done = false;
    m_speaker = -1;
    m_bubbleText.clear();
    m_type = endScreenType(result, m_context.game().isLocal(player));
    if (setupInRect(engine().screen().bounds()) != engine::Status::Ok)
        return;
    prepare();

    // The wait for the first bubble is derived from the world's seed, so it does not use up
    // numbers of the shared generator.
    std::uint32_t seed = 31 * m_context.game().world.generatorSeed;
    base::RandomGenerator::nextFraction(seed);
    base::RandomGenerator::nextFraction(seed);
    // Both times start out equal, and with m_speaker at -1 nothing is drawn until newBubble has
    // run.
    m_bubbleStart = m_nextBubble =
        PacedLoop::now() + kFirstBubbleDelay + base::RandomGenerator::nextBelow(seed, kFirstBubbleSpread);

    show();
    PacedLoop(*this, kFramePeriod).run([this](engine::Milliseconds) {
        redraw();
        return !m_done;
    });
    hide();
    reset();
}

void EndGameLeaderScreen::newBubble(int now)
{
    base::Rand& rand = m_context.rand();
    std::vector<int> speakers;
    // Starts at 1 because the local player, at position 0, does not speak.
    for (int position = 1; position < kPositions; ++position) {
        if (m_portraitPlayer[position] != -1)
            speakers.push_back(position);
    }
    // Nobody but the local player is on the picture: nobody speaks.
    if (speakers.empty()) {
        m_speaker = -1;
        m_nextBubble = now + kBubbleInterval;
        return;
    }
    m_speaker = speakers[rand() % speakers.size()];
    // Takes over the scheduled time before the next one is set below; in the other order the
    // bubble would start in the future.
    m_bubbleStart = m_nextBubble;
    // Only moves the shared generator on by a varying number of steps. It ends at a count of 31 at
    // the latest, since the remainder is at most 30.
    for (int count = 0; rand() % 31 >= count; ++count)
        rand();
    m_nextBubble = now + kBubbleInterval + (rand() & kBubbleSpread);
    const std::vector<int> lines = remarkLines(m_context.game(), m_type, m_portraitPlayer[m_speaker]);
    m_bubbleText = m_context.label(static_cast<rules::Label>(lines[rand() % lines.size()]));
    m_context.playSound(rules::Sound::MorphText);
}

void EndGameLeaderScreen::drawBubble(int now)
{
    if (now >= m_nextBubble)
        newBubble(now);
    if (m_speaker < 0 || now < m_bubbleStart)
        return;
    float opacity = 1;
    bool withText = true;
    engine::Colour ink = interface::kBlack;
    if (now > m_bubbleStart + kBubbleShown) {
        if (now >= m_bubbleStart + kBubbleShown + kBubbleFade)
            return;
        // Runs from 0 to 1 over the fade. The text has no opacity of its own, so its colour grows
        // lighter instead, and it is dropped at the halfway point. After 256 of the 1024
        // milliseconds, t is 0.25, the opacity 0.75 and the ink 58, 56, 49.
        const float t = static_cast<float>(now - m_bubbleStart - kBubbleShown) / kBubbleFade;
        opacity = 1 - t;
        withText = t < 0.5F;
        ink = engine::Colour::raw(
            zdraw::pack555(static_cast<int>(233 * t), static_cast<int>(224 * t), static_cast<int>(198 * t)));
    }
    const engine::Sprite& bubble = m_context.art().picture(kBubbleFile);
    const std::array<Point, kPositions>& places = isDefeat(m_type) ? kDefeatPlaces : kVictoryPlaces;
    const Point corner = origin() + places[m_speaker];
    // Centred on the portrait's top-left corner, but never above the window's edge, which the high
    // places could otherwise cause.
    const Point at{corner.x - bubble.width() / 2, std::max(0, corner.y - bubble.height() / 2)};
    if (opacity < 1)
        bubble.drawTranslucent(canvas(), at, opacity);
    else
        bubble.draw(canvas(), at);
    if (!withText)
        return;
    canvas().setFonts(m_context.fonts().getFont(14));
    canvas().setTextColours(ink);
    canvas().drawParagraph(m_bubbleText, at + Point{kBubbleMargin, kBubbleMargin}, bubble.width() - 2 * kBubbleMargin);
}

void EndGameLeaderScreen::draw()
{
    const rules::GameState& game = m_context.game();
    interface::InterfaceArt& art = m_context.art();
    const Point at = origin();
    canvas().clear(interface::kBlack);
    art.picture(backgroundFile(m_type)).drawSolid(canvas(), at);
    const std::array<Point, kPositions>& places = isDefeat(m_type) ? kDefeatPlaces : kVictoryPlaces;
    for (int position = 0; position < kPositions; ++position) {
        const int player = m_portraitPlayer[position];
        if (player == -1)
            continue;
        if (!m_portraitFiles[position].empty())
            art.picture(m_portraitFiles[position]).draw(canvas(), at + places[position]);
        // After a cultural victory the winner's picture is laid over the portrait of each living
        // rival.
        if (m_type == Type::Cultural && position > 0 && game.leader(player).isAlive() && !m_lovedFile.empty())
            art.picture(m_lovedFile).draw(canvas(), at + places[position]);
    }
    // Drawn after the portraits so that the bubble lies on top of them. This call may also choose
    // a new speaker and play a sound.
    drawBubble(PacedLoop::now());
    art.closeButtonStates[m_closeHover ? 1 : 0].draw(canvas(), closeButton().topLeft());
}

void EndGameLeaderScreen::onMouseMove(Point at)
{
    const bool over = pointInRect(closeButton(), at);
    // Redraws only when the pointer enters or leaves the button, not on each movement.
    if (std::exchange(m_closeHover, over) != over)
        redraw();
}

void EndGameLeaderScreen::onLeftButtonDown(Point at)
{
    if (pointInRect(closeButton(), at)) {
        m_context.playSound(rules::Sound::Cancel);
        m_done = true;
    }
}

bool EndGameLeaderScreen::onCommandKey(char /*character*/, engine::KeyCode key)
{
    // Makes the next bubble due at once, so the following draw replaces the current one.
    if (key == Key::Enter)
        m_nextBubble = PacedLoop::now();
    else if (key == Key::Escape) {
        m_context.playSound(rules::Sound::Cancel);
        m_done = true;
    }
    return true;
}

} // namespace screens
