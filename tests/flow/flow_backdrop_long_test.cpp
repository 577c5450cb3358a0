// The menus' backdrop covers the whole screen at every shape a player's screen has, from 4:3 to
// 21:9 (phones of 19.5:9, 2560 x 1080 monitors): no band of the camera's clear colour beside it.
#include <gtest/gtest.h>

#include <string>

#include "flow_game.h"

namespace sk::test {
namespace {

// The red of the pixel at (x, y) (rows counted from the top or the bottom: the rows looked at
// are the same either way).
int Red(const Image& im, int x, int y) { return im.Row(y)[x * 4]; }

TEST(FlowBackdrop, CoversTheScreenFrom4By3To21By9) {
  REQUIRE_GL();
  FlowGame game("backdrop");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.Click("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  const struct {
    int w, h;
  } sizes[] = {{2340, 1080}, {2560, 1080}, {2520, 1080}, {1024, 768}, {1280, 720}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    game.Resize(s.w, s.h);
    game.Step(5);
    game.Picture(std::to_string(s.w) + "x" + std::to_string(s.h));
    const Image& im = game.LastPicture();
    ASSERT_EQ(im.width, s.w);
    ASSERT_EQ(im.height, s.h);
    // The dusk at mid-height is red; the clear colour (ink) has next to none.
    for (int x : {0, 1, s.w - 2, s.w - 1})
      for (int y : {s.h * 45 / 100, s.h * 55 / 100}) EXPECT_GT(Red(im, x, y), 25) << "a band at x " << x;
  }
  EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
}  // namespace sk::test
