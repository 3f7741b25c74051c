// How the connections of both ports, and the answers that they hold, make way for newcomers.

#include "server/Pool.h"
#include "server/http/AnswerMemory.h"

#include <gmock/gmock.h>

#include <map>

namespace server {
namespace {

// Enough of a member for the pool to rank and displace. Making way only clears the flag, so a test
// can see afterwards who had to go.
struct Member {
    Standing standing() const { return held; }
    bool isOpen() const { return open; }
    void makeWay() { open = false; }

    Standing held;
    bool open = true;
};

// Within one `Yield` the number ranks the members, and the lower goes first: UNPROVEN before IDLE,
// SEATED before PROVEN.
constexpr Standing UNPROVEN{Yield::Freely, 0};
constexpr Standing IDLE{Yield::Freely, 1};
constexpr Standing SEATED{Yield::ToSmaller, 0};
constexpr Standing PROVEN{Yield::ToSmaller, 1};
constexpr Standing BUSY{Yield::Never};
constexpr Standing ON_ITS_WAY{Yield::Readily};

TEST(Pool, TheOriginThatHoldsMostGivesUpWhatItHasDoneLeastWith) {
    struct Held {
        const char* origin;
        Standing standing;
    };
    struct Case {
        const char* name;
        /// In the order of admission.
        std::vector<Held> members;
        const char* newcomer;
        /// The index of the member that makes way; none when nobody does, or -1 when the newcomer is refused.
        std::optional<int> displaced;
        // By default as large as the whole pool, so an origin's share decides only in the cases
        // that set 3. There three members leave a seat free, and the newcomer still has to
        // displace one of its own or be refused.
        std::size_t perOrigin = 4;
    };
    // In the second case "b" holds two of four, so its older member goes, at index 1, though "a"
    // has one of lower standing. The newcomer is counted too: with two each for "b" and "c", a
    // newcomer from "c" makes three, and "c" gives up its idle member.
    const Case cases[] = {
        {"room left", {{"a", PROVEN}, {"b", UNPROVEN}}, "c", std::nullopt},
        {"the heaviest, though another's is unproven",
         {{"a", UNPROVEN}, {"b", PROVEN}, {"b", PROVEN}, {"c", IDLE}},
         "d",
         1},
        {"unproven first", {{"b", PROVEN}, {"b", SEATED}, {"b", IDLE}, {"b", UNPROVEN}}, "a", 3},
        {"then idle", {{"b", PROVEN}, {"b", SEATED}, {"b", IDLE}, {"b", SEATED}}, "a", 2},
        {"then nobody's", {{"b", PROVEN}, {"b", PROVEN}, {"b", SEATED}, {"a", IDLE}}, "a", 2},
        {"the oldest of equals", {{"b", SEATED}, {"b", SEATED}, {"b", SEATED}, {"c", SEATED}}, "a", 0},
        {"a tie of origins: the one whose first to go stands lowest",
         {{"b", SEATED}, {"b", SEATED}, {"c", IDLE}, {"c", IDLE}},
         "a",
         2},
        {"a tie of origins and standings: the oldest", {{"b", IDLE}, {"c", IDLE}, {"c", IDLE}, {"b", IDLE}}, "a", 0},
        {"the newcomer counts with its own", {{"b", SEATED}, {"b", SEATED}, {"c", IDLE}, {"c", PROVEN}}, "c", 2},
        {"equal shares keep what is in use", {{"b", SEATED}, {"b", SEATED}, {"c", SEATED}, {"d", PROVEN}}, "c", -1},
        {"all hold one", {{"b", SEATED}, {"c", SEATED}, {"d", SEATED}, {"e", IDLE}}, "a", 3},
        {"its own at its share", {{"b", SEATED}, {"b", UNPROVEN}, {"b", IDLE}}, "b", 1, 3},
        {"its own at its share, all in use", {{"b", SEATED}, {"b", PROVEN}, {"b", SEATED}}, "b", -1, 3},
        {"on its way: for its own", {{"b", SEATED}, {"c", ON_ITS_WAY}, {"b", SEATED}, {"c", SEATED}}, "c", 1},
        {"on its way: for a host that holds as many",
         {{"b", SEATED}, {"c", ON_ITS_WAY}, {"d", SEATED}, {"e", SEATED}},
         "a",
         1},
        {"on its way: never for a host that holds more",
         {{"b", SEATED}, {"c", ON_ITS_WAY}, {"b", SEATED}, {"b", SEATED}},
         "b",
         -1},
        {"never what may not go", {{"b", BUSY}, {"b", BUSY}, {"b", BUSY}, {"c", BUSY}}, "a", -1},
    };
    for (const Case& each : cases) {
        Pool<Member> pool(4, each.perOrigin);
        // Keeps the members alive, since the pool counts no member whose last owner has let go.
        std::vector<std::shared_ptr<Member>> members;
        for (const Held& held : each.members) {
            members.push_back(std::make_shared<Member>(Member{held.standing}));
            // No case lists more than four members or exceeds its share, so filling the pool
            // displaces nobody.
            ASSERT_TRUE(pool.admit(members.back(), held.origin)) << each.name;
        }
        const auto newcomer = std::make_shared<Member>();
        // An empty optional differs from -1, so admission is expected where there is room. In the
        // loop below neither it nor -1 equals an index, so all members must then stay open.
        EXPECT_EQ(pool.admit(newcomer, each.newcomer), each.displaced != -1) << each.name;
        for (std::size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i]->open, each.displaced != static_cast<int>(i)) << each.name << ", member " << i;
        EXPECT_LE(pool.size(), 4U) << each.name;
    }
}

TEST(Pool, ThoseThatHaveClosedOrGoneMakeRoomOfThemselves) {
    Pool<Member> pool(2, 2);
    auto gone = std::make_shared<Member>(Member{BUSY});
    const auto closed = std::make_shared<Member>(Member{BUSY});
    ASSERT_TRUE(pool.admit(gone, "a"));
    ASSERT_TRUE(pool.admit(closed, "a"));
    // Both members are BUSY and never yield, so the refusal shows that the later admissions rest
    // on the seats freed below.
    EXPECT_FALSE(pool.admit(std::make_shared<Member>(), "b"));
    gone.reset();
    closed->open = false;
    const auto first = std::make_shared<Member>(Member{BUSY});
    const auto second = std::make_shared<Member>(Member{BUSY});
    EXPECT_TRUE(pool.admit(first, "b"));
    EXPECT_TRUE(pool.admit(second, "b"));
    EXPECT_EQ(pool.sizeOf("b"), 2U);
    // The closed member is still owned by the test, yet it no longer counts for its origin.
    EXPECT_EQ(pool.sizeOf("a"), 0U);
}

} // namespace

