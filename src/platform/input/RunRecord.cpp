/*
 * Builds, cuts, saves and reloads the record of one run: time steps stored as runs of equal
 * values, and input events stamped with their frame. While recording, each step added lengthens
 * the run by one frame. The frame total equals the sum of the step runs, and loading refuses text
 * that breaks this or puts an event past the end. Replay reads steps through a cursor that moves
 * forward cheaply and starts over when asked for an earlier frame. The two searches for a quiet
 * frame give a count at which the record can be cut.
 */
#include "platform/input/RunRecord.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "platform/core/FileReader.h"
#include "platform/core/Format.h"

namespace fr {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& what) { throw std::runtime_error(source + ": " + what); }

// `is` is one of the library's type tests, such as &Json::is_string, so presence and type are
// checked in one place with one message. The result refers into `root` and lasts only as long as
// it does.
const Json& Member(const Json& root, const char* name, bool (Json::*is)() const noexcept, const char* expected, const std::string& source) {
  const auto it = root.find(name);
  if (it == root.end() || !((*it).*is)()) Fail(source, Format("expected {0} \"{1}\"", expected, name));
  return *it;
}

}  // namespace

// Events are kept in the order of the calls and not sorted, so frames must not go down from one
// call to the next: Until and SettledBefore stop at the first event past their limit.
void RunRecord::AddEvent(std::uint64_t frame, const InputEvent& event) {
  InputScript::Event e;
  static_cast<InputEvent&>(e) = event;
  e.frame = frame;
  events_.push_back(e);
}

void RunRecord::AddStep(double step) {
  // Compared exactly, without a tolerance, because a replay must get the same bits back. Steps
  // 0.01, 0.01 and 0.02 become the runs {0.01, 2} and {0.02, 1}, with frames_ at 3.
  if (steps_.empty() || steps_.back().step != step) steps_.push_back(Run{step, 0});
  ++steps_.back().frames;
  ++frames_;
}

double RunRecord::StepAt(std::uint64_t frame) {
  // The cursor only walks forward, so an earlier frame than its run's first sends it back to the
  // start.
  if (frame < cursorStart_) {
    cursorRun_ = 0;
    cursorStart_ = 0;
  }
  // With runs of 100 and 50 frames, frame 120 passes the first run (cursorStart_ becomes 100) and
  // stops in the second, as 120 is below 150.
  while (cursorRun_ < steps_.size() && frame >= cursorStart_ + steps_[cursorRun_].frames) {
    cursorStart_ += steps_[cursorRun_].frames;
    ++cursorRun_;
  }
  return cursorRun_ < steps_.size() ? steps_[cursorRun_].step : 0.0;
}

RunRecord RunRecord::Until(std::uint64_t frames) const {
  RunRecord cut;
  cut.game = game;
  cut.content = content;
  cut.seed = seed;
  cut.scene = scene;
  cut.exit = exit;
  cut.settings = settings;
  for (const Run& run : steps_) {
    // The subtraction cannot go below zero, since each run adds at most what is left. Cutting runs
    // of 100 and 50 at 120 takes 100, then 20; a further run would take 0 and end the loop.
    const std::uint64_t taken = std::min(run.frames, frames - cut.frames_);
    if (taken == 0) break;
    cut.steps_.push_back(Run{run.step, taken});
    cut.frames_ += taken;
  }
  for (const InputScript::Event& e : events_) {
    // Measured against the frames actually kept, so the cut meets Parse's rule that no event lies
    // at or past the end.
    if (e.frame >= cut.frames_) break;
    cut.events_.push_back(e);
  }
  return cut;
}

// Replays presses and releases to learn what is held when `frames` is reached. With A down at 10,
// B down at 12 and A up at 15, B is still held at 25, so the answer is 10, where the unbroken hold
// began. Had B come up at 20, it would be 25.
std::uint64_t RunRecord::SettledBefore(std::uint64_t frames) const {
  std::set<std::pair<bool, int>> held;  // (a key, its code) or (a button, its number)
  std::uint64_t pressedAt = 0;          // the frame of the first press since nothing was held
  for (const InputScript::Event& e : events_) {
    if (e.frame >= frames) break;
    // Taken before the event is applied, to tell a press that ends a quiet stretch from one that
    // joins keys already held. A repeated press or a release of something not held changes nothing
    // in the set.
    const bool wasSettled = held.empty();
    switch (e.kind) {
      case InputEvent::Kind::KeyDown:
        held.insert({true, static_cast<int>(e.key)});
        break;
      case InputEvent::Kind::KeyUp:
        held.erase({true, static_cast<int>(e.key)});
        break;
      case InputEvent::Kind::MouseDown:
        held.insert({false, e.button});
        break;
      case InputEvent::Kind::MouseUp:
        held.erase({false, e.button});
        break;
      case InputEvent::Kind::ReleaseAll:
        held.clear();
        break;
      case InputEvent::Kind::MouseMove:
        break;
    }
    if (wasSettled && !held.empty()) pressedAt = e.frame;
  }
  return held.empty() ? frames : pressedAt;
}

// With a click at 20 and `frames` at 60, the search restarts from 20, and goes back further if
// something was already held then. Without any press, this is SettledBefore(frames).
std::uint64_t RunRecord::BeforeLastPress(std::uint64_t frames) const {
  std::uint64_t press = frames;
  for (const InputScript::Event& e : events_) {
    if (e.frame >= frames) break;
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::MouseDown) press = e.frame;
  }
  return SettledBefore(press);
}

