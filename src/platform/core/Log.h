#pragma once
// The game's log: three levels, written through spdlog to standard error (and optionally a file).
// With arguments, the message is a Format pattern; without, it is written as it stands.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"

namespace fr {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  // Whether a message of this level reaches any output (the console, the file, a capture): a message
  // nobody takes is not formatted.
  static bool Enabled(LogLevel level);

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  template <class A, class... Rest>
  static void Info(std::string_view pattern, const A& a, const Rest&... rest) {
    if (Enabled(LogLevel::Info)) Write(LogLevel::Info, Format(pattern, a, rest...));
  }
  template <class A, class... Rest>
  static void Warning(std::string_view pattern, const A& a, const Rest&... rest) {
    if (Enabled(LogLevel::Warning)) Write(LogLevel::Warning, Format(pattern, a, rest...));
  }
  template <class A, class... Rest>
  static void Error(std::string_view pattern, const A& a, const Rest&... rest) {
    if (Enabled(LogLevel::Error)) Write(LogLevel::Error, Format(pattern, a, rest...));
  }

  // Standard error gets the messages from consoleLevel up; a non-empty file gets every message from info
  // up whatever that level is (it is the full record), flushed at once from warning up and otherwise at
  // least once a second.
  static void Configure(LogLevel consoleLevel, const std::string& file);
  static bool ParseLevel(std::string_view text, LogLevel& level);
};

struct LogEntry {
  LogLevel level;
  std::string message;
};

// Records every message written while it lives, whatever the configured level; tests read it.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const;
  bool Contains(LogLevel level, std::string_view message) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace fr
