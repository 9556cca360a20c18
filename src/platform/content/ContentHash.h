#pragma once
// A fingerprint of a content folder: every regular file's path (relative, with forward slashes) and bytes,
// in path order, through 64-bit FNV-1a, as 16 hex digits. A record made with other content replays
// differently, so it is refused by this.
#include <filesystem>
#include <string>

namespace fr {

// Throws std::runtime_error when a file under `folder` cannot be read.
std::string ContentHash(const std::filesystem::path& folder);

}  // namespace fr
