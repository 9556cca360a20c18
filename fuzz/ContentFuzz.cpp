// libFuzzer target: one file of a content folder is the input; the rest is the shipped content, linked in
// place, so a template or scene may build on shipped bases (variants) and refer to shipped templates.
// FUZZ_SLOT picks the file: 0 a template (templates/fuzz/Input.json), 1 a scene (scenes/Fuzz.json), 2 project.json.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/Content.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path root;

// A content folder whose every entry links to the shipped one, except the file the input becomes.
void MakeRoot() {
  const fs::path shipped = FIVEROWS_CONTENT_DIR;
  char pattern[] = "/tmp/fiverows-fuzz-XXXXXX";
  root = mkdtemp(pattern);
  for (const auto& entry : fs::directory_iterator(shipped)) {
    const std::string name = entry.path().filename().string();
    if (name == "templates" || name == "scenes") {
      fs::create_directory(root / name);
      for (const auto& inner : fs::directory_iterator(entry.path()))
        fs::create_symlink(inner.path(), root / name / inner.path().filename());
    } else if (!(FUZZ_SLOT == 2 && name == "project.json")) {
      fs::create_symlink(entry.path(), root / name);
    }
  }
  fs::create_directory(root / "templates" / "fuzz");
}

fs::path InputFile() {
  if (FUZZ_SLOT == 0) return root / "templates" / "fuzz" / "Input.json";
  if (FUZZ_SLOT == 1) return root / "scenes" / "Fuzz.json";
  return root / "project.json";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeRoot();
  fr::Log::Configure(fr::LogLevel::Error, "");
  std::atexit([] { fs::remove_all(root); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(InputFile(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  fr::Content content(root);
  try {
    // Read first, as LoadAll does: templates and scenes are checked against its tags and layers.
    content.LoadProject();
    if (FUZZ_SLOT == 0) content.Template("fuzz/Input");
    if (FUZZ_SLOT == 1) content.SceneFile("Fuzz");
  } catch (const fr::ContentError&) {
    // A content error with its file and path is the answer to a bad file; anything else escapes and is a finding.
  }
  return 0;
}
