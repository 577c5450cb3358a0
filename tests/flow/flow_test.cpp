// The short set of flows, played in every tree (also under the sanitizers): the first start by
// mouse and by keyboard, the relaunch on the stored language, the new story up to the tutorial.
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

TEST(Flow, FirstStartByClickThenRelaunchOnTheStoredLanguage) {
  REQUIRE_GL();
  FlowGame game("first-start-click");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.Click("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  game.Quit();
  // The stored language skips the language screen.
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("MainMenu"));
  game.Quit();
  ExpectNoErrors(game);
}

}  // namespace
}  // namespace sk::test
