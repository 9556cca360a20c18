#include "platform/content/PlayerSettings.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "platform/content/ContentReader.h"
#include "platform/core/FileReader.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fr {

namespace fs = std::filesystem;

namespace {
constexpr int kMaxDepth = 64;
struct TooDeep {};
struct TooManyKeys {};

const std::string kTempPrefix = "settings.json.tmp";

std::string Shown(const nlohmann::ordered_json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// A temporary file of a save killed on the way: the old fixed name, or a unique one whose process is gone.
// Those of live processes are theirs (another instance may be saving right now), this process's included.
bool StaleTemp(const std::string& name) {
  if (name == kTempPrefix) return true;
  if (name.rfind(kTempPrefix + ".", 0) != 0) return false;
  const std::string rest = name.substr(kTempPrefix.size() + 1);
  long pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (error != std::errc{} || end == rest.data() || *end != '.' || pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Writes the whole text to a new file of its own; 0 on success, else the error number.
int WriteNew(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      return error;
    }
    written += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 ? 0 : errno;
}

std::atomic<unsigned> saves{0};
}  // namespace

struct SettingsStore::Values {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

// Only works out the path; the store stays empty until Load is called.
SettingsStore::SettingsStore(fs::path folder) : values_(std::make_unique<Values>()) {
  if (folder.empty()) folder = DefaultFolder();
  file_ = folder / "settings.json";
}

// A variable that is set but empty counts as unset. With no XDG_CONFIG_HOME and HOME=/home/u the
// result is /home/u/.config/fiverows; with neither, the folder is relative to the working
// directory.
fs::path SettingsStore::DefaultFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "fiverows";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config" / "fiverows";
  return fs::path(".fiverows");
}

// Defined here because values_ can only be destroyed where Values is a complete type. Unsaved
// changes are not written.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::HasKey(const std::string& key) const { return values_->json.contains(key); }

void SettingsStore::RemoveStaleTemps() const {
  std::error_code ec;
  for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (!StaleTemp(it->path().filename().string())) continue;
    std::error_code removeError;
    fs::remove(it->path(), removeError);
  }
}

void SettingsStore::Load() {
  values_->json = nlohmann::ordered_json::object();
  dirty_ = false;
  kept_ = false;
  warned_.clear();
  RemoveStaleTemps();
  const FileText read = FileReader::Read(file_, FileReader::kSettingsLimit);
  if (read.status == FileText::Status::Missing) return;  // no file yet: defaults
  if (read.status == FileText::Status::Refused) {
    // It may hold the player's settings still: left as it is, and nothing is saved over it.
    kept_ = true;
    Log::Warning(
        "settings file {0} could not be read ({1}); it is left as it is, default settings are used and "
        "nothing is saved this run",
        file_.string(), read.problem);
    return;
  }
  std::string problem;
  try {
    // A flat key/value file needs two levels; a deep one would only recurse on every later dump. Objects
    // keep key order, so each key is found by a linear search: a huge one would load in quadratic time.
    std::vector<std::size_t> keys;
    const auto limit = [&keys](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
      using Event = nlohmann::ordered_json::parse_event_t;
      if (depth > kMaxDepth) throw TooDeep{};
      if (event == Event::object_start) keys.push_back(0);
      if (event == Event::object_end) keys.pop_back();
      if (event == Event::key && ++keys.back() > kMaxJsonKeys) throw TooManyKeys{};
      return true;
    };
    auto parsed = nlohmann::ordered_json::parse(read.text, limit);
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
  } catch (const TooManyKeys&) {
    problem = Format("an object in it holds more than {0} keys", kMaxJsonKeys);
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
    Log::Warning(
        "settings file {0} could not be read ({1}) and could not be kept aside as {2} ({3}); default settings "
        "are used",
        file_.string(), problem, aside.string(), ec.message());
    return;
  }
  Log::Warning("settings file {0} could not be read ({1}); it was kept as {2} and default settings are used", file_.string(), problem,
               aside.string());
}

bool SettingsStore::Save() {
  if (kept_) return false;  // said at load: the unreadable file is not replaced
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  // A name of its own for each save, so two instances sharing the folder never write or rename each
  // other's; the rename over the old file stays atomic.
  const std::string text = values_->json.dump(2) + "\n";
  fs::path temp;
  int error = 0;
  do {  // a name still taken is a leftover of an earlier process that had this id
    temp = file_;
    temp += Format(".tmp.{0}.{1}", static_cast<long>(::getpid()), saves.fetch_add(1));
    error = WriteNew(temp, text);
  } while (error == EEXIST);
  if (error != 0) {
    Log::Error("settings could not be written to {0}: {1}", temp.string(), std::strerror(error));
    fs::remove(temp, ec);
    return false;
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

void SettingsStore::WarnOnce(const std::string& key, const nlohmann::ordered_json& value, const char* expected,
                             const std::string& fallback) const {
  if (!warned_.insert(key).second) return;
  Log::Warning("the setting {0} = {1} is not {2}; using {3}", key, Shown(value), expected, fallback);
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  const auto it = values_->json.find(key);
  if (it == values_->json.end()) return fallback;
  if (FitsInt(*it)) return it->get<int>();
  WarnOnce(key, *it, "a whole number of 32 bits", std::to_string(fallback));
  return fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  const auto it = values_->json.find(key);
  if (it == values_->json.end()) return fallback;
  if (FitsFloat(*it)) return it->get<float>();
  WarnOnce(key, *it, "a number a float can hold", Format("{0}", fallback));
  return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_->json.find(key);
  if (it == values_->json.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  WarnOnce(key, *it, "a string", "\"" + fallback + "\"");
  return fallback;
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

// Stored as the double with the float's shortest decimal form (0.9f as 0.9, not 0.8999999761581421), so the
// file reads as written; reading it back as float gives the same value.
void SettingsStore::SetFloat(const std::string& key, float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double wide = value;
  std::from_chars(text, end, wide);
  Put(key, wide);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_->json.erase(key) > 0) Changed();
}

void SettingsStore::DeleteAll() {
  values_->json = nlohmann::ordered_json::object();
  Changed();
}

std::string SettingsStore::Snapshot() const { return values_->json.dump(); }

void SettingsStore::Restore(const std::string& snapshot) {
  auto parsed = nlohmann::ordered_json::parse(snapshot, nullptr, false);
  if (!parsed.is_object()) return;
  values_->json = std::move(parsed);
  warned_.clear();
}

bool PlayerSettings::HasKey(const std::string& key) { return Engine::Current().settings().HasKey(key); }
int PlayerSettings::GetInt(const std::string& key, int fallback) { return Engine::Current().settings().GetInt(key, fallback); }
float PlayerSettings::GetFloat(const std::string& key, float fallback) { return Engine::Current().settings().GetFloat(key, fallback); }
std::string PlayerSettings::GetString(const std::string& key, const std::string& fallback) {
  return Engine::Current().settings().GetString(key, fallback);
}
void PlayerSettings::SetInt(const std::string& key, int value) { Engine::Current().settings().SetInt(key, value); }
void PlayerSettings::SetFloat(const std::string& key, float value) { Engine::Current().settings().SetFloat(key, value); }
void PlayerSettings::SetString(const std::string& key, const std::string& value) { Engine::Current().settings().SetString(key, value); }
void PlayerSettings::DeleteKey(const std::string& key) { Engine::Current().settings().DeleteKey(key); }
void PlayerSettings::DeleteAll() { Engine::Current().settings().DeleteAll(); }
void PlayerSettings::Save() { Engine::Current().settings().Save(); }

}  // namespace fr
