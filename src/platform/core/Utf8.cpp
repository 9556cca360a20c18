/*
 * Decodes UTF-8 from the length bits of the lead byte, and scans a text for its first Han
 * character.
 */
#include "platform/core/Utf8.h"

#include <algorithm>

namespace fr {

std::size_t NextCodePoint(const std::string& s, std::size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  n = std::min(n, s.size() - i);
  // Strips the length bits, then each further byte adds six: E4 B8 AD gives 0x4, 0x138, 0x4E2D.
  c = n == 1 ? b : static_cast<char32_t>(b & (0x7F >> n));
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return n;
}

bool HasHan(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    char32_t c = 0;
    i += NextCodePoint(s, i, c);
    if (IsHan(c)) return true;
  }
  return false;
}

}  // namespace fr
