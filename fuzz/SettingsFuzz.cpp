// libFuzzer target: the input is settings.json; the store reads it (a bad file is moved aside) and saves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/content/PlayerSettings.h"
#include "platform/core/Log.h"

namespace {

std::filesystem::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/fiverows-fuzz-settings-XXXXXX";
  folder = mkdtemp(pattern);
  fr::Log::Configure(fr::LogLevel::Error, "");
  std::atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  std::ofstream(folder / "settings.json", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  fr::SettingsStore store(folder);
  store.Load();
  // What the game reads back and writes again must survive any stored file.
  store.SetFloat("MusicVolume", store.GetFloat("MusicVolume", 0.5f));
  store.GetInt("ScreenWidth", 1920);
  store.GetString("Language", "");
  store.Save();
  return 0;
}
