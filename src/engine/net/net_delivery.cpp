/*
 * Carries a session's messages to and from its transport. Sending polls first, picks the receivers
 * and goes through transmit, which may queue a local copy, numbers the message if asked, and
 * either hands it over once or, when it is guaranteed, waits in deliver for the acknowledgements.
 * Arrivals pass through receive, onArrival and onMessage, which filters out strangers and
 * duplicates before it acts on a message. The two directions meet in m_awaited: deliver fills it,
 * and acknowledgements received during the wait empty it.
 */
#include "engine/net/net_session.h"
#include "platform/backend.h"

#include <algorithm>

// How a session sends and receives.
namespace engine {
namespace {

// How long a guaranteed message is resent before the user is asked, and also the longest pause
// between two resends.
constexpr Milliseconds kPatience = 20'000;
constexpr Milliseconds kShortestRetry = 10;
/// Added to each reply time, so that a reply which is a little late is not taken for lost.
constexpr Milliseconds kReplyMargin = 20;
constexpr std::size_t kRememberedSequences = 1024;
constexpr std::string_view kTroubleCaption = "Message from the Net Underworld";

enum class TimeoutChoice { Retry, Close, Leave };

std::int64_t now()
{
    return platform::backend().milliseconds();
}

} // namespace

// Gives 0 on failure, otherwise the session's latest sequence number, which an unnumbered message
// leaves as it was.
std::uint32_t NetSession::send(base::ByteSpan data, PlayerId to, MessageType type, SendFlags flags)
{
    poll();
    if (!isOpen() || data.size() > m_options.largestMessage)
        return 0;
    std::vector<PlayerId> receivers;
    for (const PlayerRecord& player : m_players) {
        if (to == kAllPlayers || to == player.id)
            receivers.push_back(player.id);
    }
    return transmit({type, 0, {data.begin(), data.end()}}, to, receivers, flags);
}

std::uint32_t NetSession::sendToGroup(base::ByteSpan data, PlayerId group, MessageType type, SendFlags flags)
{
    poll();
    if (!isOpen() || data.size() > m_options.largestGroupMessage)
        return 0;
    if (m_options.queuesLocally)
        flags.set(SendFlag::AlsoLocal);
    return transmit({type, 0, {data.begin(), data.end()}}, group, m_transport->groupMembers(group), flags);
}

std::uint32_t NetSession::transmit(NetMessage message, PlayerId to, const std::vector<PlayerId>& receivers,
                                   SendFlags flags)
{
    message.sender = m_localId;
    if (message.isForTheGame() && flags.has(SendFlag::AlsoLocal) && (to == m_localId || to == kAllPlayers)) {
        // The local copy is queued before a number is given, so it carries 0 and does not pass
        // through the transport.
        m_gameMessages.push_back(message);
        if (to == m_localId || m_players.size() < 2)
            return m_sequence;
    }

    const bool numbered = flags.has(SendFlag::Numbered);
    message.sequence = numbered ? ++m_sequence : 0;
    message.isGuaranteed = numbered && m_options.guaranteesSending;
    const bool sent =
        message.isGuaranteed ? deliver(message, to, receivers) : m_transport->send(to, message.encode(), numbered);
    // The entry goes whatever the outcome, so a late acknowledgement finds nothing to update.
    m_awaited.erase(message.sequence);
    return sent ? m_sequence : 0;
}

bool NetSession::deliver(const NetMessage& message, PlayerId to, const std::vector<PlayerId>& receivers)
{
    for (const PlayerId id : receivers) {
        PlayerRecord* const player = id == m_localId ? nullptr : findPlayer(id);
        // Only players flagged as acknowledging are waited for, except that a player table must be
        // confirmed by all its other known receivers.
        if (player && (player->flags.has(PlayerFlag::Acknowledges) || message.type == MessageType::PlayerTable)) {
            ++player->guaranteedCount;
            m_awaited[message.sequence].push_back({id, std::max(player->averageReplyTime, kShortestRetry), now()});
        }
    }

    const base::Bytes bytes = message.encode();
    do {
        // Each round sends to the whole audience again; a receiver that has the message already
        // acknowledges it once more and discards the copy.
        if (!m_transport->send(to, bytes, true) || !awaitAcknowledgements(message.sequence, bytes))
            return false;
        if (m_awaited[message.sequence].empty())
            return true;
    } while (keepsTrying(message.sequence, to));
    return false;
}

/// Until all have come or its patience is at an end. False when sending has become impossible.
bool NetSession::awaitAcknowledgements(std::uint32_t sequence, base::ByteSpan bytes)
{
    for (const std::int64_t end = now() + kPatience; !m_awaited[sequence].empty() && now() < end;) {
        // Sleeps no longer than the shortest retry interval, so that resends stay on time. The
        // loop's condition ensures that the list is not empty, as min requires.
        receive(std::ranges::min(m_awaited[sequence], {}, &Awaited::retryInterval).retryInterval);
        if (!isOpen())
            return false;
        // Players who have left can no longer answer, and keepsTrying relies on finding everyone
        // who is still listed.
        std::erase_if(m_awaited[sequence], [&](const Awaited& awaited) { return !findPlayer(awaited.player); });
        for (Awaited& awaited : m_awaited[sequence]) {
            if (now() - awaited.lastSent < awaited.retryInterval)
                continue;
            // Each pause is half as long again as the last: 10, 15, 22, 33 ms and so on, up to
            // kPatience.
            awaited.retryInterval = std::min(awaited.retryInterval * 3 / 2, kPatience);
            awaited.lastSent = now();
            if (!m_transport->send(awaited.player, bytes, true)) {
                platform::backend().messageBox(kTroubleCaption, "Oh no!! Send failed!");
                return false;
            }
        }
    }
    return true;
}

bool NetSession::keepsTrying(std::uint32_t sequence, PlayerId to)
{
    std::string names;
    for (const Awaited& awaited : m_awaited[sequence])
        names += (names.empty() ? "" : ", ") + findPlayer(awaited.player)->name;
    // The number of the answer is taken as the choice, so 0 tries again, 1 closes and 2 leaves;
    // the order of TimeoutChoice must match the dialog's.
    const TimeoutChoice choice{ask("NET_SENDTIMEDOUT", names + '.')};
    if (choice == TimeoutChoice::Close)
        close();
    else if (choice == TimeoutChoice::Leave)
        m_hasLeft = true;
    else
        return isOpen();

    if (to == kAllPlayers)
        platform::backend().messageBox(kTroubleCaption, "Oh no!! Send failed after many tries!");
    return false;
}

bool NetSession::isAwaited(PlayerId player) const
{
    return std::ranges::any_of(
        m_awaited, [&](const auto& send) { return std::ranges::count(send.second, player, &Awaited::player) > 0; });
}

std::optional<NetMessage> NetSession::takeGameMessage()
{
    if (m_gameMessages.empty())
        return std::nullopt;
    NetMessage oldest = std::move(m_gameMessages.front());
    m_gameMessages.pop_front();
    return oldest;
}

void NetSession::receive(Milliseconds wait)
{
    while (isOpen()) {
        // Only the first call waits; the later ones take what has already come.
        const std::optional<Arrival> arrival = m_transport->receive(std::exchange(wait, 0));
        if (!arrival)
            return;
        onArrival(*arrival);
    }
}

void NetSession::onArrival(const Arrival& arrival)
{
    const auto flags = PlayerFlags::fromBits(arrival.data.empty() ? 0 : arrival.data.front());
    PlayerRecord* const player = findPlayer(arrival.player);
    switch (arrival.kind) {
    case Arrival::Kind::Message:
        if (std::optional<NetMessage> message = NetMessage::decode(arrival.data)) {
            // The encoded bytes name no sender, so it is taken from the transport.
            message->sender = arrival.player;
            onMessage(std::move(*message));
        }
        break;
    case Arrival::Kind::PlayerCreated:
        // Only the host enters newcomers here; the others learn of them from its player table. The
        // Host flag is taken off, so that a newcomer cannot claim the role.
        if (isHost())
            addPlayer(m_transport->playerName(arrival.player), arrival.player, flags.without(PlayerFlag::Host));
        break;
    case Arrival::Kind::PlayerDestroyed: dropPlayer(arrival.player, true); break;
    case Arrival::Kind::PlayerDataChanged:
        if (player)
            player->flags = flags;
        break;
    case Arrival::Kind::PlayerRenamed:
        onPlayerNameChanged(m_transport->playerName(arrival.player), arrival.player);
        break;
    case Arrival::Kind::SessionLost:
        onSessionLost();
        close();
        break;
    }
}

void NetSession::onAcknowledgement(PlayerRecord& player, std::uint32_t sequence)
{
    const auto send = m_awaited.find(sequence);
    if (send == m_awaited.end())
        return;
    if (const auto awaited = std::ranges::find(send->second, player.id, &Awaited::player);
        awaited != send->second.end()) {
        const auto replyTime = static_cast<Milliseconds>(now() - awaited->lastSent);
        // The mean of the old average and the new time with its margin: an average of 100 and a
        // reply after 60 give (100 + 60 + 20) / 2 = 90.
        player.averageReplyTime = (player.averageReplyTime + replyTime + kReplyMargin) / 2;
        send->second.erase(awaited);
    }
}

/// The host drops whom it will; the next in line only the host.
bool NetSession::mayDrop(PlayerId sender, PlayerId dropped) const
{
    // The order of the player list matters, as its second entry is the next in line.
    const bool isNextInLine = m_players.size() > 1 && m_players[1].id == sender;
    return sender == m_hostId || (dropped == m_hostId && isNextInLine);
}

void NetSession::onMessage(NetMessage message)
{
    // Strangers are not heard; but the host is, by a newcomer who has no table yet.
    PlayerRecord* const sender = findPlayer(message.sender);
    if ((!sender && message.sender != m_hostId) ||
        message.data.size() > std::max(m_options.largestMessage, m_options.largestGroupMessage))
        return;
    if (sender)
        sender->lastHeard = now();
    // Handled before the steps below, so that an acknowledgement is never acknowledged itself.
    if (message.type == MessageType::Acknowledgement) {
        if (sender)
            onAcknowledgement(*sender, message.sequence);
        return;
    }

    // Answered before the check for duplicates: a repeat may mean that the first answer was lost,
    // and without another the sender would go on resending.
    if (message.isGuaranteed)
        m_transport->send(message.sender, NetMessage{MessageType::Acknowledgement, message.sequence}.encode(), false);
    std::set<std::uint32_t>& seen = m_seen[message.sender];
    if (message.sequence != 0 && !seen.insert(message.sequence).second)
        return;
    // Forgets the lowest number, which bounds what is kept for each sender.
    if (seen.size() > kRememberedSequences)
        seen.erase(seen.begin());

    if (message.isForTheGame()) {
        m_gameMessages.push_back(std::move(message));
    } else if (message.type == MessageType::PlayerTable && message.sender == m_hostId) {
        // A table that does not decode counts as empty. Players that it lacks are not removed.
        for (const PlayerRecord& player : decodePlayerTable(message.data).value_or(std::vector<PlayerRecord>{}))
            addPlayer(player.name, player.id, player.flags);
    } else if (message.type == MessageType::DropNotice && message.data.size() == sizeof(PlayerId)) {
        const PlayerId dropped = base::ByteReader(message.data).read<PlayerId>();
        if (mayDrop(message.sender, dropped))
            dropPlayer(dropped, true);
    } else if (message.type == MessageType::VoiceData && sender) {
        // Relies on an entry for each listed player, because at throws where there is none.
        m_voices.at(message.sender).submit(message.data);
    }
}

} // namespace engine
