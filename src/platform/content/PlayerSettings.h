#pragma once
// The player's stored settings: ints, floats and strings by key, kept as settings.json in the config
// folder. Writes go to a temporary file that is renamed over the old one, so a crash never leaves half a
// file. A file that cannot be read as JSON (bad syntax, an out-of-range number, nesting deeper than 64
// levels, an object of more than 1024 keys) is moved aside as settings.json.bad (then .bad.1, .bad.2, ...),
// reported once, and defaults are used. One that is there but cannot be read at all (not a regular file,
// over 1 MiB, no permission) is left as it is, reported, and nothing is saved over it that run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

namespace fr {

class SettingsStore {
 public:
  // `folder` empty: the default, $XDG_CONFIG_HOME/fiverows or ~/.config/fiverows.
  explicit SettingsStore(std::filesystem::path folder);
  ~SettingsStore();
  static std::filesystem::path DefaultFolder();

  // Also removes the temporary files of saves that were killed on the way.
  void Load();
  // False, with an error logged, when the file could not be written; the values stay in memory. False,
  // without a word, when the file could not be read at load (that was reported then).
  bool Save();
  bool dirty() const { return dirty_; }
  // Counts the changes since the store was made: tells a change apart from a save that failed before.
  std::uint64_t revision() const { return revision_; }
  const std::filesystem::path& file() const { return file_; }

  bool HasKey(const std::string& key) const;
  // A key stored as another kind (or a number out of the kind's range) reads as the fallback, with a
  // warning once per key.
  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // The values as the text of a JSON object, and back. A run's record keeps the settings it began with,
  // since they change what the same input does (the first-launch notice covers the menu's buttons).
  // Restoring changes the values in memory only: nothing becomes due for saving.
  std::string Snapshot() const;
  void Restore(const std::string& snapshot);

 private:
  template <class V>
  void Put(const std::string& key, const V& value);
  void Changed();
  void RemoveStaleTemps() const;
  void WarnOnce(const std::string& key, const nlohmann::ordered_json& value, const char* expected, const std::string& fallback) const;

  std::filesystem::path file_;
  struct Values;  // the parsed file, kept out of this header
  std::unique_ptr<Values> values_;
  bool dirty_ = false;
  bool kept_ = false;  // the file could not be read, so it is not to be saved over
  std::uint64_t revision_ = 0;
  mutable std::set<std::string> warned_;  // keys of the wrong kind already reported
};

// The current engine's settings, as game code reads them. A key stored as another kind reads as the
// fallback, with a warning.
class PlayerSettings {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace fr
