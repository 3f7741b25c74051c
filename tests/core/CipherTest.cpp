/*
 * Checks the cipher on three levels: the block function on 32-bit words, the byte strings packed
 * around it, and the Base64 text that Utilidades stores. The hex helpers turn vectors into words
 * and back. The upper levels are compared with fixed texts and with each other, so that a change
 * to packing, key handling or encoding shows up as a mismatch. The last test covers how damaged
 * input is read.
 */
#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "core/Xxtea.h"
#include "engine/Base64.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace std::string_literals;

// Exactly 16 characters, the whole key length: the row below that appends more text to it expects
// the same result as KEY alone.
constexpr const char* KEY = "0123456789abcdef";

/// Bytes in hexadecimal, as test vectors are published.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    // Stops before an unpaired last digit, so an odd-length text loses it instead of reading past
    // the end.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string toHex(const std::vector<std::uint32_t>& words) {
    std::string hex;
    for (const std::uint32_t word : words)
        for (int byte = 0; byte < 4; ++byte)
            hex += fmt::format("{:02x}", (word >> (8 * byte)) & 0xFF);
    return hex;
}

/// Little-endian, as the cipher packs bytes.
std::vector<std::uint32_t> wordsOf(std::string_view hex) {
    const std::string bytes = fromHex(hex);
    // The words start at zero because the bytes are ORed in. The text must hold whole words, eight
    // digits each, or the loop would index past the last one. For example "01020408" becomes
    // 0x08040201.
    std::vector<std::uint32_t> words(bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % 4));
    return words;
}

TEST(Cipher, TheBlockCipherMeetsThePublishedVectors) {
    struct Case {
        const char *key, *plain, *enciphered;
    };
    for (const auto& c : std::vector<Case>{
             {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
             {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
             {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
         }) {
        auto words = wordsOf(c.plain);
        // Works in place: the words hold the plain block before the call and the enciphered one
        // after it.
        cifrarBloqueXxtea(words, fromHex(c.key));
        EXPECT_EQ(toHex(words), c.enciphered) << c.key;
    }
}

// The expected texts come from a separate model of the packing around the block cipher.
TEST(Cipher, IsStandardXxteaByteForByte) {
    struct Case {
        std::string plain, key, enciphered;
    };
    // The result is whole words plus one more: "true" (4 bytes) gives 8 bytes, "false" (5 bytes)
    // gives 12. A key shorter than 16 bytes is accepted too.
    for (const auto& c : std::vector<Case>{
             {"a", KEY, "WyGLdHPu7LY="},
             {"true", KEY, "oRPC+jH6nDU="},
             {"false", KEY, "3YN6oegoecgeEukP"},
             {"¿Qué año es?", KEY, "WdDBila08l+u1bHprOtacq8XNbE="},
             {"true", KEY + "only 16 bytes count"s, "oRPC+jH6nDU="},
             {"true", "short", "SaxK517UCgk="},
         }) {
        EXPECT_EQ(engine::encodeBase64(xxtea_encrypt(c.plain, c.key)), c.enciphered) << c.plain;
        EXPECT_EQ(xxtea_decrypt(*engine::decodeBase64(c.enciphered), c.key), c.plain);
    }
    // More than 52 words take the least number of cycles.
    EXPECT_TRUE(
        engine::encodeBase64(xxtea_encrypt(std::string(300, 'x'), KEY)).starts_with("LJApz9RZ8sF2t/JE6LPItkXY"));
}

TEST(Cipher, TextsOfEveryLengthComeBack) {
    EXPECT_EQ(Utilidades::encriptar(""), "");
    std::string text;
    // The byte is appended after the body has run, so the first round has the empty text and the
    // last one 254 bytes, 255 down to 2. Zero is left out because a deciphered text ends at its
    // first zero byte.
    for (int byte = 255; byte > 0; text += static_cast<char>(byte--)) {
        const auto enciphered = Utilidades::encriptar(text);
        ASSERT_EQ(engine::decodeBase64(enciphered), xxtea_encrypt(text, Constantes::CLAVE_CIFRADO));
        ASSERT_EQ(Utilidades::desencriptar(enciphered), text);
    }
}

TEST(Cipher, ForgivesNoiseAndReadsDamageAsEmpty) {
    const auto padded = Utilidades::encriptar("true");
    // Five bytes encipher to 12, which Base64 writes without "=", while the 8 bytes of "true" need
    // one. The rows below use both forms.
    const auto unpadded = Utilidades::encriptar("false");
    // Foreign characters are skipped and text after the padding is ignored. What cannot be
    // deciphered reads as empty: "AAAAAA==" is a single word where the cipher needs two, and
    // dropping four characters leaves 9 bytes, not whole words. A wrong key also gives the empty
    // text rather than garbage.
    for (const auto& [enciphered, plain] : std::vector<std::pair<std::string, std::string>>{
             {padded.substr(0, 5) + " \n*ñ" + padded.substr(5), "true"},
             {padded + "AAAA", "true"},
             {unpadded + "AAA", "false"},
             {Utilidades::encriptar("cut\0here"s), "cut"},
             {unpadded + "A=", ""},
             {padded.substr(0, padded.size() - 1), ""},
             {unpadded.substr(4), ""},
             {"AAAAAA==", ""},
             {"=", ""},
             {"!?", ""},
             {engine::encodeBase64(xxtea_encrypt("true", "another key")), ""},
         })
        EXPECT_EQ(Utilidades::desencriptar(enciphered), plain) << enciphered;
}

} // namespace
} // namespace kwizendor
