// The whole drawing chain without a display: the game renders a fixed scene (floor and walls,
// two posed rigs with swords and shadows, blood, sparks and dust, a sprite batch, Turkish texts
// and widgets) offscreen on Mesa's software rasteriser, and the picture must match the committed
// reference within a tolerance. A broken shader, matrix, winding or atlas changes most pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/render/image.h"

namespace sk {
namespace {

// __FILE__ is relative to the build directory when the build tree sits inside the sources.
std::string DataDir() {
  std::filesystem::path f(__FILE__);
  if (f.is_relative()) f = std::filesystem::path(SK_TEST_BINARY_DIR) / f;
  return std::filesystem::weakly_canonical(f).parent_path().string() + "/data";
}
const std::string kData = DataDir();

int RunGame(const std::string& args) {
  // No display: the game must take the offscreen path on its own. Mesa's drivers keep some
  // allocations to process exit, which a sanitizer build would report as our leaks.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 \"" + std::string(SK_GAME_EXE) +
                    "\" " + args;
  return std::system(cmd.c_str());
}

TEST(RenderScene, OffscreenScreenshotMatchesTheReference) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("sk_render_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string shot = (dir / "shot.png").string();
  setenv("STEEL_KARMA_DATA_DIR", dir.string().c_str(), 1);
  // At full size, as the reference is: on the software rasteriser a graphics level may draw the
  // views smaller.
  int rc = RunGame("--content-dir \"" + kData + "/content\" --scene render_test --frames 8 --full-size --screenshot \"" + shot +
                   "\"");
  ASSERT_EQ(rc, 0) << "the game could not render offscreen";

  Image got, want;
  ASSERT_TRUE(LoadImageFile(shot, got));
  ASSERT_TRUE(LoadImageFile(kData + "/render_test_reference.png", want));
  ImageDiff d = CompareImages(got, want, 40);
  ASSERT_TRUE(d.sameSize) << got.width << "x" << got.height;
  EXPECT_LT(d.meanAbs, 2.0) << "mean channel difference";
  EXPECT_LT(d.overThreshold, 0.01) << "share of clearly different pixels";
  if (d.meanAbs < 2.0 && d.overThreshold < 0.01) fs::remove_all(dir);
  else std::fprintf(stderr, "kept the picture for a look: %s\n", shot.c_str());
}

TEST(RenderScene, ComparisonCatchesAWrongPicture) {
  // The tolerance must not swallow real faults: the reference against itself mirrored.
  Image want;
  ASSERT_TRUE(LoadImageFile(kData + "/render_test_reference.png", want));
  Image flipped = want;
  FlipRows(flipped);
  ImageDiff d = CompareImages(flipped, want, 40);
  EXPECT_GT(d.overThreshold, 0.05);
}

}  // namespace
}  // namespace sk
