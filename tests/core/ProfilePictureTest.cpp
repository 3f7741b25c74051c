/*
 * Checks how a profile picture is loaded from a web address, saved in the writable folder and read
 * from there the next time. A fake Http keeps each receiver until the test answers it, so the
 * state before and after a reply can be seen. Visibility tells whether a picture was shown, and an
 * empty waiting list tells that nothing was requested.
 */
#include "core/GraphicsTest.h"
#include "core/ImagenFB.h"

namespace kwizendor {
namespace {

using namespace std::string_literals;

/// Holds the downloads until the test answers them.
struct HeldDownloads : engine::Http {
    // Pictures must be requested with sendNow; one that is queued fails the test.
    void enqueue(engine::HttpRequest, engine::HttpReceiver) override { ADD_FAILURE() << "a picture joined the queue"; }
    void sendNow(engine::HttpRequest, engine::HttpReceiver receiver) override {
        waiting.push_back(std::move(receiver));
    }
    void deliver() override {}

    void answer(long status, const std::string& body) {
        ASSERT_EQ(waiting.size(), 1U);
        // The list is emptied before the receiver runs, so a request made inside it would be kept
        // for the next answer. Integer division makes 200 to 299 a success: 404 / 100 is 4.
        std::exchange(waiting, {}).front()({.succeeded = status / 100 == 2, .status = status, .body = body});
    }

    std::vector<engine::HttpReceiver> waiting;
};

class ProfilePicture : public GraphicsTest {
protected:
    static engine::Ref<ImagenFB> load(const std::string& url, bool useCache = true, std::string_view kind = {}) {
        auto picture = ImagenFB::crear("white.png");
        // Set before loading, because a picture read from its file is shown within the call to
        // cargar.
        picture->desplazar = true;
        picture->cargar(url, useCache, kind);
        return picture;
    }

    HeldDownloads http;
    const std::string address = ImagenFB::direccionDe("1234");
    // The file in which the picture behind address is saved, so tests can plant or look for it.
    const std::string cacheFile = data.file("1234.jpg");
};

TEST_F(ProfilePicture, IsDownloadedOnceAndThenReadFromItsFile) {
    const auto downloaded = load(address);
    EXPECT_FALSE(downloaded->isVisible());
    http.answer(200, png);
    EXPECT_TRUE(downloaded->isVisible());
    // With desplazar set, a downloaded picture is shifted by 25 each way, while the one read from
    // its file below stays at the origin.
    EXPECT_EQ(downloaded->position(), (engine::Vec2{25, 25}));

    const auto cached = load(address);
    EXPECT_TRUE(http.waiting.empty());
    EXPECT_TRUE(cached->isVisible());
    EXPECT_EQ(cached->position(), engine::Vec2{});
}

TEST_F(ProfilePicture, ABrokenFileStaysHiddenUntilADownloadReplacesIt) {
    engine::Files::write(cacheFile, "broken");
    // The broken file does not start a download by itself: the answer below insists on exactly one
    // waiting request, the one made without the cache.
    EXPECT_FALSE(load(address)->isVisible());

    // Nobody keeps this sprite, and its file is still written.
    load(address, false);
    http.answer(200, png);
    EXPECT_TRUE(load(address)->isVisible());
}

TEST_F(ProfilePicture, AFailedDownloadShowsAndSavesNothing) {
    // The last pair succeeds as a request, but its body is no picture, so it must not be saved
    // either.
    for (const auto& [status, body] : {std::pair{404, png}, {0, ""s}, {200, "<html>"s}}) {
        const auto picture = load(address);
        http.answer(status, body);
        EXPECT_FALSE(picture->isVisible()) << status;
        EXPECT_FALSE(engine::Files::exists(cacheFile)) << status;
    }
    EXPECT_THAT(logLines, testing::Contains("Error al cargar imagen FB 404"));
}

TEST_F(ProfilePicture, NoAddressNamesAFileOtherThanAPictureInTheWritableFolder) {
    for (const auto& url : {""s, "https://host"s, "https://host/"s})
        EXPECT_FALSE(load(url)->isVisible());
    EXPECT_FALSE(load("https://host/1234", true, "kind")->isVisible());
    EXPECT_TRUE(http.waiting.empty());

    EXPECT_EQ(load("https://host/1234/large", true, "kind")->nombreImagen, data.file("large.jpg"));
    // The name ".." with ".jpg" added is "...jpg", an ordinary file name inside the folder and not
    // a step up out of it.
    EXPECT_EQ(load("https://host/../../outside")->nombreImagen, data.file("...jpg"));
}

TEST_F(ProfilePicture, AZeroByteInTheAddressNamesNoFile) {
    // Cut at the zero byte, the name would be that of another player's picture.
    engine::Files::write(cacheFile, png);
    // The s suffix keeps the zero byte and the text after it; a plain literal would end there.
    EXPECT_FALSE(load("https://host/1234.jpg\0/picture"s)->isVisible());
    EXPECT_TRUE(http.waiting.empty());
}

} // namespace
} // namespace kwizendor
