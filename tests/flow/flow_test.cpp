// The short set of flows, played in every tree (also under the sanitizers): the first start by
// mouse and by keyboard, the relaunch on the stored language, the new story up to the tutorial
// and back through the loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <vector>

#include "flow_game.h"
#include "platform/display.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_label.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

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

// F11 switches full screen and the next start remembers it; SIGTERM ends the game like the
// window's close button, after a whole frame, and the choices made so far are kept.
TEST(Flow, FullScreenIsRememberedAndSigtermClosesCleanly) {
  REQUIRE_GL();
  FlowGame game("full-screen");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  EXPECT_FALSE(Display::Current().FullScreen());
  game.Press(SDL_SCANCODE_F11);
  EXPECT_TRUE(Display::Current().FullScreen());
  ASSERT_TRUE(game.Click("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  std::raise(SIGTERM);
  game.Step(1);
  EXPECT_FALSE(game.Running()) << "SIGTERM did not end the game";
  game.Quit();
  ASSERT_TRUE(game.Launch());
  EXPECT_TRUE(Display::Current().FullScreen()) << "full screen was not remembered";
  ASSERT_TRUE(game.Reach("MainMenu")) << "the language chosen before SIGTERM was lost";
  game.Press(SDL_SCANCODE_F11);
  EXPECT_FALSE(Display::Current().FullScreen());
  game.Quit();
  ExpectNoErrors(game);
}

// Keyboard only: the language, then the story's new game on the easy difficulty, into the tutorial.
TEST(Flow, FirstStartByKeyboardIntoTheTutorial) {
  REQUIRE_GL();
  FlowGame game("first-start-keyboard");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.KeyTo("EnglishButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(game.KeyTo("StoryButton"));
  game.Step(10);
  game.Picture("story");
  ASSERT_TRUE(game.KeyTo("NewGameButton"));
  game.Step(10);
  if (game.Find("NewGameYes")) {
    ASSERT_TRUE(game.KeyTo("NewGameYes"));
    game.Step(10);
  }
  game.Picture("difficulty");
  ASSERT_TRUE(game.KeyTo("EasyButton"));
  ASSERT_TRUE(game.Reach("tutorial", 600, 60));

  // Back to the menu from the pause panel: the loading screen between them loads the menu itself,
  // its bar rising from empty to full.
  game.Press(SDL_SCANCODE_ESCAPE);
  game.Step(5);
  ASSERT_TRUE(game.KeyTo("ExitButton"));
  ASSERT_TRUE(game.StepUntil([&] { return game.Scene() == "Loading"; }, 120));
  std::vector<float> fills;
  for (int frame = 0; frame < 300 && game.Scene() == "Loading"; ++frame) {
    SceneNode* bar = game.Find("Bar");
    ASSERT_NE(bar, nullptr);
    fills.push_back(bar->GetComponent<UiImage>()->fillAmount);
    if (frame == 6) game.Picture("bar");
    game.Step();
  }
  EXPECT_EQ(game.Scene(), "MainMenu");
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front(), 0.0f);
  EXPECT_EQ(fills.back(), 1.0f);
  EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
  EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0 && f < 1; }))
      << "the bar shows the load's progress, not only its end";
  game.Quit();
  ExpectNoErrors(game);
}

// Pad only, the pad plugged in while the game runs.
TEST(Flow, FirstStartByPadIntoTheTutorial) {
  REQUIRE_GL();
  FlowGame game("first-start-pad");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  ASSERT_TRUE(game.PlugPad());
  ASSERT_TRUE(game.PadTo("TurkceButton"));
  ASSERT_TRUE(game.Reach("MainMenu"));
  ASSERT_TRUE(game.PadTo("StoryButton"));
  game.Step(10);
  ASSERT_TRUE(game.PadTo("NewGameButton"));
  game.Step(10);
  if (game.Find("NewGameYes")) {
    ASSERT_TRUE(game.PadTo("NewGameYes"));
    game.Step(10);
  }
  game.Picture("difficulty");
  ASSERT_TRUE(game.PadTo("NormalButton"));
  ASSERT_TRUE(game.Reach("tutorial", 600, 60));
  // The captions name the pad's buttons, and the stick in the player's language.
  const SceneNode* direction = game.Find("Caption_direction");
  ASSERT_NE(direction, nullptr);
  ASSERT_NE(direction->GetComponent<UiLabel>(), nullptr);
  EXPECT_EQ(direction->GetComponent<UiLabel>()->text, "Yönlendirme (çubuk)");
  game.Quit();
  ExpectNoErrors(game);
}

}  // namespace
}  // namespace sk::test
