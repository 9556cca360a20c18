/*
 * Translates the game's Chinese texts at the moment they are drawn. Use loads one language's table
 * and derives the placeholder patterns from its keys; Show looks a text up in its memo and
 * otherwise runs Translate, which falls back from whole texts to ever smaller pieces. All of it
 * shares the one State behind Current, so a call to Use changes what every later Show returns.
 * Pieces without a translation are collected on the way and logged by Show.
 */
#include "platform/content/Texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"

namespace fr {

namespace {

// A key with placeholders: its literal parts, and which argument stands between each two.
struct Pattern {
  std::vector<std::string> parts;  // one more than `args`
  std::vector<int> args;
  std::string value;
};

// With the language at kChinese the table and patterns are empty and Show returns texts unchanged.
// The memo belongs to the loaded table, so the two have to be cleared together.
struct State {
  std::string language = Texts::kChinese;
  std::unordered_map<std::string, std::string> table;
  std::vector<Pattern> patterns;
  std::unordered_map<std::string, std::string> shown;  // what Show gave each text drawn so far
  std::set<std::string> warned;
};

State& Current() {
  static State state;
  return state;
}

// Han characters and the punctuation that goes with them, which a run of Chinese keeps.
bool IsChinese(char32_t c) { return IsHan(c) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF); }

// Splits keys at their placeholders: "阶段: {0}" becomes the parts "阶段: " and "" with the argument
// 0. Keys without a placeholder are left to the table lookup.
std::vector<Pattern> PatternsOf(const std::unordered_map<std::string, std::string>& table) {
  std::vector<Pattern> patterns;
  for (const auto& [key, value] : table) {
    Pattern p;
    std::size_t from = 0;
    for (std::size_t open = key.find('{'); open != std::string::npos; open = key.find('{', from)) {
      const std::size_t close = key.find('}', open);
      // A placeholder is one or two digits in braces: "{12}" has its braces 3 apart and passes,
      // "{123}" does not. At the first brace that fails, the rest of the key is taken as literal
      // text. The limit also keeps stoi from overflowing.
      if (close == std::string::npos || close == open + 1 || close - open > 3) break;
      const std::string digits = key.substr(open + 1, close - open - 1);
      if (digits.find_first_not_of("0123456789") != std::string::npos) break;
      p.parts.push_back(key.substr(from, open - from));
      p.args.push_back(std::stoi(digits));
      from = close + 1;
    }
    if (p.args.empty()) continue;
    p.parts.push_back(key.substr(from));
    p.value = value;
    patterns.push_back(std::move(p));
  }
  // Longer literal text first: "继续游戏 {0}" before "{0} {1}".
  std::sort(patterns.begin(), patterns.end(), [](const Pattern& a, const Pattern& b) {
    std::size_t la = 0, lb = 0;
    for (const auto& part : a.parts) la += part.size();
    for (const auto& part : b.parts) lb += part.size();
    // The table is unordered, so equal lengths are ordered by their parts to keep the choice of
    // pattern from depending on hash order.
    return la != lb ? la > lb : a.parts < b.parts;
  });
  return patterns;
}

// The arguments `text` gives `p`'s placeholders, each as short as it can be; false when it does not fit.
bool Match(const Pattern& p, const std::string& text, std::vector<std::string>& args) {
  if (text.compare(0, p.parts[0].size(), p.parts[0]) != 0) return false;
  std::size_t at = p.parts[0].size();
  args.clear();
  for (std::size_t i = 0; i < p.args.size(); ++i) {
    const std::string& next = p.parts[i + 1];
    const bool last = i + 1 == p.args.size();
    std::size_t end = std::string::npos;
    if (last) {
      // The closing literal is compared at the end of the text, not searched for, so nothing can
      // be left over behind it. The size test comes first because the subtraction in the
      // comparison would otherwise wrap.
      if (next.size() > text.size() - at || text.compare(text.size() - next.size(), next.size(), next) != 0) return false;
      end = text.size() - next.size();
    } else {
      end = next.empty() ? at + 1 : text.find(next, at + 1);
    }
    // An empty argument is no match: "阶段: " alone does not fit "阶段: {0}".
    if (end == std::string::npos || end <= at) return false;
    args.push_back(text.substr(at, end - at));
    at = end + next.size();
  }
  return true;
}

std::string Translate(const std::string& text, std::set<std::string>& missing);

// Places arguments by their number, so a translation may reorder or repeat them. An argument that
// holds Chinese is translated first, adding to the same set of missing pieces.
std::string Fill(const Pattern& p, const std::vector<std::string>& args, std::set<std::string>& missing) {
  std::string out = p.value;
  for (std::size_t i = 0; i < p.args.size(); ++i) {
    const std::string mark = "{" + std::to_string(p.args[i]) + "}";
    const std::string arg = HasHan(args[i]) ? Translate(args[i], missing) : args[i];
    // The search resumes behind the inserted text, so an argument that itself contains the mark is
    // not replaced over and over.
    for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + arg.size())) out.replace(at, mark.size(), arg);
  }
  return out;
}

