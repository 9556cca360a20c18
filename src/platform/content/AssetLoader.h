#pragma once
// Reading sprites, sounds and animator controllers from their files; a file that exists but cannot be used throws ContentError.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/content/Asset.h"

namespace fr {

class Content;
struct AnimatorController;

std::unique_ptr<Sprite> LoadSprite(const std::filesystem::path& svg, const std::string& path, const std::string& described);
std::unique_ptr<AudioClip> LoadAudioClip(const std::filesystem::path& wav, const std::string& path, const std::string& described);
// Sprites named by the controller load through `content`.
std::unique_ptr<AnimatorController> LoadAnimatorController(Content& content, const std::filesystem::path& json, const std::string& path,
                                                           const std::string& described);

}  // namespace fr
