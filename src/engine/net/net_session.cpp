/*
 * Keeps the player table of an open session, passes on the host's role, asks about players who
 * have gone silent and streams recorded voice. While the session is open, the message pump drives
 * it through hooks that `open` sets: one handles arrivals and then polls, one sends voice, one
 * toggles the statistics. Questions and guaranteed sends handle messages while they wait, so the
 * table can change in the middle of a method; what is needed afterwards is copied or looked up
 * again. `close` clears the table, queues and voices, so that `open` can start anew.
 */
#include "engine/net/net_session.h"

#include "base/scoped_value.h"
#include "engine/engine.h"
#include "engine/net/net_statistics.h"
#include "engine/popups/popup.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Milliseconds kPollInterval = 2000;
// Indexed by the item chosen in the tolerance question, so the order must match that popup's
// items: item 1 gives 10 seconds.
constexpr std::array<Milliseconds, 4> kTolerances{5000, 10'000, 20'000, 30'000};

// The values double as the popup's item numbers, 0 to 2; reordering them changes what an answer
// means.
enum class DropChoice { Drop, Keep, AdjustTolerance };

/// Recording stops above the first level, and goes on again at the second.
constexpr int kFullRecorder = 100;
constexpr int kDrainedRecorder = 49;

} // namespace

NetSession::NetSession(Engine& engine) : m_engine(engine), m_statistics(std::make_unique<NetStatistics>(engine, *this))
{}

NetSession::~NetSession()
{
    close();
}

void NetSession::open(Transport& transport, PlayerId localId, PlayerId hostId, const Options& options)
{
    close();
    m_transport = &transport;
    m_options = options;
    m_localId = localId;
    m_hostId = hostId;
    m_hasLeft = false;
    // Counting from now puts the first keep-alive one full interval after opening.
    m_lastKeepAlive = platform::backend().milliseconds();

    m_engine.shared<CurrentSession>().session = this;
    PumpHooks& hooks = m_engine.messages().hooks();
    hooks.sendNetwork = [this] { pumpVoice(); };
    hooks.keepNetwork = [this] {
        processIncoming();
        poll();
    };
    hooks.toggleNetworkStatistics = [this] { m_statistics->toggle(); };
}

void NetSession::close()
{
    if (!isOpen())
        return;
    // Another session may have been opened since and put its own hooks there; those must stay.
    if (NetSession*& current = m_engine.shared<CurrentSession>().session; current == this) {
        current = nullptr;
        PumpHooks& hooks = m_engine.messages().hooks();
        hooks.sendNetwork = hooks.keepNetwork = hooks.toggleNetworkStatistics = nullptr;
    }
    if (m_options.recorder)
        m_options.recorder->stop();
    // The pointer is cleared first, so `isOpen` is already false while the transport closes.
    std::exchange(m_transport, nullptr)->close();

    m_statistics->hide();
    m_localId = m_hostId = m_voiceTarget = 0;
    m_tolerance = kDefaultTolerance;
    m_sequence = 1;
    m_talking = m_voicePaused = false;
    m_players.clear();
    m_awaited.clear();
    m_seen.clear();
    m_gameMessages.clear();
    m_voices.clear();
}

PlayerRecord* NetSession::findPlayer(PlayerId id)
{
    const auto found = std::ranges::find(m_players, id, &PlayerRecord::id);
    return found == m_players.end() ? nullptr : &*found;
}

void NetSession::addPlayer(std::string_view name, PlayerId id, PlayerFlags flags)
{
    if (!isOpen() || id == kAllPlayers || findPlayer(id) || m_players.size() == kMostPlayers)
        return;
    // The name is passed on from this copy, since the broadcast below may handle messages that
    // change the table.
    const PlayerRecord player{id, std::string(name), flags};
    m_players.push_back(player);
    if (flags.has(PlayerFlag::Host))
        m_hostId = id;
    m_voices.try_emplace(id, m_engine).first->second.start(kVoiceFormat);
    if (isHost())
        broadcastPlayers();
    onPlayerAdded(player.name, id);
}

void NetSession::broadcastPlayers()
{
    send(encodePlayerTable(m_players), kAllPlayers, MessageType::PlayerTable, SendFlag::Numbered);
}

int NetSession::ask(std::string_view key, std::string_view names, int initialItem)
{
    m_engine.substitutions().setSubstitutionText(0, names);
    Popup popup(m_engine);
    popup.load(key, {.file = "zindle.txt", .initialItem = initialItem});
    return popup.run();
}

bool NetSession::confirmDrop(const std::string& name)
{
    const DropChoice choice{
        ask(isHost() ? "NET_OKTODROPCLIENT" : "NET_OKTODROPHOST", name, static_cast<int>(DropChoice::Keep))};
    if (choice != DropChoice::AdjustTolerance)
        return choice != DropChoice::Keep;
    // An answer outside the table leaves the tolerance as it was. Either way the player stays.
    if (const int index = ask("NET_ADJUSTTOLERANCE", name); index >= 0 && index < std::ssize(kTolerances))
        m_tolerance = kTolerances[index];
    return false;
}

