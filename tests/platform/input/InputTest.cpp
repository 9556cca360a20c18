/*
 * Checks how raw input events become what a game sees in one frame, and what the input layer
 * refuses. Events reach an InputState in two ways: through an InputQueue, which spreads fast
 * events over several frames, or through an InputScript parsed from JSON, which plays them on the
 * frames they name. Both need BeginFrame between one frame's events and the next, since it ends
 * the one-frame down and up states. The fixture tests go through the engine's Step instead and ask
 * the backend or the log what arrived.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputQueue.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

class InputTest : public EngineFixture {};

TEST_F(InputTest, DownAndUpLastOneFrameWhileHeldLasts) {
  PressKey(KeyCode::E);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::GetKey(KeyCode::E));
  // A frame without new events ends the down state but leaves the key held until its release
  // arrives.
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::E));
  EXPECT_TRUE(Input::GetKey(KeyCode::E));
  ReleaseKey(KeyCode::E);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
  EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

// What one frame shows of the primary button, the pointer and the key D.
struct Seen {
  bool down = false, up = false, held = false;
  Vector2 at;
  // Filled from GetKeyDown, so it is true in the frame where D goes down and not while D stays
  // held.
  bool key = false;
  bool operator==(const Seen&) const = default;
};

// gtest prints a failed EXPECT_EQ through this operator; without it a mismatch would show as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{down " << s.down << ", up " << s.up << ", held " << s.held << ", at " << s.at.x << "," << s.at.y << ", key " << s.key
             << "}";
}

InputEvent Mouse(InputEvent::Kind kind, Vector2 at) { return InputEvent{kind, KeyCode::None, 0, at}; }

// Events that come in faster than frames reach the per-frame state in order: a press at its own point, a
// move while held seen held, a release where it happened; a click in place stays one frame.
TEST(InputQueueTest, EventsOfOneFrameAreSeenInTheirOrder) {
  using K = InputEvent::Kind;
  const Vector2 p{100, 200};
  const Vector2 q{165, 200};
  const Vector2 r{230, 200};
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<Seen> frames;
  };
  // Held is the state at the end of the frame, so a click in place gives down and up with held
  // false. In the second case the two moves fold into one frame at r, and the release still waits
  // for the next frame although the pointer is already there. In the third the release at q first
  // shows as a held move to q, so a drag is seen before it ends.
  const Case cases[] = {
      {"a click in place", {Mouse(K::MouseDown, p), Mouse(K::MouseUp, p)}, {{true, true, false, p}}},
      {"a press, moves and a release",
       {Mouse(K::MouseDown, p), Mouse(K::MouseMove, q), Mouse(K::MouseMove, r), Mouse(K::MouseUp, r)},
       {{true, false, true, p}, {false, false, true, r}, {false, true, false, r}}},
      {"a release away from the pointer",
       {Mouse(K::MouseDown, p), Mouse(K::MouseUp, q)},
       {{true, false, true, p}, {false, false, true, q}, {false, true, false, q}}},
      {"moves before a press share its frame", {Mouse(K::MouseMove, q), Mouse(K::MouseDown, r)}, {{true, false, true, r}}},
      {"a key after a press waits with the move before it",
       {Mouse(K::MouseDown, p), Mouse(K::MouseMove, q), InputEvent{K::KeyDown, KeyCode::D, 0, {}}},
       {{true, false, true, p}, {false, false, true, q, true}}},
      {"focus lost mid-drag releases in a frame of its own",
       {Mouse(K::MouseDown, p), Mouse(K::MouseMove, q), InputEvent{K::ReleaseAll, KeyCode::None, 0, {}}},
       {{true, false, true, p}, {false, false, true, q}, {false, true, false, q}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState input;
    InputQueue queue;
    // The whole list is queued before the first frame begins, as if it had all arrived within one
    // frame.
    for (const InputEvent& e : c.events) queue.Push(e);
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      // BeginFrame has to come before Feed: it clears the down and up of the frame before, which
      // would otherwise be read again here.
      input.BeginFrame();
      queue.Feed(input);
      const Seen seen{input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.GetMouseButton(0), input.mousePosition(),
                      input.GetKeyDown(KeyCode::D)};
      EXPECT_EQ(seen, c.frames[frame]) << "frame " << frame;
    }
    // Anything left over would mean the events needed more frames than the case lists.
    EXPECT_TRUE(queue.empty());
  }
}

TEST(InputScriptTest, ParsesTimedEventsAndAppliesThemOnTheirFrame) {
  // Frame 0 stands after a frame 2 event in the text, so events must be played by their frame
  // number and not by their place in the list. Those of one frame keep their order: down, up,
  // move.
  InputScript script = InputScript::Parse(R"([
    {"frame": 2, "mouse": "down", "button": 1, "x": 5, "y": 6},
    {"frame": 0, "key": "D", "action": "down"},
    {"frame": 2, "mouse": "up", "button": 1, "x": 5, "y": 6},
    {"frame": 2, "mouse": "move", "x": 7, "y": 8}])",
                                          "test");
  InputState input;
  script.Apply(input, 0);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
  input.BeginFrame();
  script.Apply(input, 1);
  EXPECT_TRUE(input.GetKey(KeyCode::D));
  EXPECT_FALSE(input.GetMouseButtonDown(1));
  input.BeginFrame();
  // All three events of frame 2 are due now. The click completes within this frame at (5, 6), and
  // the move to (7, 8) is held over to frame 3, for which the script lists nothing.
  script.Apply(input, 2);
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButtonUp(1));
  EXPECT_EQ(input.mousePosition(), (Vector2{5, 6})) << "the click is seen where it was made";
  input.BeginFrame();
  script.Apply(input, 3);
  EXPECT_EQ(input.mousePosition(), (Vector2{7, 8})) << "the move after it follows in the next frame";
}

TEST(InputScriptTest, RejectsWhatItCannotPlay) {
  // 5000 nested arrays, far past the limit of 64 levels. They become the value of "key" in the
  // second event of the last case, so the message must name event 1.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // Each text is paired with the complete message. Several numbers sit just past a type:
  // 18446744073709551616 is 2^64, and 4294967296 is 2^32, which would pass as button 0 if it were
  // cut to 32 bits before the range check.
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
      // Reached when Parse accepts the text. The cut to 200 characters keeps the deeply nested
      // case, over 10000 long, from flooding the output.
      ADD_FAILURE() << text.substr(0, 200);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

// A script file is read only when it is a regular file of at most 64 MiB: a FIFO would block, /dev/zero
// fill memory.
TEST(InputScriptTest, LoadsOnlyARegularFileWithinTheLimit) {
  namespace fs = std::filesystem;
  const fs::path dir = MakeTempDir("input-files");
  const fs::path fifo = dir / "fifo.json";
  // Nothing writes to this FIFO, so a Load that opened it in the usual blocking way would hang the
  // test. Mode 0644 lets the owner read it, which leaves the kind of file as the reason for the
  // refusal.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path large = dir / "large.json";
  // The temporary stream closes at the end of this statement, so its two bytes are on disk before
  // the resize stretches the file to 67108865 bytes, one more than the limit.
  std::ofstream(large) << "[]";
  fs::resize_file(large, 64 * 1024 * 1024 + 1);
  const std::pair<fs::path, std::string> bad[] = {
      {fifo, "it is a FIFO, not a regular file"},
      {"/dev/zero", "it is a device, not a regular file"},
      {dir, "it is a folder"},
      {large, "it is larger than 64 MiB"},
  };
  for (const auto& [file, problem] : bad) {
    try {
      InputScript::Load(file);
      ADD_FAILURE() << file;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read: " + problem);
    }
  }
  fs::remove_all(dir);
}

class ApplicationTest : public EngineFixture {};

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
  EXPECT_TRUE(Application::OpenURL("https://example.org/game?x=1"));
  EXPECT_TRUE(Application::OpenURL("HTTP://example.org"));
  // Besides other schemes, the list holds addresses with no host, one with a space and a word that
  // has no scheme at all. The later check of openedUrls shows that none of them reached the
  // backend, and that accepted ones arrive unchanged, capitals included.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http:///path", "https://example.org/a b",
                          "ftp://example.org", "--help"}) {
    EXPECT_FALSE(Application::OpenURL(bad)) << bad;
  }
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
  // Four requests were made and three arrived. The refused one changes nothing, not even its valid
  // part: the window stays 1280 wide and is not full screen.
  EXPECT_EQ(backend.displayChanges(), 3);
}

}  // namespace
}  // namespace fr::test
