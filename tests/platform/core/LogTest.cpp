#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace fr::test {
namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A crash right after a warning must find it, and every line before it, in the log file. The file is the
// full record: it takes info lines while standard error shows only warnings and errors.
TEST(LogTest, AWarningReachesTheFileAtOnceWithTheLinesBeforeIt) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("fiverows-log-test-" + std::to_string(::getpid()) + ".log");
  Log::Configure(LogLevel::Warning, file.string());
  EXPECT_TRUE(Log::Enabled(LogLevel::Info));
  Log::Info("before the warning");
  Log::Warning("the warning {0}", 1);
  EXPECT_EQ(Read(file), "[info] before the warning\n[warning] the warning 1\n");
  Log::Error("an error");
  EXPECT_NE(Read(file).find("[error] an error\n"), std::string::npos);
  Log::Configure(LogLevel::Info, "");
  std::filesystem::remove(file);
}

// A message below every output's level is not even formatted; a capture or a file takes every level.
TEST(LogTest, OnlyMessagesSomeoneTakesAreFormatted) {
  Log::Configure(LogLevel::Error, "");
  EXPECT_FALSE(Log::Enabled(LogLevel::Info));
  EXPECT_FALSE(Log::Enabled(LogLevel::Warning));
  EXPECT_TRUE(Log::Enabled(LogLevel::Error));
  {
    LogCapture capture;
    EXPECT_TRUE(Log::Enabled(LogLevel::Info));
    Log::Info("seen {0}", 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "seen 1"));
  }
  EXPECT_FALSE(Log::Enabled(LogLevel::Info));
  Log::Configure(LogLevel::Info, "");
  EXPECT_TRUE(Log::Enabled(LogLevel::Info));
}

}  // namespace
}  // namespace fr::test
