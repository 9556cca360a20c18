/*
 * Turns JSON text into input events sorted by frame, and hands them out as the frames pass. Text
 * goes through a streaming check first, then a full parse, then a check of each event that throws
 * with the source and the event's index. Playback rests on one cursor into the sorted list: taking
 * what is due moves it forward, and Apply passes those events through the script's own queue into
 * the input state. Poll and Apply share that cursor, so an event taken through one is not seen by
 * the other.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/FileReader.h"
#include "platform/core/Format.h"

namespace fr {
namespace {

using Json = nlohmann::json;

// Far beyond any screen, yet small enough that a position stays finite through every conversion.
constexpr double kMaxCoordinate = 100000.0;
// Inclusive: 64 open brackets are accepted and the 65th stops the pass.
constexpr int kMaxDepth = 64;

// The index counts from 0, so the second event of a script is reported as "input event 1".
[[noreturn]] void Fail(const std::string& source, std::size_t index, const std::string& what) {
  throw std::runtime_error(Format("{0}: input event {1}: {2}", source, index, what));
}

float Coordinate(const Json& e, const char* name, const std::string& source, std::size_t index) {
  const auto it = e.find(name);
  if (it == e.end() || !it->is_number()) Fail(source, index, Format("expected a number \"{0}\"", name));
  const double v = it->get<double>();
  // Tested as a double, before narrowing, and written as a negated range so that a NaN would fail
  // too.
  if (!(v >= -kMaxCoordinate && v <= kMaxCoordinate)) {
    Fail(source, index, Format("expected \"{0}\" between -100000 and 100000 pixels", name));
  }
  return static_cast<float>(v);
}

int Button(const Json& e, const std::string& source, std::size_t index) {
  const auto it = e.find("button");
  if (it == e.end()) return 0;
  // Read wide: a huge unsigned number must not wrap onto a valid button.
  const bool ok = it->is_number_unsigned()
                      ? it->get<std::uint64_t>() < InputState::kMouseButtons
                      : it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < InputState::kMouseButtons;
  if (!ok) Fail(source, index, "expected \"button\" 0, 1 or 2");
  return static_cast<int>(it->get<std::int64_t>());
}

// A first pass over the text that knows which event it is in: it bounds the nesting (everything after
// walks values recursively) and places a syntax error. A callback parse would do the same in quadratic time.
class EventTracker final : public nlohmann::json_sax<Json> {
 public:
  // Keeps a reference to the name, not a copy, so the string must outlive the tracker.
  explicit EventTracker(const std::string& source) : source_(source) {}
  // Filled just before a callback returns false; CheckSyntax throws it as it stands.
  std::string error;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  // A key is not a value, so it leaves the event count alone.
  bool key(string_t&) override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // The library's message without its "[json.exception...] " prefix.
    const std::string message = e.what();
    const std::size_t cut = message.find("] ");
    error = Where() + ": not valid JSON: " + (cut == std::string::npos ? message : message.substr(cut + 2));
    return false;
  }

 private:
  // Events are counted only in a script's top-level array; a record's are placed by line and column.
  bool Value() {
    // At depth 1 a value is an element of the outermost array. In [{"frame": 1}, {"frame": 2}] the
    // first object moves index_ from -1 to 0 and the second to 1; the numbers inside sit at depth
    // 2 and are not counted.
    if (depth_ == 1 && array_) ++index_;
    return true;
  }
  bool Open(bool array) {
    // Counted before depth_ grows, because a container is an element of the one around it. Counted
    // afterwards, an event's own object would be seen at depth 2 and missed.
    Value();
    // Only the outermost container decides whether events are counted.
    if (depth_ == 0) array_ = array;
    if (++depth_ <= kMaxDepth) return true;
    error = Format("{0}: nested deeper than {1} levels", Where(), kMaxDepth);
    return false;
  }
  bool Close() {
    --depth_;
    return true;
  }
  // Before the first event, or when the outermost value is no array, index_ is still -1 and the
  // source alone is named.
  std::string Where() const { return index_ < 0 ? source_ : Format("{0}: input event {1}", source_, index_); }

  const std::string& source_;
  int depth_ = 0;
  bool array_ = false;
  long index_ = -1;
};

}  // namespace

// sax_parse returns false when a callback stopped it or the text is malformed, and both paths have
// set tracker.error by then. Text left over after the first JSON value counts as malformed.
void InputScript::CheckSyntax(const std::string& text, const std::string& source) {
  EventTracker tracker(source);
  if (!Json::sax_parse(text, &tracker)) throw std::runtime_error(tracker.error);
}

// Stops at the first bad event, so the caller gets either the whole list or an exception. An empty
// array gives an empty list.
std::vector<InputScript::Event> InputScript::ParseEvents(const Json& root, const std::string& source) {
  if (!root.is_array()) throw std::runtime_error(source + ": expected an array of input events");
  std::vector<Event> events;
  events.reserve(root.size());
  for (std::size_t i = 0; i < root.size(); ++i) {
    const Json& e = root[i];
    if (!e.is_object()) Fail(source, i, "expected an object");
    // The parser types only whole numbers without a minus sign as unsigned, so -1 and 12.0 are
    // both refused here, as is a number too large for 64 bits.
    if (!e.contains("frame") || !e["frame"].is_number_unsigned()) Fail(source, i, "expected a frame number \"frame\" of 0 or more");
    Event ev;
    ev.frame = e["frame"].get<std::uint64_t>();
    // The kinds are tried in order: an object with both "key" and "mouse" is read as a key event
    // and its "mouse" is ignored.
    if (e.contains("key")) {
      if (!e["key"].is_string() || !KeyCodeFromName(e["key"].get<std::string>(), ev.key)) {
        Fail(source, i, "unknown key " + e["key"].dump());
      }
      const auto action = e.find("action");
      // A missing action and one that is not a string both become empty text, which matches
      // neither name and ends in the same error.
      const std::string name = action != e.end() && action->is_string() ? action->get<std::string>() : "";
      if (name == "down") ev.kind = Event::Kind::KeyDown;
      else if (name == "up") ev.kind = Event::Kind::KeyUp;
      else Fail(source, i, "expected \"action\" \"down\" or \"up\"");
    } else if (e.contains("mouse")) {
      const std::string what = e["mouse"].is_string() ? e["mouse"].get<std::string>() : "";
      if (what == "move") ev.kind = Event::Kind::MouseMove;
      else if (what == "down") ev.kind = Event::Kind::MouseDown;
      else if (what == "up") ev.kind = Event::Kind::MouseUp;
      else Fail(source, i, "expected \"mouse\" \"move\", \"down\" or \"up\"");
      // Button and position are read for moves as well, so a move without "x" or "y" is refused
      // just as a press is.
      ev.button = Button(e, source, i);
      ev.position = Vector2{Coordinate(e, "x", source, i), Coordinate(e, "y", source, i)};
    } else if (e.contains("focus")) {
      // A value that is not a string compares unequal to "lost", so it needs no type check of its
      // own.
      if (e["focus"] != "lost") Fail(source, i, "expected \"focus\" \"lost\"");
      ev.kind = Event::Kind::ReleaseAll;
    } else {
      Fail(source, i, "expected \"key\", \"mouse\" or \"focus\"");
    }
    events.push_back(ev);
  }
  // Sorted once: inserting each event in place costs quadratic time on a long script given out of order.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return events;
}

// Writes the member names and words that ParseEvents accepts; a change to either must be made in
// both. The ordered JSON type keeps "frame" first.
std::string InputScript::EventJson(const Event& e) {
  nlohmann::ordered_json j;
  j["frame"] = e.frame;
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
      j["key"] = KeyCodeName(e.key);
      j["action"] = e.kind == InputEvent::Kind::KeyDown ? "down" : "up";
      break;
    case InputEvent::Kind::MouseMove:
    case InputEvent::Kind::MouseDown:
    case InputEvent::Kind::MouseUp:
      j["mouse"] = e.kind == InputEvent::Kind::MouseMove ? "move" : e.kind == InputEvent::Kind::MouseDown ? "down" : "up";
      j["button"] = e.button;
      // A float widened to double prints in a form that reads back to the same float.
      j["x"] = static_cast<double>(e.position.x);
      j["y"] = static_cast<double>(e.position.y);
      break;
    case InputEvent::Kind::ReleaseAll:
      j["focus"] = "lost";
      break;
  }
  return j.dump();
}

InputScript InputScript::Parse(const std::string& text, const std::string& source) {
  // Must run before the tree is built: bad or too deeply nested text then throws with the source's
  // name, not as the library's own exception from Json::parse.
  CheckSyntax(text, source);
  const Json root = Json::parse(text);
  InputScript script;
  // A run's record plays as the script of its events.
  const bool record = root.is_object() && root.contains("events");
  // The const operator[] needs the member to exist, which `record` has established. Only the
  // events of a record are read here; its other members go unchecked. An object without "events"
  // is passed on whole and refused for not being an array.
  script.events_ = ParseEvents(record ? root["events"] : root, source);
  return script;
}

// Does not sort: the caller must pass events in frame order, since TakeDue stops at the first
// later frame and Add searches by halves.
InputScript::InputScript(std::vector<Event> events) : events_(std::move(events)) {}

InputScript InputScript::Load(const std::filesystem::path& file) {
  FileText read = FileReader::Read(file, FileReader::kInputLimit);
  if (read.status == FileText::Status::Missing) throw std::runtime_error(file.string() + ": cannot be read");
  if (read.status == FileText::Status::Refused) throw std::runtime_error(file.string() + ": cannot be read: " + read.problem);
  return Parse(read.text, file.string());
}

void InputScript::Add(const Event& event) {
  // Stable by frame: events of one frame keep the order they were given in.
  const auto at =
      std::upper_bound(events_.begin(), events_.end(), event.frame, [](std::uint64_t f, const Event& e) { return f < e.frame; });
  // With events at frames 3, 5, 5 and 9, a new one for frame 5 goes in before the 9, after both
  // others of its frame.
  events_.insert(at, event);
}

// Takes overdue events too, so a skipped frame loses nothing: with events at 3, 5 and 9, a first
// call for frame 7 appends 3 and 5 and leaves next_ at 2. The cursor never moves back. Only the
// InputEvent part is appended; the frame number is dropped.
void InputScript::TakeDue(std::uint64_t frame, std::vector<InputEvent>& due) {
  while (next_ < events_.size() && events_[next_].frame <= frame) due.push_back(events_[next_++]);
}

void InputScript::Apply(InputState& input, std::uint64_t frame) {
  std::vector<InputEvent> due;
  TakeDue(frame, due);
  for (const InputEvent& e : due) queue_.Push(e);
  // Fed even when nothing is due, because the queue may still hold events from earlier frames.
  queue_.Feed(input);
}

}  // namespace fr
