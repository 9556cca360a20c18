/*
 * Sends each message through one shared spdlog logger to a list of sinks: the console, an optional
 * file and any live captures. The logger filters nothing, so each sink's own level decides what it
 * takes. Configure changes the console level and replaces the file sink, while a capture adds its
 * sink on construction and removes it on destruction.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace fr {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

// Relies on spdlog's ascending level order: critical also becomes Error, and trace and debug
// become Info.
LogLevel FromSpd(spdlog::level::level_enum level) {
  if (level >= spdlog::level::err) return LogLevel::Error;
  if (level == spdlog::level::warn) return LogLevel::Warning;
  return LogLevel::Info;
}

constexpr const char* kFileFlusher = "fiverows-file";

struct LoggerState {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<spdlog::sinks::sink> file;
};

// Built on first use, so logging works even from another file's static initialisation.
LoggerState& State() {
  static LoggerState state = [] {
    LoggerState s;
    s.console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    s.console->set_pattern("[%l] %v");
    s.logger = std::make_shared<spdlog::logger>("fiverows", s.console);
    // The logger itself passes everything; sinks filter, so a capture sees every level.
    s.logger->set_level(spdlog::level::trace);
    return s;
  }();
  return state;
}

}  // namespace

struct LogCapture::Sink final : spdlog::sinks::base_sink<std::mutex> {
  std::vector<LogEntry> entries;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is only a view into the message being logged, so the text is copied to outlive
    // the call. base_sink holds its mutex around this method.
    entries.push_back(LogEntry{FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}
};

bool Log::Enabled(LogLevel level) {
  const auto& sinks = State().logger->sinks();
  return std::any_of(sinks.begin(), sinks.end(), [&](const auto& sink) { return sink->should_log(ToSpd(level)); });
}

// The message goes in as an argument, not as the pattern, so braces in it are written literally.
void Log::Write(LogLevel level, std::string_view message) { State().logger->log(ToSpd(level), "{}", message); }

void Log::Configure(LogLevel consoleLevel, const std::string& file) {
  LoggerState& s = State();
  s.console->set_level(ToSpd(consoleLevel));
  auto& sinks = s.logger->sinks();
  if (s.file) {
    // Removes only the old file sink, by pointer, so captures made before a reconfiguration keep
    // recording.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
    s.file.reset();
  }
  // Must come before the registration below, since spdlog throws on a duplicate logger name. It
  // also lets go of the registry's hold on the old file sink.
  spdlog::drop(kFileFlusher);
  if (!file.empty()) {
    // The true truncates: a file already at this path is emptied.
    s.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file, true);
    s.file->set_pattern("[%l] %v");
    s.file->set_level(spdlog::level::info);
    sinks.push_back(s.file);
    // The file is what is left after a crash: warnings and errors reach it at once, the rest within a
    // second. spdlog's flusher thread flushes registered loggers only, so the file sink (thread-safe) gets
    // one of its own; the thread stops when spdlog's registry goes at exit.
    s.logger->flush_on(spdlog::level::warn);
    spdlog::register_logger(std::make_shared<spdlog::logger>(kFileFlusher, s.file));
    // A static initialiser runs once, so configuring again does not restart the flusher thread.
    static const bool flusherStarted = (spdlog::flush_every(std::chrono::seconds(1)), true);
    (void)flusherStarted;
  } else {
    s.logger->flush_on(spdlog::level::off);
  }
}

// Matches lower case exactly; on unknown text it returns false and leaves level as it was.
bool Log::ParseLevel(std::string_view text, LogLevel& level) {
  if (text == "info") level = LogLevel::Info;
  else if (text == "warning") level = LogLevel::Warning;
  else if (text == "error") level = LogLevel::Error;
  else return false;
  return true;
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { State().logger->sinks().push_back(sink_); }

// Takes out only its own sink, so overlapping captures may end in any order.
LogCapture::~LogCapture() {
  auto& sinks = State().logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

const std::vector<LogEntry>& LogCapture::entries() const { return sink_->entries; }

// Compares the whole message, not a part of it.
bool LogCapture::Contains(LogLevel level, std::string_view message) const {
  return std::any_of(sink_->entries.begin(), sink_->entries.end(),
                     [&](const LogEntry& e) { return e.level == level && e.message == message; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(sink_->entries.begin(), sink_->entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void LogCapture::Clear() { sink_->entries.clear(); }

}  // namespace fr
