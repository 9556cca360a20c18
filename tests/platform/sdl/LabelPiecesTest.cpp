/*
 * Checks how parsed rich text is cut into the pieces between which a label may break its lines,
 * including which punctuation must stay with its neighbour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/LabelCache.h"

namespace fr::sdl {
namespace {

// A hard break is shown as a backslash and an n, so it stays visible in failure output.
std::vector<std::string> Pieces(const std::string& text) {
  std::vector<std::string> out;
  for (const LabelPiece& p : LabelPieces(ParseRichText(text, Color{1, 1, 1, 1}))) out.push_back(p.newline ? "\\n" : p.text);
  return out;
}

// Closing marks join the piece before them and opening marks the piece after, so "（慢）" does both
// and stays whole.
TEST(LabelPiecesTest, LinesBreakBetweenHanCharactersButNotBeforeClosingOrAfterOpeningMarks) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"僵尸来了", {"僵", "尸", "来", "了"}},
      {"疼。好的，走！", {"疼。", "好", "的，", "走！"}},
      {"攻击（慢）", {"攻", "击", "（慢）"}},
      {"每1.5s。发射", {"每", "1.5s。", "发", "射"}},  // a word keeps its mark too
      {"《图鉴》", {"《图", "鉴》"}},
      {"上\n。下", {"上", "\\n", "。", "下"}},  // a mark after a hard break has nothing to join
      {"a b", {"a", " ", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pieces(c.text), c.pieces) << c.text;
}

// A piece has one colour, so joining the white mark to the red 5 would recolour one of them.
TEST(LabelPiecesTest, AMarkJoinsOnlyAPieceOfItsOwnColour) {
  const std::vector<LabelPiece> pieces = LabelPieces(ParseRichText("<color=red>5</color>。", Color{1, 1, 1, 1}));
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[1].text, "。");
  EXPECT_EQ(pieces[1].color, (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace fr::sdl