namespace http {
namespace {

/// A connection whose stage and answer the test sets.
class Connection final : public Exchange {
public:
    Connection(std::string origin, std::size_t& heldInAll) : origin_(std::move(origin)), heldInAll_(heldInAll) {}
    void start() override {}
    Stage stage() const override { return stage_; }
    // Gives back the held bytes as well, so the shared total falls as soon as a connection is
    // closed.
    void close() override {
        stage_ = Stage::Closed;
        hold(0);
    }
    std::size_t heldAnswer() const override { return held_; }
    const std::string& origin() const override { return origin_; }

    void set(Stage stage) { stage_ = stage; }
    void hold(std::size_t bytes) {
        // The difference wraps when the answer shrinks, but unsigned addition still ends at the
        // right total: going from 40 to 0 takes a total of 90 to 50.
        heldInAll_ += bytes - held_;
        held_ = bytes;
    }

private:
    Stage stage_ = Stage::Opening;
    const std::string origin_;
    std::size_t& heldInAll_;
    std::size_t held_ = 0;
};

class HttpPool : public testing::Test {
protected:
    /// Adds a connection of that stage from that origin; null when it is refused.
    std::shared_ptr<Connection> add(const std::string& origin, Stage stage = Stage::Opening) {
        auto connection = std::make_shared<Connection>(origin, answers);
        if (!pool.admit(connection, origin))
            return nullptr;
        // Set only after admission, so each newcomer enters the pool as Opening and its stage
        // counts from the next admission on.
        connection->set(stage);
        // Owning closed connections too lets the tests read their stage, and keeps the indexes in
        // order of admission.
        held.push_back(connection);
        return connection;
    }

