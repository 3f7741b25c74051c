#include "server/http/Pool.h"

#include <gmock/gmock.h>

namespace server::http {
namespace {

class Connection final : public Exchange {
public:
    explicit Connection(Stage stage) : stage_(stage) {}
    void start() override {}
    Stage stage() const override { return stage_; }
    void close() override { stage_ = Stage::Closed; }
    void set(Stage stage) { stage_ = stage; }

private:
    Stage stage_;
};

class PoolTest : public testing::Test {
protected:
    /// Adds a connection of that stage from that origin; null when it is refused.
    std::shared_ptr<Connection> add(const std::string& origin, Stage stage = Stage::Opening) {
        auto connection = std::make_shared<Connection>(Stage::Opening);
        if (!pool.admit(connection, origin))
            return nullptr;
        connection->set(stage);
        held.push_back(connection);
        return connection;
    }

    Pool pool{6, 3};
    std::vector<std::shared_ptr<Connection>> held;
};

TEST_F(PoolTest, AnOriginAtItsShareGivesUpItsOwnThatWaitTheLongestAndLeavesTheOthersAlone) {
    const auto other = add("10.0.0.9");
    const auto opening = add("10.0.0.1");
    const auto kept = add("10.0.0.1", Stage::Kept);
    const auto busy = add("10.0.0.1", Stage::Busy);
    // The kept one goes before the older one that has yet to send its request, and an answer under way never goes.
    ASSERT_TRUE(add("10.0.0.1"));
    EXPECT_EQ(kept->stage(), Stage::Closed);
    ASSERT_TRUE(add("10.0.0.1"));
    EXPECT_EQ(opening->stage(), Stage::Closed);
    EXPECT_EQ(busy->stage(), Stage::Busy);
    EXPECT_EQ(other->stage(), Stage::Opening);
    EXPECT_EQ(pool.sizeOf("10.0.0.1"), 3);
}

TEST_F(PoolTest, WhenFullTheOriginThatHoldsTheMostMakesWay) {
    const auto lone = add("10.0.0.1");
    const auto pair = add("10.0.0.2", Stage::Kept);
    add("10.0.0.2");
    const auto oldest = add("10.0.0.3");
    add("10.0.0.3");
    add("10.0.0.3");
    ASSERT_EQ(pool.size(), 6);

    // Among those with three, its oldest; then among the two with two, the one whose candidate goes first.
    ASSERT_TRUE(add("10.0.0.4"));
    EXPECT_EQ(oldest->stage(), Stage::Closed);
    ASSERT_TRUE(add("10.0.0.5"));
    EXPECT_EQ(pair->stage(), Stage::Closed);
    EXPECT_EQ(lone->stage(), Stage::Opening);
    EXPECT_EQ(pool.size(), 6);
}

TEST_F(PoolTest, ANewcomerIsRefusedOnlyWhenAllAreBeingAnswered) {
    for (int i = 0; i < 3; ++i)
        add("10.0.0.1", Stage::Busy);
    EXPECT_FALSE(add("10.0.0.1"));
    for (int i = 0; i < 3; ++i)
        add("10.0.0." + std::to_string(i + 2), Stage::Busy);
    EXPECT_FALSE(add("10.0.0.9"));

    // Those that have closed, or gone, make room of themselves.
    held[4]->close();
    held.pop_back();
    EXPECT_TRUE(add("10.0.0.9", Stage::Busy));
    EXPECT_TRUE(add("10.0.0.9", Stage::Busy));
    EXPECT_FALSE(add("10.0.0.9"));
}

TEST_F(PoolTest, ClosingLeavesOnlyWhatIsBeingAnswered) {
    const auto busy = add("10.0.0.1", Stage::Busy);
    const auto kept = add("10.0.0.1", Stage::Kept);
    const auto closing = add("10.0.0.2", Stage::Closing);
    pool.closeIdle();
    EXPECT_EQ(busy->stage(), Stage::Busy);
    EXPECT_EQ(kept->stage(), Stage::Closed);
    EXPECT_EQ(closing->stage(), Stage::Closed);
    EXPECT_EQ(pool.size(), 1);
}

} // namespace
} // namespace server::http
