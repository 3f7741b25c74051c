#pragma once

// The XXTEA cipher over bytes: they are packed little-endian into words and followed by a word with their length.
// The key is cut, or padded with zeros, to 16 bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kwizendor {

/// The block cipher alone, in place over two or more words, as its published test vectors give it.
void cifrarBloqueXxtea(std::vector<std::uint32_t>& palabras, std::string_view clave);

/// Empty for no bytes.
std::string xxtea_encrypt(std::string_view datos, std::string_view clave);
/// Nothing when the length word does not fit the data.
std::optional<std::string> xxtea_decrypt(std::string_view datos, std::string_view clave);

} // namespace kwizendor
