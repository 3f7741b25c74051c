#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "core/Xxtea.h"
#include "engine/Base64.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace std::string_literals;

constexpr const char* KEY = "0123456789abcdef";

// The expected texts come from a separate model, which reproduces the algorithm's published all-zero test vector.
TEST(Cipher, IsStandardXxteaByteForByte) {
    struct Case {
        std::string plain, key, enciphered;
    };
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
    for (int byte = 255; byte > 0; text += static_cast<char>(byte--)) {
        const auto enciphered = Utilidades::encriptar(text);
        ASSERT_EQ(engine::decodeBase64(enciphered), xxtea_encrypt(text, Constantes::CLAVE_CIFRADO));
        ASSERT_EQ(Utilidades::desencriptar(enciphered), text);
    }
}

TEST(Cipher, ForgivesNoiseAndReadsDamageAsEmpty) {
    const auto padded = Utilidades::encriptar("true");
    const auto unpadded = Utilidades::encriptar("false");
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
