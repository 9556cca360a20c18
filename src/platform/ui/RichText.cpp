/*
 * Turns a string with nested colour tags into a flat list of coloured pieces. ParseRichText walks
 * the text once, gathering characters under the colour on top of a stack, and lets ParseColor
 * decide whether an opening tag is real. StripRichText joins the pieces from that same parser, so
 * both agree on what is markup.
 */
#include "platform/ui/RichText.h"

#include <cstdio>

namespace fr {

bool ParseColor(const std::string& text, Color& out) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNames[] = {{"red", {1, 0, 0, 1}},
                                 {"green", {0, 0.5f, 0, 1}},
                                 {"lime", {0, 1, 0, 1}},
                                 {"blue", {0, 0, 1, 1}},
                                 {"white", {1, 1, 1, 1}},
                                 {"black", {0, 0, 0, 1}},
                                 {"yellow", {1, 0.92f, 0.016f, 1}},
                                 {"cyan", {0, 1, 1, 1}},
                                 {"magenta", {1, 0, 1, 1}},
                                 {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                 {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                 {"orange", {1, 0.65f, 0, 1}},
                                 {"purple", {0.5f, 0, 0.5f, 1}},
                                 {"brown", {0.65f, 0.16f, 0.16f, 1}}};
  for (const Named& n : kNames) {
    if (text == n.name) {
      out = n.color;
      return true;
    }
  }
  // The digits are checked before scanning, so sscanf below cannot stop early or accept a sign or
  // a space.
  if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
      text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b);
    if (text.size() == 9) std::sscanf(text.c_str() + 7, "%2x", &a);
    // "#ff800080" gives red 1, green 128/255 (about 0.5), blue 0 and alpha about 0.5; without the
    // last pair alpha stays 255, which is 1.
    out = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
  }
  return false;
}

std::vector<TextRun> ParseRichText(const std::string& text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    // Neighbours of one colour are merged: "a<color=red></color>b" yields a single run "ab".
    if (!runs.empty() && runs.back().color == stack.back()) {
      runs.back().text += current;
    } else {
      runs.push_back(TextRun{current, stack.back()});
    }
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 7, "<color=") == 0) {
      const std::size_t close = text.find('>', i);
      Color c;
      if (close != std::string::npos && ParseColor(text.substr(i + 7, close - i - 7), c)) {
        // Must come before the push, because flush colours the gathered text with the top of the
        // stack.
        flush();
        stack.push_back(c);
        i = close + 1;
        continue;
      }
    } else if (text.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
      // The size test above keeps the base colour at the bottom, so the stack is never empty; a
      // surplus closing tag stays as text.
      flush();
      stack.pop_back();
      i += 8;
      continue;
    }
    current += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(const std::string& text) {
  std::string out;
  for (const TextRun& run : ParseRichText(text, Color())) out += run.text;
  return out;
}

}  // namespace fr