std::string RunRecord::ToJson() const {
  nlohmann::ordered_json head = {{"record", "fiverows"}, {"format", kFormat}, {"game", game}, {"content", content},
                                 {"seed", seed},         {"scene", scene},    {"exit", exit}, {"frames", frames_}};
  // Left out when empty, which Parse reads back as empty.
  if (!settings.empty()) head["settings"] = nlohmann::ordered_json::parse(settings, nullptr, false);
  std::string out = head.dump();
  out.pop_back();  // the closing brace: steps and events follow, one a line, so a long record stays diffable
  out += ",\n\"steps\": [";
  // The separator goes before each entry, so there is no trailing comma, and an empty list is
  // still valid JSON.
  for (std::size_t i = 0; i < steps_.size(); ++i) out += (i ? ",\n" : "\n") + Json::array({steps_[i].step, steps_[i].frames}).dump();
  out += "\n],\n\"events\": [";
  for (std::size_t i = 0; i < events_.size(); ++i) out += (i ? ",\n" : "\n") + InputScript::EventJson(events_[i]);
  out += "\n]}\n";
  return out;
}

RunRecord RunRecord::Parse(const std::string& text, const std::string& source) {
  InputScript::CheckSyntax(text, source);
  const Json root = Json::parse(text);
  if (!root.is_object() || root.value("record", "") != "fiverows") Fail(source, "not a record of a run (no \"record\": \"fiverows\")");
  const Json& format = Member(root, "format", &Json::is_number_unsigned, "a number", source);
  // Checked ahead of the remaining members, so a record of another format is refused for its
  // format and not for a member it lacks.
  if (format.get<std::uint64_t>() != kFormat)
    Fail(source, Format("a record of format {0}, which this game does not read (it reads {1})", format.dump(), kFormat));
  RunRecord r;
  r.game = Member(root, "game", &Json::is_string, "a text", source).get<std::string>();
  r.content = Member(root, "content", &Json::is_string, "a text", source).get<std::string>();
  const Json& seed = Member(root, "seed", &Json::is_number_unsigned, "a number", source);
  // Compared at 64 bits before narrowing; 4294967296 would otherwise become seed 0.
  if (seed.get<std::uint64_t>() > UINT32_MAX) Fail(source, "expected \"seed\" below 2^32");
  r.seed = seed.get<std::uint32_t>();
  r.scene = Member(root, "scene", &Json::is_string, "a text", source).get<std::string>();
  r.exit = Member(root, "exit", &Json::is_string, "a text", source).get<std::string>();
  if (const auto kept = root.find("settings"); kept != root.end()) {
    if (!kept->is_object()) Fail(source, "expected an object \"settings\"");
    r.settings = kept->dump();
  }
  const std::uint64_t frames = Member(root, "frames", &Json::is_number_unsigned, "a number", source).get<std::uint64_t>();
  const Json& steps = Member(root, "steps", &Json::is_array, "a list", source);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Json& run = steps[i];
    const bool ok = run.is_array() && run.size() == 2 && run[0].is_number() && run[1].is_number_unsigned();
    // Read only once the types are known to fit, as get would throw the library's own exception,
    // without the run's index.
    const double step = ok ? run[0].get<double>() : 0.0;
    const std::uint64_t count = ok ? run[1].get<std::uint64_t>() : 0;
    // The room left is subtracted rather than the sum tested, because the sum could wrap: 100
    // frames plus a count of 2^64 - 1 would come out as 99. This same test keeps r.frames_ within
    // kMaxFrames, so the subtraction cannot wrap.
    if (!ok || !(step >= 0.0 && step <= kMaxStep) || count == 0 || count > kMaxFrames - r.frames_) {
      Fail(source, Format("step run {0}: expected [seconds from 0 to {1}, frames above 0]", i, kMaxStep));
    }
    r.steps_.push_back(Run{step, count});
    r.frames_ += count;
  }
  // Catches a step list that was shortened or edited: runs of 100 and 50 under "frames": 160 are
  // refused.
  if (r.frames_ != frames) Fail(source, Format("the steps make {0} frames, not the {1} it says", r.frames_, frames));
  r.events_ = InputScript::ParseEvents(Member(root, "events", &Json::is_array, "a list", source), source);
  // ParseEvents has sorted the events, so the last one has the highest frame.
  if (!r.events_.empty() && r.events_.back().frame >= r.frames_) Fail(source, "an input event comes after the last frame");
  return r;
}

RunRecord RunRecord::Load(const std::filesystem::path& file) {
  FileText read = FileReader::Read(file, FileReader::kInputLimit);
  if (read.status == FileText::Status::Missing) throw std::runtime_error(file.string() + ": cannot be read");
  if (read.status == FileText::Status::Refused) throw std::runtime_error(file.string() + ": cannot be read: " + read.problem);
  return Parse(read.text, file.string());
}

bool RunRecord::Save(const std::filesystem::path& file) const {
  // Binary keeps the line ends as written on every platform. An existing file is emptied on
  // opening, before the new text is known to be written.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << ToJson();
  // Flushed before the state is tested, so that an error in writing buffered text shows here. A
  // file that failed to open also gives false.
  return static_cast<bool>(out.flush());
}

// The version is compared first, so when both differ only the version is reported.
std::string RunRecord::Mismatch(const std::string& thisGame, const std::string& thisContent) const {
  if (game != thisGame) return Format("it was made by version {0} of the game, and this is version {1}", game, thisGame);
  if (content != thisContent) return Format("it was made with other content (hash {0}; this content's is {1})", content, thisContent);
  return "";
}

}  // namespace fr
