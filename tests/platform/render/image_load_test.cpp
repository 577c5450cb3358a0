// Image files that would hurt the game: garbage, a header claiming a huge picture, a folder in
// place of a file. Each fails with a reason naming the file; a real PNG still loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/image.h"

namespace sk {
namespace {

std::string Big32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

TEST(ImageLoad, BadFilesFailWithTheirNameAndTheReason) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sk-images-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "folder.png");
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return (dir / name).string();
  };
  const std::string header = "\x89PNG\r\n\x1a\n" + Big32(13) + "IHDR";
  struct Case {
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {write("garbage.png", std::string(300, '\x17')), "not a readable image"},
      {write("huge.png", header + Big32(10000) + Big32(10000) + std::string("\x08\x06\0\0\0", 5) + Big32(0)),
       "10000 x 10000 pixels, more than 8192 a side"},
      {(dir / "folder.png").string(), "not a regular file"},
      {(dir / "missing.png").string(), "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Image image;
    std::string error;
    EXPECT_FALSE(LoadImageFile(c.file, image, &error));
    EXPECT_TRUE(image.Empty());
    EXPECT_EQ(error.rfind(c.file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }

  Image small;
  small.width = 3;
  small.height = 2;
  small.pixels.assign(3 * 2 * 4, 200);
  ASSERT_TRUE(WritePng((dir / "real.png").string(), small));
  Image back;
  EXPECT_TRUE(LoadImageFile((dir / "real.png").string(), back));
  EXPECT_EQ(back.width, 3);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
