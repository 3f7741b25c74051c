/*
 * Checks that Settings keeps its values through restarts, a killed process, damaged files and a
 * disk without room. Most tests write through one store, let it go out of scope, and read through
 * a second one on the same folder, so that what they see came from the file and not from memory.
 * Where the file must be examined while a store is open, onDisk() reads it through a connection of
 * its own. Failures are seen through captured stderr, the failure handler and failing().
 */
#include "engine/Files.h"
#include "engine/Settings.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <array>
#include <csignal>

namespace engine {
namespace {

using namespace std::string_literals;

class SettingsTest : public testing::Test {
protected:
    /// What the file holds, read past the store, which may hold more in memory.
    std::optional<std::string> onDisk(const std::string& key) const {
        sqlite3* database = nullptr;
        sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        // Gives nothing if the key has no row.
        sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(query) == SQLITE_ROW)
            value.emplace(static_cast<const char*>(sqlite3_column_blob(query, 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(query, 0)));
        // The value has been copied by now, as it must be: finalizing frees the column's bytes. It
        // also has to precede the close, which SQLite refuses while a statement is open.
        sqlite3_finalize(query);
        sqlite3_close(database);
        return value;
    }

    support::TempFolder folder;
    std::string file = folder.file("settings.db");
};

/// Spans several pages of the database, so that a torn write would show.
std::string longValue(int round) {
    // Round 27 gives "27" and 20,000 times 'b', as 27 % 26 is 1. The number tells apart rounds
    // that share a letter, such as 1 and 27.
    return std::to_string(round) + std::string(20'000, static_cast<char>('a' + round % 26));
}

/// Writes one value after another in a child process, and kills it. Gives the last round whose write had returned.
int writeUntilKilled(const std::string& folder, int rounds) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("no child process");
    if (child == 0) {
        close(ends[0]);
        Settings store(folder);
        for (int round = 0;; ++round) {
            store.set("key", longValue(round));
            if (write(ends[1], &round, sizeof round) < 0)
                _exit(1);
        }
    }

    // Unless the parent closes its own copy of the writing end, read() would never see the end of
    // the pipe after the child has died.
    close(ends[1]);
    int confirmed = -1;
    // Goes on after the kill to drain the reports still in the pipe, so that `confirmed` ends as
    // the last one sent. It stays -1 if none came.
    while (read(ends[0], &confirmed, sizeof confirmed) > 0)
        if (confirmed == rounds)
            kill(child, SIGKILL);
    close(ends[0]);
    // Once this returns the child is gone, and with it its hold on the database.
    waitpid(child, nullptr, 0);
    return confirmed;
}

TEST_F(SettingsTest, ValuesSurviveARestart) {
    // The s suffix keeps the zero byte. As key and value this would be cut short by C string
    // handling, and would break a statement put together from text.
    const std::string binary = "a\0\xFF'; DROP TABLE settings"s;
    {
        Settings store(folder.path());
        store.set("name", "first");
        store.set("name", "second");
        store.set("empty", "");
        store.set(binary, binary);
    }
    // A slash at the end of the folder must lead to the same file.
    const Settings store(folder.path() + "/");
    EXPECT_EQ(store.get("name"), "second");
    EXPECT_EQ(store.get("empty"), "");
    EXPECT_EQ(store.get(binary), binary);
    EXPECT_EQ(store.get("missing"), std::nullopt);
}

TEST_F(SettingsTest, WipingForgetsEverythingAndLeavesTheStoreUsable) {
    {
        Settings store(folder.path());
        store.set("token", "secret");
        store.wipe();
        EXPECT_EQ(store.get("token"), std::nullopt);
        // No database and no side file may remain; the next set() has to create the file anew.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
        store.set("sound", "on");
    }
    const Settings store(folder.path());
    EXPECT_EQ(store.get("token"), std::nullopt);
    EXPECT_EQ(store.get("sound"), "on");
}

TEST_F(SettingsTest, KilledWhileWritingItHoldsTheOldOrTheNewValue) {
    for (const int rounds : {0, 3, 40, 250}) {
        const int confirmed = writeUntilKilled(folder.path(), rounds);
        ASSERT_GE(confirmed, rounds);
        const auto value = Settings(folder.path()).get("key");
        // The child may die after a write has finished but before reporting it, so one round
        // beyond `confirmed` is right as well. Anything else would be a lost or a torn write.
        EXPECT_TRUE(value == longValue(confirmed) || value == longValue(confirmed + 1)) << "after " << confirmed;
    }
}

TEST_F(SettingsTest, EachDamagedFileIsKeptAsideWithAMessage) {
    Settings(folder.path()).set("key", longValue(1));
    const std::string sound = Files::read(file).value();
    // The file is replaced by plain text, cut to half its length, or has 64 bytes overwritten from
    // offset 4096 on. Copies set aside earlier stay, so the endings count up.
    const std::vector<std::pair<std::string, std::string>> damages{
        {".damaged", "This was never a database, however long it may be."},
        {".damaged2", sound.substr(0, sound.size() / 2)},
        {".damaged3", std::string(sound).replace(4096, 64, 64, '\xFF')},
    };

    for (const auto& [ending, content] : damages) {
        ASSERT_TRUE(Files::write(file, content));
        testing::internal::CaptureStderr();
        Settings store(folder.path());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file + ending));
        EXPECT_EQ(store.damagedCopy(), file + ending);
        EXPECT_EQ(store.get("key"), std::nullopt);
        // Shows that the store works again after setting the damaged file aside.
        store.set("key", "fresh");
    }
    EXPECT_EQ(Settings(folder.path()).damagedCopy(), "");
    for (const auto& [ending, content] : damages)
        EXPECT_TRUE(Files::read(file + ending) == content) << ending;
}

