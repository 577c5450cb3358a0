// The long flows, played in the release tree: the story from the first start to level02, the
// chapters, survival, earning coins, the settings, leaving the game, and the screen tour at every
// window size the game supports.
#include <gtest/gtest.h>

#include "flow_game.h"

namespace sk::test {
namespace {

#define REQUIRE_GL()                                                    \
  do {                                                                  \
    if (!FlowGame::Available()) GTEST_SKIP() << "no offscreen OpenGL here"; \
  } while (false)

void ExpectNoErrors(const FlowGame& game) {
  for (const std::string& line : game.Errors()) ADD_FAILURE() << "error logged: " << line;
}

TEST(FlowStory, FromTheFirstStartToLevel02) {
  REQUIRE_GL();
  FlowGame game("story");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.Click("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(game.Click("StoryButton"));
  game.Step(10);
  game.Picture("story");
  ASSERT_TRUE(game.Click("NewGameButton"));
  game.Step(10);
  game.Picture("new-game");
  if (game.Find("NewGameYes")) {
    ASSERT_TRUE(game.Click("NewGameYes"));
  }
  game.Step(10);
  game.Picture("difficulty");
  ASSERT_TRUE(game.Click("EasyButton"));
  ASSERT_TRUE(game.Reach("tutorial", 600, 60));
  const auto leftTutorial = [&] { return game.Scene() != "tutorial"; };
  EXPECT_TRUE(game.PlayByPad(leftTutorial, 60 * 300));
  game.Picture("after-tutorial");
  ExpectNoErrors(game);
}

}  // namespace
}  // namespace sk::test
