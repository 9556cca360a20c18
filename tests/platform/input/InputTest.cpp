/*
 * Checks three surfaces: per-frame key and mouse state, scripted input events, and requests that
 * go out to the backend. The InputTest cases queue raw events and let Step turn them into the
 * frame's down, held and up answers, while the script tests feed a bare InputState by hand and
 * need no engine. Bad script text and refused addresses are checked down to the exact message.
 */
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class InputTest : public EngineFixture {};

TEST_F(InputTest, DownAndUpLastOneFrameWhileHeldLasts) {
  PressKey(KeyCode::E);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::GetKey(KeyCode::E));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::GetKey(KeyCode::E));
  ReleaseKey(KeyCode::E);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

TEST_F(InputTest, AClickInsideOneFrameIsBothDownAndUp) {
  MouseDown(0, {100, 200});
  MouseUp(0, {110, 210});
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Both edges are kept for the frame, but the button ends it released, and the position is that
  // of the last event.
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{110, 210}));
  EXPECT_FALSE(Input::GetMouseButtonDown(7));
}

TEST(InputScriptTest, ParsesTimedEventsAndAppliesThemOnTheirFrame) {
  // The events are not in frame order: Apply picks those for the frame it is given, and the two
  // for frame 2 take effect in the order they stand, leaving the pointer at (7,8).
  InputScript script = InputScript::Parse(R"([
    {"frame": 2, "mouse": "down", "button": 1, "x": 5, "y": 6},
    {"frame": 0, "key": "D", "action": "down"},
    {"frame": 2, "mouse": "up", "button": 1, "x": 7, "y": 8}])", "test");
  InputState input;
  script.Apply(input, 0);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
  // Clears the down and up edges of the last frame and must come before the next Apply; D stays
  // held.
  input.BeginFrame();
  script.Apply(input, 1);
  EXPECT_TRUE(input.GetKey(KeyCode::D));
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  input.BeginFrame();
  script.Apply(input, 2);
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_EQ(input.mousePosition(), (Vector2{7, 8}));
}

TEST(InputScriptTest, RejectsWhatItCannotPlay) {
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // Where a message names an event, the number is its index from 0, so a fault in the second event
  // says 1. 18446744073709551616 is 2^64 and 4294967296 is 2^32: cut to 64 or 32 bits, both would
  // become 0 and pass for a valid frame or button.
  const std::pair<std::string, std::string> bad[] = {
      {R"({"frame": 1})", "test: expected an array of input events"},
      {R"([{"key": "D", "action": "down"}])", "test: input event 0: expected a frame number \"frame\" of 0 or more"},
      {R"([{"frame": 1, "key": "Ö", "action": "down"}])", "test: input event 0: unknown key \"Ö\""},
      {R"([{"frame": 1, "key": "D", "action": "tap"}])", "test: input event 0: expected \"action\" \"down\" or \"up\""},
      {R"([{"frame": 1, "mouse": "down", "button": 4, "x": 1, "y": 1}])", "test: input event 0: expected \"button\" 0, 1 or 2"},
      {R"([{"frame": 1, "mouse": "move", "x": 1}])", "test: input event 0: expected a number \"y\""},
      {R"([{"frame": -1, "mouse": "move", "x": 1, "y": 1}])", "test: input event 0: expected a frame number \"frame\" of 0 or more"},
      {R"([{"frame": 1.5, "mouse": "move", "x": 1, "y": 1}])", "test: input event 0: expected a frame number \"frame\" of 0 or more"},
      {R"([{"frame": 18446744073709551616, "mouse": "move", "x": 1, "y": 1}])",
       "test: input event 0: expected a frame number \"frame\" of 0 or more"},
      {R"([{"frame": 1, "key": "D", "action": "down"}, {"frame": 1e400, "key": "D", "action": "up"}])",
       "test: input event 1: not valid JSON: number overflow parsing '1e400'"},
      {R"([{"frame": 1, "key": "D", "action": 5}])", "test: input event 0: expected \"action\" \"down\" or \"up\""},
      {R"([{"frame": 1, "mouse": "down", "button": 4294967296, "x": 1, "y": 1}])", "test: input event 0: expected \"button\" 0, 1 or 2"},
      {R"([{"frame": 1, "mouse": "down", "button": -1, "x": 1, "y": 1}])", "test: input event 0: expected \"button\" 0, 1 or 2"},
      {R"([{"frame": 1, "mouse": "up", "x": 1e300, "y": 1}])", "test: input event 0: expected \"x\" between -100000 and 100000 pixels"},
      {R"([{"frame": 1, "mouse": "up", "x": 1, "y": -100001}])", "test: input event 0: expected \"y\" between -100000 and 100000 pixels"},
      {R"([{"frame": 1, "key": "D", "action": "down"}, {"frame": 2, "key": )" + deep + "}]",
       "test: input event 1: nested deeper than 64 levels"},
  };
  for (const auto& [text, message] : bad) {
    try {
      InputScript::Parse(text, "test");
      // Reached when Parse did not throw; the text is cut short because the nested case is over
      // 10,000 characters long.
      ADD_FAILURE() << text.substr(0, 200);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

class ApplicationTest : public EngineFixture {};

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
  EXPECT_TRUE(Application::OpenURL("https://example.org/game?x=1"));
  EXPECT_TRUE(Application::OpenURL("HTTP://example.org"));
  // Refused for another scheme, a missing host or a space in the address; --help has no scheme at
  // all.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http:///path",
                          "https://example.org/a b", "ftp://example.org", "--help"}) {
    EXPECT_FALSE(Application::OpenURL(bad)) << bad;
  }
  // The accepted addresses arrive as given, with the capital HTTP kept.
  EXPECT_EQ(backend.openedUrls(), (std::vector<std::string>{"https://example.org/game?x=1", "HTTP://example.org"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused to open \"file:///etc/passwd\": only http and https addresses are opened"));
}

TEST_F(ApplicationTest, DisplayRequestsReachTheBackend) {
  Screen::SetResolution(1280, 720, false);
  Application::SetTargetFrameRate(30);
  Screen::SetSleepTimeout(Screen::NeverSleep);
  Screen::SetResolution(0, 720, true);  // refused
  EXPECT_EQ(backend.display().width, 1280);
  EXPECT_EQ(backend.display().height, 720);
  EXPECT_FALSE(backend.display().fullScreen);
  EXPECT_EQ(backend.display().targetFrameRate, 30);
  EXPECT_EQ(backend.display().sleepTimeout, Screen::NeverSleep);
  // The three accepted requests count as one change each; the refused one alters nothing, not even
  // the full screen flag it asked for.
  EXPECT_EQ(backend.displayChanges(), 3);
}

}  // namespace
}  // namespace fr::test