TEST_F(SettingsTest, WhatAFullDiskRefusedIsSavedByTheNextWrite) {
    {
        Settings store(folder.path());
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers the soft limit alone; a process may raise that again up to the hard one. The
        // captured stderr goes to a file as well, so the limit has to leave room for the message.
        const rlimit full{1024, usual.rlim_max};
        // By default, SIGXFSZ ends a process that writes past the limit. Ignored, it makes the
        // write fail with an error that the store can handle.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        testing::internal::CaptureStderr();
        setrlimit(RLIMIT_FSIZE, &full);
        store.set("refused", "kept");
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);

        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save"));
        EXPECT_EQ(store.get("refused"), "kept");
        // Writing another key must also save the refused one, as the fresh store below confirms.
        store.set("later", "value");
    }
    EXPECT_EQ(Settings(folder.path()).get("refused"), "kept");
}

TEST_F(SettingsTest, AFullDiskIsToldOnceAndTheNextWriteThatSucceedsSavesAllThatWaits) {
    support::FullDisk disk("settings.db");
    std::vector<std::string> told;
    Settings store(folder.path());
    store.onFailure([&](const std::string& reason) { told.push_back(reason); });
    store.set("kept", "before");
    disk.fill();
    testing::internal::CaptureStderr();
    // Three writes fail in a row, yet the handler is told once. get() answers with the new values
    // while the file keeps the old state.
    for (const auto& [key, value] : {std::pair{"first", "1"}, {"second", "2"}, {"kept", "changed"}})
        store.set(key, value);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save to " + file));
    EXPECT_THAT(told, testing::ElementsAre("database or disk is full"));
    EXPECT_TRUE(store.failing());
    EXPECT_EQ(store.get("kept"), "changed");
    EXPECT_EQ(onDisk("first"), std::nullopt);
    EXPECT_EQ(onDisk("kept"), "before");

    disk.free();
    store.set("third", "3");
    EXPECT_FALSE(store.failing());
    for (const auto& [key, value] : {std::pair{"first", "1"}, {"second", "2"}, {"kept", "changed"}, {"third", "3"}})
        EXPECT_EQ(onDisk(key), value) << key;

    disk.fill();
    testing::internal::CaptureStderr();
    store.set("fourth", "4");
    store.set("fifth", "5");
    // Ends the capture and drops the text, which is of no interest here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(told.size(), 2U) << "a new failure after a success is told again, and only once";
    disk.free();
}

TEST_F(SettingsTest, WhatTheDiskRefusedIsSavedAtTheEndIfTheDiskHasRoomByThen) {
    support::FullDisk disk("settings.db");
    {
        // No room even for the file: the store starts in memory.
        disk.fill();
        testing::internal::CaptureStderr();
        Settings store(folder.path());
        store.set("first", "run");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Cannot save to " + file));
        EXPECT_TRUE(store.failing());
        EXPECT_EQ(store.get("first"), "run");
        // Room returns before the store is destroyed, so its last attempt to save can succeed.
        disk.free();
    }
    EXPECT_EQ(Settings(folder.path()).get("first"), "run");

    {
        Settings store(folder.path());
        disk.fill();
        testing::internal::CaptureStderr();
        store.set("refused", "kept");
        testing::internal::GetCapturedStderr();
        disk.free();
    }
    EXPECT_EQ(Settings(folder.path()).get("refused"), "kept");

    {
        Settings store(folder.path());
        disk.fill();
        testing::internal::CaptureStderr();
        store.set("refused", "twice");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("is lost")));
        // Started inside the scope and read after it, so that it catches what the store prints
        // while being destroyed. The disk is still full then, and the value is lost.
        testing::internal::CaptureStderr();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("What was not saved is lost"));
    disk.free();
    EXPECT_EQ(Settings(folder.path()).get("refused"), "kept");
}

TEST_F(SettingsTest, AMissingFolderIsAnError) {
    EXPECT_THROW(Settings(folder.file("missing")), std::runtime_error);
}

} // namespace
} // namespace engine
