#include "platform/content/PlayerSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxDepth = 64;
struct TooDeep {};
}  // namespace

struct SettingsStore::Values {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

SettingsStore::SettingsStore(fs::path folder) : values_(std::make_unique<Values>()) {
  if (folder.empty()) folder = DefaultFolder();
  file_ = folder / "settings.json";
}

fs::path SettingsStore::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "fiverows";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "fiverows";
  return fs::path(".fiverows");
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::HasKey(const std::string& key) const { return values_->json.contains(key); }

void SettingsStore::Load() {
  values_->json = nlohmann::ordered_json::object();
  dirty_ = false;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;  // no file yet: defaults
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string problem;
  try {
    // A flat key/value file needs two levels; a deep one would only recurse on every later dump.
    const auto limitDepth = [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    };
    auto parsed = nlohmann::ordered_json::parse(text.str(), limitDepth);
    if (parsed.is_object()) {
      values_->json = std::move(parsed);
      return;
    }
    problem = "it does not hold an object";
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number beyond a double's range is an out_of_range error.
    problem = e.what();
  } catch (const TooDeep&) {
    problem = Format("it is nested deeper than {0} levels", kMaxDepth);
  }
  // Each bad file gets a name of its own, so a second one never replaces the first.
  std::error_code ec;
  fs::path aside = file_;
  aside += ".bad";
  for (int n = 1; fs::exists(aside, ec); ++n) {
    aside = file_;
    aside += ".bad." + std::to_string(n);
  }
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Warning("settings file {0} could not be read ({1}) and could not be kept aside as {2} ({3}); default settings "
                 "are used",
                 file_.string(), problem, aside.string(), ec.message());
    return;
  }
  Log::Warning("settings file {0} could not be read ({1}); it was kept as {2} and default settings are used",
               file_.string(), problem, aside.string());
}

bool SettingsStore::Save() {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  fs::path temp = file_;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << values_->json.dump(2) << '\n';
    out.flush();
    if (!out) {
      Log::Error("settings could not be written to {0}", temp.string());
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, file_, ec);
  if (ec) {
    Log::Error("settings could not be saved as {0}: {1}", file_.string(), ec.message());
    fs::remove(temp, ec);
    return false;
  }
  dirty_ = false;
  return true;
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const auto it = values_->json.find(key);
  return it != values_->json.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  const auto it = values_->json.find(key);
  return it != values_->json.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_->json.find(key);
  return it != values_->json.end() && it->is_string() ? it->get<std::string>() : fallback;
}

template <class V>
void SettingsStore::Put(const std::string& key, const V& value) {
  // Writing what is already stored changes nothing, so it does not make the file due for saving.
  const nlohmann::ordered_json next = value;
  if (const auto it = values_->json.find(key); it != values_->json.end() && it->type() == next.type() && *it == next) return;
  values_->json[key] = next;
  Changed();
}

void SettingsStore::Changed() {
  dirty_ = true;
  ++revision_;
}

void SettingsStore::SetInt(const std::string& key, int value) { Put(key, value); }

// Stored as a double so the file reads naturally; reading it back as float gives the same value.
void SettingsStore::SetFloat(const std::string& key, float value) { Put(key, static_cast<double>(value)); }

void SettingsStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_->json.erase(key) > 0) Changed();
}

void SettingsStore::DeleteAll() {
  values_->json = nlohmann::ordered_json::object();
  Changed();
}

bool PlayerSettings::HasKey(const std::string& key) { return Engine::Current().settings().HasKey(key); }
int PlayerSettings::GetInt(const std::string& key, int fallback) { return Engine::Current().settings().GetInt(key, fallback); }
float PlayerSettings::GetFloat(const std::string& key, float fallback) {
  return Engine::Current().settings().GetFloat(key, fallback);
}
std::string PlayerSettings::GetString(const std::string& key, const std::string& fallback) {
  return Engine::Current().settings().GetString(key, fallback);
}
void PlayerSettings::SetInt(const std::string& key, int value) { Engine::Current().settings().SetInt(key, value); }
void PlayerSettings::SetFloat(const std::string& key, float value) { Engine::Current().settings().SetFloat(key, value); }
void PlayerSettings::SetString(const std::string& key, const std::string& value) {
  Engine::Current().settings().SetString(key, value);
}
void PlayerSettings::DeleteKey(const std::string& key) { Engine::Current().settings().DeleteKey(key); }
void PlayerSettings::DeleteAll() { Engine::Current().settings().DeleteAll(); }
void PlayerSettings::Save() { Engine::Current().settings().Save(); }

}  // namespace fr
