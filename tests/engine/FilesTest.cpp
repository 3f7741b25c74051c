/*
 * Exercises file lookup, whole-file reading and writing, and property lists on real files. Each
 * test works in temporary folders of its own, so none depends on what another left behind.
 */
#include "engine/Files.h"
#include "engine/PropertyList.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, FindsAnAssetInTheFirstSearchFolderThatHasIt) {
    const support::TempFolder assets;
    fs::create_directories(assets.file("img/help"));
    for (const char* name : {"img/a.png", "img/help/a.png", "img/help/b.png", "b.png", "c.png"})
        Files::write(assets.file(name), name);
    Files files(assets.path(), assets.file("data"));
    // The order matters: "a.png" is in both folders and the first one wins.
    files.setSearchFolders({"img", "img/help"});

    EXPECT_EQ(files.find("a.png"), assets.file("img/a.png"));
    EXPECT_EQ(files.find("b.png"), assets.file("img/help/b.png"));
    // The asset root is searched too, although it is not in the list.
    EXPECT_EQ(files.find("c.png"), assets.file("c.png"));
    // A full path is returned as it is.
    EXPECT_EQ(files.find(assets.file("b.png")), assets.file("b.png"));
    // "help" exists under "img", but as a folder, which does not count.
    for (const char* name : {"d.png", "help", ""})
        EXPECT_EQ(files.find(name), std::nullopt) << name;
}

TEST(Files, MakesThePrivateDataFolderOrFails) {
    const support::TempFolder home;
    // The missing parent "share" is made as well, and the result ends in a slash.
    EXPECT_EQ(Files(home.path(), home.file("share/game")).writableFolder(), home.file("share/game/"));
    EXPECT_EQ(fs::status(home.file("share/game")).permissions(), fs::perms::owner_all);

    // A plain file where the folder should be makes the constructor throw.
    Files::write(home.file("plain"), "");
    EXPECT_THROW(Files(home.path(), home.file("plain")), std::runtime_error);
}

TEST(Files, WritingReplacesTheContentAndLeavesNoDraftEvenWhenItFails) {
    const support::TempFolder folder;
    // The length is given because the literal would otherwise end at its zero byte.
    const std::string binary("a\0\r\n", 4);
    EXPECT_TRUE(Files::write(folder.file("file"), "something longer"));
    EXPECT_TRUE(Files::write(folder.file("file"), binary));
    EXPECT_EQ(Files::read(folder.file("file")), binary);

    fs::create_directory(folder.file("folder"));
    // One target is an existing folder, the other lies in a folder that does not exist.
    for (const char* name : {"folder", "missing/file"}) {
        EXPECT_FALSE(Files::write(folder.file(name), "text")) << name;
        EXPECT_EQ(Files::read(folder.file(name)), std::nullopt) << name;
    }
    // Only "file" and "folder" may remain; a leftover draft would be a third entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(PropertyList, ReadsBackWhatWasWritten) {
    const support::TempFolder folder;
    const ValueMap kept{{"text", " ¿<a> & \"b\"?\nsecond line "},
                        {"blank", " "},
                        {"empty", ""},
                        {"list", ValueList{-3, 0.1, true, false, ValueMap{{"inner", "7"}}}}};
    ValueMap written = kept;
    // A null value is left out when writing, so what is read back equals the map without it.
    written["null"] = {};

    ASSERT_TRUE(writePropertyList(folder.file("a.plist"), written));
    EXPECT_EQ(readPropertyList(folder.file("a.plist")), kept);
}

TEST(PropertyList, ABadFileReadsAsEmptyAndEndlessNestingIsCutShort) {
    const support::TempFolder folder;
    const std::string file = folder.file("a.plist");
    EXPECT_TRUE(readPropertyList(file).empty());
    // Empty, broken off, and well formed but with a list where the dictionary belongs.
    for (const char* content : {"", "<plist><dict><key>a</key><string>b", "<plist><array/></plist>"}) {
        Files::write(file, content);
        EXPECT_TRUE(readPropertyList(file).empty()) << content;
    }

    std::string opening;
    std::string closing;
    // Reading this with one nested call per level and no limit could exhaust the stack. Only the
    // outermost list is checked, since the depth is cut.
    for (int level = 0; level < 100'000; ++level) {
        opening += "<array>";
        closing += "</array>";
    }
    Files::write(file, "<plist><dict><key>deep</key>" + opening + closing + "</dict></plist>");
    EXPECT_TRUE(readPropertyList(file).at("deep").isList());
}

} // namespace
} // namespace engine
