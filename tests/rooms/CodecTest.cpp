/*
 * Holds the encoder to an exact byte layout and the decoder to what it must read and refuse. The
 * tests encode messages or spell frames out by hand, feed them to a Decoder and ask it for the
 * next message. An unfinished frame yields nothing yet, while a malformed one throws FormatError.
 */
#include "rooms/wire/Codec.h"

#include <gtest/gtest.h>

#include <random>

namespace rooms::wire {
namespace {

using namespace std::literals;

TEST(Codec, WritesTheDocumentedBytes) {
    const Raise raise{258, {.code = 8, .payload = {{10, -2}, {11, "ñ"}, {12, true}}, .cached = true}};
    // The length 0x29 is 41 and leaves out its own four bytes: 14 through the count of entries, 9,
    // 11 and 6 for the entries, 1 for the flag. Numbers go high byte first, so 258 ends in 1, 2.
    // The s suffix keeps the zeros, at which a plain literal would end.
    EXPECT_EQ(encodeRequest(raise), "\0\0\0\x29"
                                    "\7"
                                    "\0\0\0\0\0\0\1\2"
                                    "\x08"
                                    "\0\0\0\3"
                                    "\0\0\0\x0a\0\xff\xff\xff\xfe"
                                    "\0\0\0\x0b\1\0\0\0\2ñ"
                                    "\0\0\0\x0c\2\1"
                                    "\1"s);
}

TEST(Codec, ReadsMessagesThatArriveByteByByte) {
    // Edge values: an empty key, a zero inside a text, the lowest int and, below, a lifetime whose
    // milliseconds overflow 32 bits.
    const Properties properties = {{"", "a\0b"s}, {"least", INT32_MIN}, {"no", false}};
    const std::string stream =
        encodeRequest(Create{"Ana", "sala", {properties, {"no"}, 5'000'000'000ms, 5s}}) + encodeRequest(Leave{true});
    Decoder decoder;
    std::vector<Request> requests;
    for (const char byte : stream) {
        decoder.feed({&byte, 1});
        // One byte completes at most one frame, so one call per byte is enough.
        if (auto request = decoder.nextRequest())
            requests.push_back(*request);
    }

    ASSERT_EQ(requests.size(), 2u);
    const Create& create = std::get<Create>(requests[0]);
    EXPECT_EQ(create.roomName, "sala");
    EXPECT_EQ(create.options.properties, properties);
    EXPECT_EQ(create.options.listed, std::vector{"no"s});
    EXPECT_EQ(create.options.seatLifetime, 5'000'000'000ms);
    EXPECT_TRUE(std::get<Leave>(requests[1]).keepSeat);
}

TEST(Codec, RejectsMalformedFrames) {
    // All but the two oversized frames carry exactly the bytes they announce, so the decoder
    // cannot put off its refusal by waiting for more.
    const std::pair<const char*, std::string> cases[] = {
        {"empty frame", "\0\0\0\0"s},
        {"oversized, known from the length alone", "\0\2\0\0"s},
        {"the largest length", "\xff\xff\xff\xff"s},
        {"unknown message", "\0\0\0\1\x63"s},
        {"field cut short", "\0\0\0\3\1\0\0"s},
        {"bytes left over", "\0\0\0\3\6\0\0"s},
        {"text longer than the frame", "\0\0\0\5\3\xff\xff\xff\xff"s},
        {"four billion properties", "\0\0\0\5\x09\xff\xff\xff\xff"s},
        {"unknown type of value", "\0\0\0\x0b\x09\0\0\0\1\0\0\0\0\3\0"s},
    };
    for (const auto& [name, bytes] : cases) {
        Decoder decoder;
        decoder.feed(bytes);
        EXPECT_THROW(decoder.nextRequest(), FormatError) << name;
    }
}

TEST(Codec, ReadsNoListOrMapOfMoreElementsThanAMessageHas) {
    for (const std::size_t count : {MAX_ELEMENTS, MAX_ELEMENTS + 1}) {
        SetProperties update;
        std::vector<std::string> names;
        for (std::size_t key = 0; key < count; ++key) {
            update.changes[std::to_string(key)] = 1;
            names.push_back(std::to_string(key));
        }
        for (const Request& request : {Request(update), Request(Create{"Ana", "sala", {.listed = names}})}) {
            Decoder decoder;
            decoder.feed(encodeRequest(request));
            if (count == MAX_ELEMENTS)
                EXPECT_TRUE(decoder.nextRequest().has_value());
            else
                EXPECT_THROW(decoder.nextRequest(), FormatError);
        }
    }
}

TEST(Codec, DamagedFramesAreReadOrRejectedAndNothingElse) {
    const std::string frame = encodeReply(Entered{{"sala", {{"a", 1}, {"b", "c"}}, {{1, "Ana"}}}, 1, "secret"});
    // The fixed seed repeats the same damage on every run.
    std::mt19937 random(1);
    int rejected = 0;
    for (int attempt = 0; attempt < 5000; ++attempt) {
        std::string damaged = frame;
        damaged[random() % damaged.size()] = static_cast<char>(random());
        Decoder decoder;
        decoder.feed(damaged);
        // Any other exception escapes and fails the test. A length damaged upwards may just leave
        // the frame unfinished, which is no rejection.
        try {
            decoder.nextReply();
        } catch (const FormatError&) {
            ++rejected;
        }
    }
    EXPECT_GT(rejected, 0);
}

} // namespace
} // namespace rooms::wire
