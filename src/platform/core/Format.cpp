/*
 * Expands composite patterns and turns numbers into text. FormatArgs scans the pattern once and
 * passes each item's argument and specifier to Apply, which chooses a number style or falls back
 * to Plain; the result is then padded to the item's width. Floating-point values in plain or G
 * style go through General, which lays out the digits found by ShortestDigits. Malformed items are
 * copied to the output instead of raising an error.
 */
#include "platform/core/Format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fr {
namespace {

// Digits and decimal exponent of the shortest representation (at most maxDigits significant digits)
// that reads back as the same value.
void ShortestDigits(double v, int maxDigits, bool asFloat, std::string& digits, int& exponent) {
  char buf[64];
  // Precision p - 1 in %e gives p significant digits. A float is compared as a float: 0.1f widened
  // to double is about 0.100000001, yet "1e-01" already reads back as the same float, so one digit
  // is enough. When no try matches, the last one stays, rounded to maxDigits.
  for (int p = 1; p <= maxDigits; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, v);
    const bool same = asFloat ? std::strtof(buf, nullptr) == static_cast<float>(v) : std::strtod(buf, nullptr) == v;
    if (same) break;
  }
  const std::string s(buf);
  const std::size_t e = s.find('e');
  digits.clear();
  // Keeps only digits, so "1.25e+02" becomes "125" with exponent 2. A sign would be lost here;
  // General passes the absolute value and writes the sign itself.
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] >= '0' && s[i] <= '9') digits += s[i];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  exponent = std::atoi(s.c_str() + e + 1);
}

std::string General(double v, int maxDigits, bool asFloat) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Negative zero also compares equal, so it prints without a sign.
  if (v == 0.0) return "0";
  std::string out = v < 0 ? "-" : "";
  std::string digits;
  int exp = 0;
  ShortestDigits(std::fabs(v), maxDigits, asFloat, digits, exp);
  const int n = static_cast<int>(digits.size());
  // Exponents from -4 to maxDigits - 1 are written positionally. With 7 digits, 1234567 stays as
  // it is, 10000000 becomes "1E+07" and 0.00001 becomes "1E-05".
  if (exp > -5 && exp < maxDigits) {
    if (exp < 0) {
      // Digits "125" with exponent -3 get two zeros after the point: "0.00125".
      out += "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
    } else if (n <= exp + 1) {
      // Digits "12" with exponent 3 are filled up with two zeros: "1200".
      out += digits + std::string(static_cast<std::size_t>(exp + 1 - n), '0');
    } else {
      // Digits "125" with exponent 1 are split after the second: "12.5".
      out += digits.substr(0, static_cast<std::size_t>(exp + 1)) + "." + digits.substr(static_cast<std::size_t>(exp + 1));
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (n > 1) out += "." + digits.substr(1);
  char ebuf[16];
  std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
  return out + ebuf;
}

std::string Fixed(double v, int decimals) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Expects the output of Fixed. The sign and the fraction are set aside so that only integer digits
// are counted: "-1234567.50" becomes "-1,234,567.50".
std::string GroupThousands(const std::string& fixed) {
  const std::size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
  std::size_t end = fixed.find('.');
  if (end == std::string::npos) end = fixed.size();
  std::string intPart = fixed.substr(start, end - start);
  std::string grouped;
  for (std::size_t i = 0; i < intPart.size(); ++i) {
    // A comma goes in wherever the number of digits still to come is a multiple of three, except
    // at the very start.
    if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += ',';
    grouped += intPart[i];
  }
  return fixed.substr(0, start) + grouped + fixed.substr(end);
}

double AsNumber(const FormatArg& arg) {
  return std::visit(
      [](const auto& v) -> double {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // Only lets the visitor compile for strings; Apply returns before asking for their
          // number.
          return 0.0;
        } else {
          return static_cast<double>(v);
        }
      },
      arg);
}

bool IsInteger(const FormatArg& arg) { return std::holds_alternative<long long>(arg) || std::holds_alternative<unsigned long long>(arg); }

std::string Plain(const FormatArg& arg) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return ToString(v);
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return ToString(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else {
          return std::to_string(v);
        }
      },
      arg);
}

std::string Apply(const FormatArg& arg, std::string_view specifier) {
  // Strings and booleans ignore their specifier.
  if (specifier.empty() || std::holds_alternative<std::string>(arg) || std::holds_alternative<bool>(arg)) {
    return Plain(arg);
  }
  const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier[0])));
  const bool hasPrecision = specifier.size() > 1;
  const int precision = hasPrecision ? std::atoi(std::string(specifier.substr(1)).c_str()) : -1;
  const double v = AsNumber(arg);
  switch (kind) {
    case 'F':
      return Fixed(v, hasPrecision ? precision : 2);
    case 'N':
      return GroupThousands(Fixed(v, hasPrecision ? precision : 2));
    case 'P':
      return Fixed(v * 100.0, hasPrecision ? precision : 2) + "%";
    case 'D': {
      if (!IsInteger(arg)) return Plain(arg);
      std::string s = Plain(arg);
      const bool negative = !s.empty() && s[0] == '-';
      if (negative) s.erase(0, 1);
      // The sign does not count towards the width: -5 with D3 becomes "-005".
      if (precision > static_cast<int>(s.size())) s.insert(0, static_cast<std::size_t>(precision) - s.size(), '0');
      return negative ? "-" + s : s;
    }
    case 'G':
      // Integers ignore a G precision. For others it limits the digits and also moves the switch
      // to exponent form: 1234.5 with G3 gives "1.23E+03".
      if (hasPrecision && precision > 0 && !IsInteger(arg)) {
        return General(v, precision, std::holds_alternative<float>(arg));
      }
      return Plain(arg);
    default:
      return Plain(arg);
  }
}

}  // namespace

std::string ToString(float value) { return General(value, 7, true); }
std::string ToString(double value) { return General(value, 15, false); }

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // A single closing brace outside an item falls through and is copied as it is.
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    // With no closing brace the rest of the pattern is copied unchanged.
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    std::string_view item = pattern.substr(i + 1, close - i - 1);
    std::string_view specifier;
    // The specifier is cut off before the width is looked for, so a comma inside it is not taken
    // for a width. "{0,8:F2}" yields specifier "F2", width 8 and index 0.
    if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
      specifier = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
      width = std::atoi(std::string(item.substr(comma + 1)).c_str());
      item = item.substr(0, comma);
    }
    char* end = nullptr;
    const std::string indexText(item);
    const long index = std::strtol(indexText.c_str(), &end, 10);
    // The empty check is needed because strtol on empty text also stops at the terminator and
    // returns 0, which would make "{}" mean the first argument.
    if (indexText.empty() || *end != '\0' || index < 0 || static_cast<std::size_t>(index) >= args.size()) {
      out += pattern.substr(i, close - i + 1);  // an item without an argument stays visible as written
    } else {
      std::string text = Apply(args[static_cast<std::size_t>(index)], specifier);
      const std::size_t w = static_cast<std::size_t>(std::abs(width));
      // A positive width aligns right and a negative one left: 42 in "{0,5}" gets three leading
      // spaces, in "{0,-5}" three trailing ones. Longer text is never cut.
      if (text.size() < w) {
        const std::string pad(w - text.size(), ' ');
        text = width > 0 ? pad + text : text + pad;
      }
      out += text;
    }
    i = close;
  }
  return out;
}

}  // namespace fr
