#pragma once

#include "engine/media/voice_sound.h"
#include "engine/messages/key_code.h"
#include "engine/net/net_message.h"

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace engine {

class NetSession;
class NetStatistics;

/// The session that the pumps and the keys attend to: `engine.shared<CurrentSession>()`.
struct CurrentSession {
    NetSession* session = nullptr;
};

enum class SendFlag {
    /// And so guaranteed, unless that is off for the session.
    Numbered = 0x1,
    /// A message of the game also reaches the local player.
    AlsoLocal = 0x4,
};
using SendFlags = base::Flags<SendFlag>;

inline constexpr sound::PcmFormat kVoiceFormat{8000, 1};

/// A table of players with a host, messages that are sure to arrive, a watch for players who fall silent, and
/// push-to-talk. The game itself opens none.
class NetSession {
public:
    struct Options {
        std::size_t largestMessage = 65536;
        std::size_t largestGroupMessage = 65536;
        bool detectsDrops = true;
        bool guaranteesSending = true;
        /// Game messages to a group always count as `AlsoLocal`.
        bool queuesLocally = false;

        VoiceRecorder* recorder = nullptr;
        Key talkKey = Key::None;
        Key guaranteedTalkKey = Key::None;
        PlayerId talkTarget = kAllPlayers;
    };

    static constexpr Milliseconds kDefaultTolerance = 20'000;

    explicit NetSession(Engine& engine);
    virtual ~NetSession();

    /// Makes this the current session. Its table is empty until the host adds players, itself first.
    void open(Transport& transport, PlayerId localId, PlayerId hostId, const Options& options);
    void close();
    bool isOpen() const { return m_transport != nullptr; }

    PlayerId localId() const { return m_localId; }
    PlayerId hostId() const { return m_hostId; }
    const std::vector<PlayerRecord>& players() const { return m_players; }
    bool isAwaited(PlayerId player) const;

    /// Does nothing for a player who is there already, or for one too many.
    void addPlayer(std::string_view name, PlayerId id, PlayerFlags flags);
    /// Unless it is confirmed, the local player is asked first and the others are told.
    bool dropPlayer(PlayerId id, bool confirmed);
    void broadcastPlayers();

    /// The sequence counter, or 0 on failure. A guaranteed send returns when all have acknowledged it.
    std::uint32_t send(base::ByteSpan data, PlayerId to, MessageType type, SendFlags flags = {});
    std::uint32_t sendToGroup(base::ByteSpan data, PlayerId group, MessageType type, SendFlags flags = {});
    /// The oldest message of the game that has arrived. Each numbered one comes once.
    std::optional<NetMessage> takeGameMessage();

    // The pumps call these.

    void poll();
    void processIncoming() { receive(0); }
    void pumpVoice();

    /// `NotInitialised` while the session is closed.
    Status startVoice(PlayerId target) { return startTalking(target, false); }
    Status startVoiceGuaranteed(PlayerId target) { return startTalking(target, true); }
    Status stopVoice();
    /// True for the keys of push-to-talk.
    bool takeKey(Key key, bool down);

protected:
    virtual void onPlayerAdded(const std::string& /*name*/, PlayerId) {}
    virtual void onPlayerDropped(const std::string& /*name*/, PlayerId) {}
    virtual void onPlayerNameChanged(const std::string& /*name*/, PlayerId) {}
    virtual void onSessionLost() {}
    virtual void onHostChanged() {}

private:
    struct Awaited {
        PlayerId player;
        Milliseconds retryInterval;
        std::int64_t lastSent;
    };

    PlayerRecord* findPlayer(PlayerId id);
    bool isHost() const { return m_localId == m_hostId; }
    int ask(std::string_view key, std::string_view names, int initialItem = -1);
    bool confirmDrop(const std::string& name);
    void watchForSilence();

    std::uint32_t transmit(NetMessage message, PlayerId to, const std::vector<PlayerId>& receivers, SendFlags flags);
    bool deliver(const NetMessage& message, PlayerId to, const std::vector<PlayerId>& receivers);
    bool awaitAcknowledgements(std::uint32_t sequence, base::ByteSpan bytes);
    bool keepsTrying(std::uint32_t sequence, PlayerId to);

    void receive(Milliseconds wait);
    void onArrival(const Arrival& arrival);
    void onMessage(NetMessage message);
    void onAcknowledgement(PlayerRecord& player, std::uint32_t sequence);
    bool mayDrop(PlayerId sender, PlayerId dropped) const;

    Status startTalking(PlayerId target, bool guaranteed);

    Engine& m_engine;
    Transport* m_transport = nullptr;
    Options m_options;
    PlayerId m_localId = 0;
    PlayerId m_hostId = 0;
    PlayerId m_previousHost = 0;
    /// The player chose to leave when a message could not be delivered.
    bool m_hasLeft = false;
    std::vector<PlayerRecord> m_players;

    std::uint32_t m_sequence = 1;
    /// By sequence number. Handling what arrives during one guaranteed send may start another.
    std::map<std::uint32_t, std::vector<Awaited>> m_awaited;
    /// The latest sequence numbers of each sender.
    std::map<PlayerId, std::set<std::uint32_t>> m_seen;
    std::deque<NetMessage> m_gameMessages;

    bool m_polling = false;
    std::int64_t m_lastKeepAlive = 0;
    Milliseconds m_tolerance = kDefaultTolerance;

    std::map<PlayerId, VoiceSound> m_voices;
    PlayerId m_voiceTarget = kAllPlayers;
    bool m_talking = false;
    bool m_voicePaused = false;
    bool m_voiceGuaranteed = false;

    std::unique_ptr<NetStatistics> m_statistics;
};

} // namespace engine
