/*
 * Runs three network sessions against each other in one process and checks delivery, silence and
 * the refusal of bad input. A peer is the transport of the session that it owns: sending puts
 * copies straight into the inboxes of the others, and receiving takes from its own. Time is the
 * test backend's clock, which moves when a peer waits on an empty inbox or when a test advances
 * it. Peer 1, at index 0, is the host.
 */
#include "base/random.h"
#include "engine/net/net_session.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

constexpr MessageType kMove{1};

/// Three peers in one process, over wires that lose, repeat and reorder.
class Network : public EngineTest {
protected:
    struct Peer final : Transport {
        Peer(Network& owner, PlayerId own) : network(owner), id(own), session(owner.engine) {}

        // Reports success even for a lost message, so the session must notice the loss by itself.
        // Being cut off blocks only what this peer sends; it still receives.
        bool send(PlayerId to, base::ByteSpan message, bool) override
        {
            for (Peer& peer : network.peers) {
                const bool addressed = !isCutOff && peer.id != id && (to == kAllPlayers || to == peer.id);
                // No copy is a loss, one a plain delivery and two a repeat. The random place in
                // the inbox, from its front to its end, does the reordering.
                for (int copies = addressed ? network.luck() % 3 : 0; copies > 0; --copies) {
                    const auto place = peer.inbox.begin() + network.luck() % (std::ssize(peer.inbox) + 1);
                    peer.inbox.insert(place, {Arrival::Kind::Message, id, {message.begin(), message.end()}});
                }
            }
            return true;
        }

        /// While one waits, the others get their turn.
        std::optional<Arrival> receive(Milliseconds wait) override
        {
            for (Peer& peer : network.peers) {
                // Only a call that waits runs the others. A poll with no wait goes straight to the
                // inbox, which keeps peers from running one another without end.
                if (wait > 0 && peer.id != id)
                    peer.session.processIncoming();
            }
            if (inbox.empty()) {
                // Nothing has come, so the wait is spent on the test clock, and timeouts pass
                // without a real delay.
                network.driver.backend().advanceClock(wait * platform::kMillisecond);
                return std::nullopt;
            }
            const Arrival first = inbox.front();
            inbox.pop_front();
            return first;
        }

        std::vector<PlayerId> groupMembers(PlayerId) override { return {}; }
        std::string playerName(PlayerId player) override { return "Player " + std::to_string(player); }
        void close() override {}

        Network& network;
        PlayerId id;
        bool isCutOff = false;
        std::deque<Arrival> inbox;
        NetSession session;
    };

    Network() : EngineTest(StartStep::All)
    {
        for (const PlayerId id : {1, 2, 3})
            peers.emplace_back(*this, id);
        // The host opens last, when the others are ready for what it sends them.
        for (const int index : {2, 1, 0})
            peers[index].session.open(peers[index], peers[index].id, 1, {});
        host().addPlayer("Host", 1, {PlayerFlag::Host, PlayerFlag::Acknowledges});
        for (const PlayerId id : {2, 3})
            peers[0].inbox.push_back({Arrival::Kind::PlayerCreated, id, {2}});
        host().processIncoming();
    }
    // This body runs before the members are destroyed, so the driver has stopped while the peers
    // still exist.
    ~Network() override { driver.stop(); }

    NetSession& host() { return peers[0].session; }

    base::Rand luck;
    // Adding at the end of a deque does not move its elements, so references to earlier peers stay
    // valid.
    std::deque<Peer> peers;
};

TEST_F(Network, GuaranteedMessagesArriveOnceAndInOrder)
{
    ASSERT_EQ(peers[2].session.players().size(), 3);
    // AlsoLocal gives the sender its own copy, so the loop below can expect the same twenty moves
    // from all three peers.
    for (std::uint8_t move = 0; move < 20; ++move)
        ASSERT_NE(peers[1].session.send({&move, 1}, kAllPlayers, kMove, {SendFlag::Numbered, SendFlag::AlsoLocal}), 0);
    for (Peer& peer : peers) {
        peer.session.processIncoming();
        for (std::uint8_t move = 0; move < 20; ++move)
            EXPECT_EQ(peer.session.takeGameMessage().value().data, base::Bytes{move});
        EXPECT_FALSE(peer.session.takeGameMessage());
    }
}

