#pragma once
// Rich text: "<color=red>...</color>" and "<color=#rrggbb>...</color>" (or #rrggbbaa) colour runs,
// nested; anything else is text. Line breaks are '\n'.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace fr {

struct TextRun {
  std::string text;
  Color color;
};

std::vector<TextRun> ParseRichText(const std::string& text, Color base);
// The text without its markup.
std::string StripRichText(const std::string& text);
// A colour name ("red", "yellow", ...) or "#rrggbb[aa]"; false when it is neither.
bool ParseColor(const std::string& text, Color& out);

}  // namespace fr
