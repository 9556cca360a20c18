/*
 * Folds a folder's files into one number: the relative paths are gathered and sorted, then each
 * path, size and text goes into a single running FNV-1a hash, whose state carries over from file
 * to file.
 */
#include "platform/content/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/core/FileReader.h"
#include "platform/core/Format.h"

namespace fr {
namespace {

class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    // Bytes are taken unsigned, or those from 0x80 up would sign-extend into the high bits.
    for (const unsigned char c : bytes) hash_ = (hash_ ^ c) * 0x100000001b3ull;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string ContentHash(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder).generic_string());
  }
  // Directory iteration has no set order, so without the sort equal folders could hash
  // differently.
  std::sort(files.begin(), files.end());
  Fnv1a hash;
  for (const std::string& file : files) {
    const FileText read = FileReader::Read(folder / file, FileReader::kContentLimit);
    if (read.status != FileText::Status::Read)
      throw std::runtime_error(Format("{0}: cannot be read {1}", (folder / file).string(), read.problem));
    // The length first, so that no two different folders give the same stream of bytes.
    hash.Add(Format("{0}\n{1}\n", file, read.text.size()));
    hash.Add(read.text);
  }
  // Sixteen digits and the closing null.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.value()));
  return hex;
}

}  // namespace fr