TEST_F(Network, NobodyIsAwaitedWhoDoesNotAcknowledge)
{
    peers[1].inbox.push_back({Arrival::Kind::PlayerDataChanged, 3, {0}});
    peers[1].session.processIncoming();
    peers[2].isCutOff = true;
    const std::int64_t before = driver.backend().milliseconds();
    const std::uint8_t move = 7;
    EXPECT_NE(peers[1].session.send({&move, 1}, 3, kMove, SendFlag::Numbered), 0);
    // An unchanged clock shows that the send spent no time waiting for player 3, who is cut off.
    EXPECT_EQ(driver.backend().milliseconds(), before);
    EXPECT_FALSE(peers[1].session.isAwaited(3));
}

TEST_F(Network, TheHostIsAskedAboutASilentPlayer)
{
    peers[2].isCutOff = true;
    driver.run([&] {
        while (host().players().size() == 3) {
            driver.backend().advanceClock(platform::kSecond);
            peers[1].session.processIncoming();
            // Player 2 keeps talking to the host, so only player 3 falls silent.
            peers[1].session.send({}, 1, MessageType::KeepAlive);
            engine.messages().pumpOneMessage();
        }
    });
    driver.waitFor("NET_OKTODROPCLIENT");
    EXPECT_EQ(engine.substitutions().textSlot(0).text, "Player 3");
    driver.press(Key::Up);
    driver.press(Key::Enter);
    EXPECT_TRUE(driver.isFinished());
    EXPECT_EQ(peers[1].session.players().size(), 2);
}

TEST_F(Network, MalformedMessagesAndForeignTablesAreRefused)
{
    const base::Bytes table = encodePlayerTable(std::vector<PlayerRecord>{{9, "Intruder"}});
    base::Bytes overcounted = table;
    overcounted[0] = 200;
    base::Bytes unterminated = table;
    // Fills the 32 bytes from offset 8, so that no terminator is left in the name.
    std::fill_n(unterminated.begin() + 8, 32, 'x');
    const auto playersAfter = [&](PlayerId from, const base::Bytes& bytes) {
        peers[1].inbox.push_back({Arrival::Kind::Message, from, bytes});
        peers[1].session.processIncoming();
        return peers[1].session.players().size();
    };
    const auto asTable = [](const base::Bytes& data) { return NetMessage{MessageType::PlayerTable, 0, data}.encode(); };

    EXPECT_EQ(playersAfter(1, {0x10, 0, 0}), 3);
    EXPECT_EQ(playersAfter(1, asTable(overcounted)), 3);
    EXPECT_EQ(playersAfter(1, asTable(unterminated)), 3);
    // This table is well formed but comes from player 3, who is not the host. The same bytes from
    // player 1 are accepted next and raise the count to 4.
    EXPECT_EQ(playersAfter(3, asTable(table)), 3);
    EXPECT_EQ(playersAfter(1, asTable(table)), 4);

    // Only the host, or the next in line about the host, may drop a player.
    const auto dropNotice = [](PlayerId dropped) {
        base::ByteWriter data;
        data.write(dropped);
        return NetMessage{MessageType::DropNotice, 0, data.take()}.encode();
    };
    EXPECT_EQ(playersAfter(3, dropNotice(1)), 4);
    EXPECT_EQ(playersAfter(3, dropNotice(9)), 4);
    EXPECT_EQ(playersAfter(1, dropNotice(9)), 3);

    for (PlayerId id = 20; id < 40; ++id)
        peers[1].session.addPlayer("Guest", id, {});
    EXPECT_EQ(peers[1].session.players().size(), kMostPlayers);
}

} // namespace
} // namespace engine
