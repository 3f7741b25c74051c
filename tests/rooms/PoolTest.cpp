// Who makes room when every link of the relay is taken.

#include "server/relay/Pool.h"

#include <gtest/gtest.h>

#include <string>

namespace server::relay {
namespace {

using enum Standing;

TEST(Pool, TheOriginThatHoldsMostGivesUpWhatItHasDoneLeastWith) {
    struct Case {
        const char* name;
        std::vector<Holding> links;
        std::string_view newcomer;
        Admission expected;
    };
    const Case cases[] = {
        {"room left", {{"a", ProvenSeated, 1}, {"b", Unproven, 2}}, "c", {true}},
        {"the heaviest, though another's is unproven",
         {{"a", Unproven, 1}, {"b", ProvenSeated, 2}, {"b", ProvenSeated, 3}, {"c", Idle, 4}},
         "d",
         {true, 1}},
        {"unproven first",
         {{"b", ProvenSeated, 1}, {"b", Seated, 2}, {"b", Idle, 3}, {"b", Unproven, 4}},
         "a",
         {true, 3}},
        {"then idle", {{"b", ProvenSeated, 1}, {"b", Seated, 2}, {"b", Idle, 3}, {"b", Seated, 4}}, "a", {true, 2}},
        {"then nobody's",
         {{"b", ProvenSeated, 1}, {"b", Seated, 3}, {"b", ProvenSeated, 2}, {"a", Idle, 4}},
         "a",
         {true, 1}},
        {"the oldest of equals",
         {{"b", Seated, 5}, {"b", Seated, 2}, {"b", Seated, 9}, {"b", Seated, 4}},
         "a",
         {true, 1}},
        {"a tie of origins", {{"b", Seated, 1}, {"b", Seated, 2}, {"c", Idle, 3}, {"c", Idle, 4}}, "a", {true, 2}},
        {"the newcomer counts with its own",
         {{"b", Seated, 1}, {"b", Seated, 2}, {"c", Idle, 3}, {"c", ProvenSeated, 4}},
         "c",
         {true, 2}},
        {"equal shares keep their seats",
         {{"b", Seated, 1}, {"b", Seated, 2}, {"c", Seated, 3}, {"d", ProvenSeated, 4}},
         "c",
         {false}},
        {"all hold one", {{"b", Seated, 1}, {"c", Seated, 2}, {"d", Seated, 3}, {"e", Idle, 4}}, "a", {true, 3}},
        {"its own origin holds its share", {{"b", Unproven, 1}, {"b", Unproven, 2}, {"b", Unproven, 3}}, "b", {false}},
    };
    for (const Case& each : cases) {
        const Admission admission = admit(each.links, each.newcomer, 3, 4);
        EXPECT_EQ(admission.admitted, each.expected.admitted) << each.name;
        EXPECT_EQ(admission.evicted, each.expected.evicted) << each.name;
    }
}

} // namespace
} // namespace server::relay
