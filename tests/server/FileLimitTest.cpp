// How the files that the process may open are shared among the connections of both ports.

#include "server/FileLimit.h"

#include <gtest/gtest.h>

#include <tuple>

namespace server {
namespace {

auto asTuple(const FileShares& shares) {
    return std::tuple(shares.connections, shares.connectionsPerOrigin, shares.links, shares.linksPerOrigin);
}

TEST(FileShares, EachPortTakesAQuarterOfTheFilesUpToItsLargestBounds) {
    struct Case {
        rlim_t files;
        FileShares shares;
    };
    const Case cases[] = {
        {0, {16, 4, 16, 4}},          {64, {16, 4, 16, 4}},
        {256, {64, 4, 64, 4}},        {1024, {256, 8, 256, 10}},
        {3200, {800, 25, 800, 32}},   {4096, {1024, 32, 800, 32}},
        {20000, {1024, 32, 800, 32}}, {RLIM_INFINITY, {1024, 32, 800, 32}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(asTuple(shareFiles(each.files)), asTuple(each.shares)) << each.files << " files";
}

TEST(FileShares, LeaveAtLeastHalfTheFilesForTheDatabaseAndTheRest) {
    for (rlim_t files = 128; files <= 8192; ++files) {
        const FileShares shares = shareFiles(files);
        ASSERT_LE(2 * (shares.connections + shares.links), files) << files << " files";
    }
}

} // namespace
} // namespace server