// Whole text, then a key with placeholders, then line by line, then each run of Chinese on its own.
std::string Translate(const std::string& text, std::set<std::string>& missing) {
  const State& state = Current();
  if (const auto it = state.table.find(text); it != state.table.end()) return it->second;
  std::vector<std::string> args;
  for (const Pattern& p : state.patterns) {
    if (Match(p, text, args)) return Fill(p, args, missing);
  }
  if (const std::size_t newline = text.find('\n'); newline != std::string::npos) {
    // The first line has no further newline, and the remainder goes through all the steps again,
    // so a key that spans several of the remaining lines can still match.
    return Translate(text.substr(0, newline), missing) + "\n" + Translate(text.substr(newline + 1), missing);
  }
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    i += NextCodePoint(text, i, c);
    // Runs alternate between Chinese and everything else: "HP 射手 3" splits into "HP ", "射手" and "
    // 3", and just the middle one is looked up.
    const bool chinese = IsChinese(c);
    while (i < text.size()) {
      const std::size_t n = NextCodePoint(text, i, c);
      if (IsChinese(c) != chinese) break;
      i += n;
    }
    const std::string run = text.substr(start, i - start);
    // A run of nothing but Chinese punctuation is copied as it is and never reported as missing.
    if (!chinese || !HasHan(run)) {
      out += run;
    } else if (const auto it = state.table.find(run); it != state.table.end()) {
      out += it->second;
    } else {
      missing.insert(run);
      out += run;
    }
  }
  return out;
}

}  // namespace

bool Texts::Use(const std::string& language, const std::filesystem::path& contentDir) {
  State& state = Current();
  // The old state goes before anything is checked, so each failing return below leaves Chinese in
  // force rather than the previous language.
  state.shown.clear();
  state.table.clear();
  state.patterns.clear();
  state.language = kChinese;
  if (language == kChinese) return true;
  // The stored setting names a file: only a language's code may, never a path.
  const bool code = !language.empty() && language.size() <= 8 &&
                    std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  if (!code) {
    Log::Warning("\"{0}\" is no language; the texts are shown in Chinese", language);
    return false;
  }
  const std::filesystem::path file = contentDir / "texts" / (language + ".json");
  const FileText read = FileReader::Read(file, FileReader::kContentLimit);
  // Parsing is told not to throw: broken JSON gives a discarded value and a failed read gives
  // null, and both fail the object test that follows.
  const nlohmann::json texts = read.status == FileText::Status::Read ? nlohmann::json::parse(read.text, nullptr, false) : nlohmann::json();
  if (!texts.is_object()) {
    Log::Warning("the texts of language \"{0}\" could not be read from {1}; the texts are shown in Chinese", language, file.string());
    return false;
  }
  for (const auto& [key, value] : texts.items()) {
    // Entries whose value is not a string are skipped and so count as missing when drawn.
    if (value.is_string()) state.table.emplace(key, value.get<std::string>());
  }
  state.patterns = PatternsOf(state.table);
  state.language = language;
  return true;
}

const std::string& Texts::language() { return Current().language; }

std::string Texts::Show(const std::string& text) {
  State& state = Current();
  if (state.language == kChinese || !HasHan(text)) return text;
  // The memo also keeps texts that stayed partly Chinese, so their missing pieces are not searched
  // for again on each draw.
  if (const auto it = state.shown.find(text); it != state.shown.end()) return it->second;
  // Counters and timers make new texts every second: the memo is dropped before it grows large.
  if (state.shown.size() > 20000) state.shown.clear();
  std::set<std::string> missing;
  std::string translated = Translate(text, missing);
  for (const std::string& piece : missing) {
    if (state.warned.insert(piece).second) Log::Warning("no {0} text for \"{1}\"; it is shown in Chinese", state.language, piece);
  }
  return state.shown.emplace(text, std::move(translated)).first->second;
}

}  // namespace fr
