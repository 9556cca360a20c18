#pragma once
// Reading UTF-8 texts one character at a time, and telling Han characters apart.
#include <cstddef>
#include <string>

namespace fr {

// The character starting at byte `i` of `s`: its length in bytes and, in `c`, its code point. A byte that
// starts no character counts alone, as its own value; one cut short at the end takes the bytes left.
std::size_t NextCodePoint(const std::string& s, std::size_t i, char32_t& c);
// A CJK unified ideograph: what makes a text Chinese.
inline bool IsHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }
bool HasHan(const std::string& s);

}  // namespace fr
