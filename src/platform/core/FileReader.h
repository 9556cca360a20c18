#pragma once
// The one way the engine reads a whole file: only a regular file, and only up to a size limit, so a FIFO
// never blocks start-up and a device such as /dev/zero never fills memory.
#include <cstdint>
#include <filesystem>
#include <string>

namespace fr {

struct FileText {
  enum class Status { Read, Missing, Refused };
  Status status = Status::Missing;
  std::string text;     // the file's bytes, when read
  std::string problem;  // why it was refused, e.g. "it is a folder"
};

class FileReader {
 public:
  static constexpr std::uintmax_t kMiB = 1024 * 1024;
  static constexpr std::uintmax_t kContentLimit = 16 * kMiB;  // project, scenes, templates, assets
  static constexpr std::uintmax_t kSettingsLimit = 1 * kMiB;
  static constexpr std::uintmax_t kInputLimit = 64 * kMiB;  // an --input script

  // Missing only when nothing is at the path (or a folder on it is missing); anything there that is not
  // a regular file of at most `limit` bytes is refused, with the reason.
  static FileText Read(const std::filesystem::path& file, std::uintmax_t limit);
};

}  // namespace fr