bool NetSession::dropPlayer(PlayerId id, bool confirmed)
{
    if (!findPlayer(id))
        return false;
    const std::string name = findPlayer(id)->name;
    // The question pumps messages, during which the player may go of themselves.
    if ((!confirmed && !confirmDrop(name)) || !findPlayer(id))
        return false;

    std::erase_if(m_players, [&](const PlayerRecord& player) { return player.id == id; });
    if (id == m_hostId && !m_players.empty()) {
        // The first player left inherits the role. With 5, 7 and 9 in the table and 5 the host,
        // dropping 5 makes 7 the host on every machine whose table has the same order.
        m_previousHost = std::exchange(m_hostId, m_players.front().id);
        m_players.front().flags.set(PlayerFlag::Host);
        onHostChanged();
    }
    onPlayerDropped(name, id);
    m_voices.erase(id);
    m_seen.erase(id);
    // A confirmed drop was decided elsewhere, so announcing it again would only echo it.
    if (!confirmed) {
        base::ByteWriter notice;
        notice.write(id);
        send(notice.data(), kAllPlayers, MessageType::DropNotice, SendFlag::Numbered);
    }
    return true;
}

void NetSession::poll()
{
    const std::int64_t now = platform::backend().milliseconds();
    // `m_polling` stops a second round from starting inside the first, as the question about a
    // silent player pumps messages and so comes back here. The interval is inclusive: 1999 ms
    // after the last keep-alive is too soon, 2000 is enough.
    if (!isOpen() || m_polling || now - m_lastKeepAlive < kPollInterval)
        return;
    const base::ScopedValue polling(m_polling, true);
    m_lastKeepAlive = now;
    send({}, kAllPlayers, MessageType::KeepAlive);
    if (m_options.detectsDrops)
        watchForSilence();
}

/// The host watches everybody, and the next in line watches the host. The others only start their clocks anew.
void NetSession::watchForSilence()
{
    const auto isSilent = [&](PlayerId id) {
        // Looked up in the live table, so a player who left during an earlier question is not
        // silent. Neither is one without a `lastHeard`.
        const PlayerRecord* player = findPlayer(id);
        return player && id != m_localId && player->lastHeard &&
               platform::backend().milliseconds() - *player->lastHeard > m_tolerance;
    };
    const auto forgive = [&](PlayerId id) {
        if (PlayerRecord* player = findPlayer(id))
            player->lastHeard = platform::backend().milliseconds();
    };
    if (m_players.size() < 2)
        return;

    // A copy, because `dropPlayer` erases from the table while the loop runs.
    const std::vector<PlayerRecord> players = m_players;
    const bool isNextInLine = players[1].id == m_localId;
    if (isHost() || isNextInLine) {
        for (const PlayerRecord& player : players) {
            // `isHost` is asked anew for each player: once the next in line has dropped the host,
            // it is host itself and goes on to check the rest in the same pass. A player who is
            // kept gets a fresh clock, or the question would return at the next poll.
            if ((isHost() || player.id == m_hostId) && isSilent(player.id) && !dropPlayer(player.id, false))
                forgive(player.id);
        }
    } else if (isSilent(players[0].id) && isSilent(players[1].id)) {
        forgive(players[0].id);
        forgive(players[1].id);
    }
}

Status NetSession::startTalking(PlayerId target, bool guaranteed)
{
    if (!isOpen())
        return Status::NotInitialised;
    if (m_talking || m_voicePaused)
        return Status::Ok;
    m_voiceGuaranteed = guaranteed;
    m_voiceTarget = target;
    m_talking = true;
    if (m_options.recorder)
        m_options.recorder->start();
    return Status::Ok;
}

Status NetSession::stopVoice()
{
    if (!isOpen())
        return Status::NotInitialised;
    // The exchange makes a second stop harmless: no further end of voice is sent.
    if (std::exchange(m_talking, false)) {
        if (m_options.recorder)
            m_options.recorder->stop();
        send({}, m_voiceTarget, MessageType::EndOfVoice, m_voiceGuaranteed ? SendFlag::Numbered : SendFlags{});
    }
    return Status::Ok;
}

void NetSession::pumpVoice()
{
    VoiceRecorder* const recorder = m_options.recorder;
    if (!isOpen() || !recorder)
        return;
    // One step per call: resume, pause or send one buffer. At level 101 recording stops, but later
    // calls go on sending, so 52 of them bring it down to 49 and the next one resumes. Between the
    // two levels nothing switches, which keeps the recorder from flickering on and off.
    if (m_voicePaused && recorder->fillLevel() <= kDrainedRecorder) {
        m_voicePaused = false;
        if (m_talking)
            recorder->start();
    } else if (!m_voicePaused && recorder->fillLevel() > kFullRecorder) {
        m_voicePaused = true;
        recorder->stop();
    } else if (const base::Bytes buffer = recorder->takeBuffer(); !buffer.empty()) {
        send(buffer, m_voiceTarget, MessageType::VoiceData);
    }
}

bool NetSession::takeKey(Key key, bool down)
{
    // Unset talk keys are `Key::None` too, so without the first test that key would match them.
    if (key == Key::None || (key != m_options.talkKey && key != m_options.guaranteedTalkKey))
        return false;
    if (down)
        startTalking(m_options.talkTarget, key == m_options.guaranteedTalkKey);
    else
        stopVoice();
    return true;
}

} // namespace engine
