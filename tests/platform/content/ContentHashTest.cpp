/*
 * Builds small content folders and compares their hashes: the same files at the same relative
 * paths agree, while a changed byte, a renamed file or text moved across a file boundary gives a
 * different result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentHash.h"
#include "support/EngineFixture.h"

namespace fr::test {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(ContentHashTest, ChangesWithAnyFileAndOnlyWithThem) {
  const fs::path root = fs::temp_directory_path() / ("fiverows-hash-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Clears what an interrupted run may have left under this name, since a stray file would change
  // the hashes.
  fs::remove_all(root);
  auto folder = [&](const std::string& name, const std::string& a, const std::string& bPath) {
    const fs::path dir = root / name;
    Write(dir / "scenes" / "a.json", a);
    Write(dir / bPath, "{}");
    return ContentHash(dir);
  };
  const std::string base = folder("base", "[1]", "templates/b.json");
  EXPECT_EQ(base.size(), 16u);
  EXPECT_EQ(folder("same", "[1]", "templates/b.json"), base) << "where the folder is does not count";
  EXPECT_NE(folder("byte", "[2]", "templates/b.json"), base);
  EXPECT_NE(folder("renamed", "[1]", "templates/c.json"), base);
  // The bytes "[1]" then a file "{}" must not read as one file "[1]{}" and nothing else.
  EXPECT_NE(folder("joined", "[1]{}", "templates/b.json"), base);
  fs::create_directories(root / "empty");
  // A folder with no files still has a hash, and its value is fixed.
  EXPECT_EQ(ContentHash(root / "empty"), "cbf29ce484222325");
  fs::remove_all(root);
}

}  // namespace
}  // namespace fr::test