    Pool<Exchange> pool{6, 3};
    std::vector<std::shared_ptr<Connection>> held;
    std::size_t answers = 0;
};

TEST_F(HttpPool, ConnectionsGoInTheOrderOfWhatTheyHoldUnderWay) {
    const auto other = add("10.0.0.9");
    const auto opening = add("10.0.0.1");
    const auto kept = add("10.0.0.1", Stage::Kept);
    const auto busy = add("10.0.0.1", Stage::Busy);
    // The kept one goes before the older one that has yet to send its request, and an answer under way never goes.
    ASSERT_TRUE(add("10.0.0.1"));
    EXPECT_EQ(kept->stage(), Stage::Closed);
    // Two of this origin are Opening by now, and the older goes.
    ASSERT_TRUE(add("10.0.0.1"));
    EXPECT_EQ(opening->stage(), Stage::Closed);
    EXPECT_EQ(busy->stage(), Stage::Busy);
    EXPECT_EQ(other->stage(), Stage::Opening);

    // An answer that its client does not take goes first of all.
    busy->set(Stage::Stalled);
    // `held[4]` is the first of the two unnamed additions. As Kept it would be next to go, so the
    // test shows that a stalled answer goes even before it.
    held[4]->set(Stage::Kept);
    ASSERT_TRUE(add("10.0.0.1"));
    EXPECT_EQ(busy->stage(), Stage::Closed);
    EXPECT_EQ(pool.sizeOf("10.0.0.1"), 3U);

    // One that goes out makes way only for an origin that holds fewer.
    for (const auto& connection : held)
        if (connection->isOpen())
            connection->set(Stage::Answering);
    EXPECT_FALSE(add("10.0.0.1"));
    for (const char* origin : {"10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"})
        ASSERT_TRUE(add(origin, Stage::Answering)) << origin;
    EXPECT_EQ(pool.sizeOf("10.0.0.1"), 1U);
    EXPECT_EQ(other->stage(), Stage::Answering);
    EXPECT_FALSE(add("10.0.0.6")) << "all hold no more than it would";
}

TEST_F(HttpPool, ARequestThatWaitsForAThreadMakesWayFirstAndOneBeingAnsweredNever) {
    const auto answering = add("10.0.0.1", Stage::Answering);
    const auto queued = add("10.0.0.1", Stage::Queued);
    const auto busy = add("10.0.0.1", Stage::Busy);
    for (int i = 0; i < 3; ++i)
        add("10.0.0.2", Stage::Busy);
    ASSERT_TRUE(add("10.0.0.3", Stage::Busy));
    EXPECT_EQ(queued->stage(), Stage::Closed);
    EXPECT_EQ(answering->stage(), Stage::Answering);
    ASSERT_TRUE(add("10.0.0.4", Stage::Busy));
    EXPECT_EQ(answering->stage(), Stage::Closed);
    // All six that remain are Busy, so nobody can make way.
    EXPECT_FALSE(add("10.0.0.5"));
    EXPECT_EQ(busy->stage(), Stage::Busy);
}

// Six seats suffice throughout, so every closing here comes from the memory of answers and not
// from admission.
TEST_F(HttpPool, AnAnswerMakesRoomInTheMemoryOfAnswersFromTheOriginThatHoldsTheMost) {
    constexpr std::size_t MOST = 100;
    const auto flooding = [&](const std::string& origin, std::size_t bytes, Stage stage) {
        const auto connection = add(origin, stage);
        connection->hold(bytes);
        return connection;
    };
    // These four answers hold 30, 40, 20 and 10, exactly the limit of 100.
    const auto stalled = flooding("10.0.0.1", 30, Stage::Stalled);
    const auto large = flooding("10.0.0.1", 40, Stage::Answering);
    const auto small = flooding("10.0.0.1", 20, Stage::Answering);
    const auto other = flooding("10.0.0.2", 10, Stage::Stalled);
    const auto lone = add("10.0.0.3", Stage::Busy);

    // The heaviest origin's stalled answer, then its largest: never the holder's own, nor another's while the
    // heaviest has some left.
    makeRoomForAnswer(pool, answers, *lone, 50, MOST);
    // Closing this one leaves 70, and 70 + 50 is still too much; closing the 40 as well leaves 30,
    // and 80 fits, so `small` may stay.
    EXPECT_EQ(stalled->stage(), Stage::Closed);
    EXPECT_EQ(large->stage(), Stage::Closed);
    EXPECT_EQ(small->stage(), Stage::Answering);
    EXPECT_EQ(other->stage(), Stage::Stalled);
    // Making room does not record the answer; this does, and brings the total to 80. Without it
    // the next 25 would fit and displace nobody.
    lone->hold(50);

    // Of the answers under way, only those of an origin that would still hold more go.
    const auto second = add("10.0.0.4", Stage::Busy);
    // 80 + 25 is over the limit, and the 50 of `lone` is both the heaviest share and more than the
    // 25 asked for.
    makeRoomForAnswer(pool, answers, *second, 25, MOST);
    EXPECT_EQ(lone->stage(), Stage::Closed);
    const auto third = add("10.0.0.5", Stage::Busy);
    // Of the 30 still held, the stalled 10 goes, while the 20 under way stays although 20 + 100 is
    // over the limit.
    makeRoomForAnswer(pool, answers, *third, 100, MOST);
    EXPECT_EQ(small->stage(), Stage::Answering) << "an origin that holds less than the newcomer's answer keeps its own";
    EXPECT_EQ(other->stage(), Stage::Closed) << "a stalled answer goes for anyone";
}

} // namespace
} // namespace http
} // namespace server
