/*
 * Reads an SVG picture or a WAV sound just far enough to learn its size or length, and returns it
 * as a Sprite or AudioClip. Both loaders take the file into memory through ReadAll, pick out a few
 * header values, and throw ContentError under the described name when those are missing. Neither
 * the drawing nor the samples are decoded; the asset keeps the file name for whoever renders or
 * plays it. A sprite's size and pivot can then be replaced from a JSON file beside the SVG.
 */
#include "platform/content/AssetLoader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "platform/content/ContentError.h"
#include "platform/content/ContentReader.h"
#include "platform/core/FileReader.h"

namespace fr {
namespace {

constexpr float kPixelsPerUnit = 100.0f;

std::string ReadAll(const std::filesystem::path& file, const std::string& described) {
  FileText read = FileReader::Read(file, FileReader::kContentLimit);
  if (read.status == FileText::Status::Missing) throw ContentError(described, "", "the file cannot be read");
  if (read.status == FileText::Status::Refused) throw ContentError(described, "", "the file cannot be read: " + read.problem);
  // The move is spelled out because a member of a local is not moved implicitly; without it the
  // whole text would be copied.
  return std::move(read.text);
}

// The value of an attribute of the <svg> element ("120", "120px", "0 0 120 80"); empty when absent.
std::string SvgAttribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
    // Whitespace must come before the name, so a search for "width" passes over "stroke-width".
    const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (!starts || i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const std::size_t end = tag.find(tag[i], i + 1);
    if (end != std::string::npos) return tag.substr(i + 1, end - i - 1);
  }
  return {};
}

// A length in pixels ("120", "120px"); negative when it is not one.
float SvgLength(const std::string& value) {
  char* end = nullptr;
  const float v = std::strtof(value.c_str(), &end);
  if (end == value.c_str()) return -1.0f;
  const std::string unit(end);
  // "50%" and "10em" also give -1, which sends LoadSprite on to the viewBox.
  return unit.empty() || unit == "px" ? v : -1.0f;
}

}  // namespace

std::unique_ptr<Sprite> LoadSprite(const std::filesystem::path& svg, const std::string& path, const std::string& described) {
  const std::string text = ReadAll(svg, described);
  const std::size_t open = text.find("<svg");
  const std::size_t close = open == std::string::npos ? open : text.find('>', open);
  if (close == std::string::npos) throw ContentError(described, "", "not an SVG picture: no <svg> element");
  const std::string tag = text.substr(open, close - open);
  float width = SvgLength(SvgAttribute(tag, "width"));
  float height = SvgLength(SvgAttribute(tag, "height"));
  // One unusable length is enough to take both from the viewBox, so the two share a scale. Its
  // four numbers may be split by commas or spaces: "0,0,120,80" gives 120 by 80.
  if (width <= 0 || height <= 0) {
    std::string box = SvgAttribute(tag, "viewBox");
    std::replace(box.begin(), box.end(), ',', ' ');
    std::istringstream in(box);
    float x = 0, y = 0;
    if (!(in >> x >> y >> width >> height)) width = height = -1.0f;
  }
  if (width <= 0 || height <= 0) throw ContentError(described, "", "the SVG gives no width and height (nor a viewBox)");
  auto sprite = std::make_unique<Sprite>();
  sprite->path = path;
  sprite->file = svg.string();
  // A 120 by 80 pixel picture becomes 1.2 by 0.8 world units.
  sprite->size = Vector2{width / kPixelsPerUnit, height / kPixelsPerUnit};

  std::filesystem::path sidecar = svg;
  sidecar.replace_extension(".json");
  // Without a sidecar the size from the SVG and the default pivot stand. A size given there is
  // already in world units and is not divided by kPixelsPerUnit.
  if (std::filesystem::is_regular_file(sidecar)) {
    const std::string file = sidecar.string();
    const Json json = ContentReader::Parse(sidecar, file);
    if (!json.is_object()) throw ContentError(file, "", "expected {\"pivot\": [x, y], \"size\": [w, h]}");
    for (auto it = json.begin(); it != json.end(); ++it) {
      const Json& v = it.value();
      const bool pair = v.is_array() && v.size() == 2 && FitsFloat(v[0]) && FitsFloat(v[1]);
      if ((it.key() != "pivot" && it.key() != "size")) {
        throw ContentError(file, "/" + it.key(), "unknown field \"" + it.key() + "\" (its fields: pivot, size)");
      }
      if (!pair) throw ContentError(file, "/" + it.key(), "expected [x, y]");
      (it.key() == "pivot" ? sprite->pivot : sprite->size) = Vector2{v[0].get<float>(), v[1].get<float>()};
    }
  }
  return sprite;
}

std::unique_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& wav, const std::string& path, const std::string& described) {
  const std::string data = ReadAll(wav, described);
  // Assembles little-endian values byte by byte, whatever the host's byte order. The cast to
  // unsigned char keeps bytes above 127 from being sign-extended. Callers check that the bytes
  // exist.
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 3])) << 24;
  };
  auto u16 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8;
  };
  if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) {
    throw ContentError(described, "", "not a WAV sound: no RIFF/WAVE header");
  }
  std::uint32_t byteRate = 0;
  std::uint32_t dataSize = 0;
  auto clip = std::make_unique<AudioClip>();
  bool haveFormat = false;
  bool haveData = false;
  // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size; unknown
  // ids are stepped over.
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const std::string id = data.substr(at, 4);
    const std::uint32_t size = u32(at + 4);
    if (id == "fmt " && at + 8 + 16 <= data.size()) {
      clip->channels = static_cast<int>(u16(at + 10));
      clip->frequency = static_cast<int>(u32(at + 12));
      byteRate = u32(at + 16);
      haveFormat = true;
    } else if (id == "data") {
      dataSize = size;
      haveData = true;
    }
    // Chunk bodies are padded to an even length, and the size leaves the pad byte out: a size of 5
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1u);
  }
  if (!haveFormat || !haveData || byteRate == 0) throw ContentError(described, "", "the WAV sound lacks its format or data");
  clip->path = path;
  clip->file = wav.string();
  // 176400 bytes at 88200 bytes per second last 2 seconds.
  clip->length = static_cast<float>(static_cast<double>(dataSize) / byteRate);
  return clip;
}

}  // namespace fr
