#pragma once
#include <stdexcept>
#include <string>

namespace fr {

// A content file that cannot be used: names the file, the JSON path (a JSON pointer) and what was expected.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string jsonPath, std::string problem)
      : std::runtime_error("content error: " + file + " at " + (jsonPath.empty() ? std::string("/") : jsonPath) + ": " + problem),
        file_(std::move(file)),
        jsonPath_(std::move(jsonPath)),
        problem_(std::move(problem)) {}

  const std::string& file() const { return file_; }
  const std::string& jsonPath() const { return jsonPath_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  std::string jsonPath_;
  std::string problem_;
};

}  // namespace fr
