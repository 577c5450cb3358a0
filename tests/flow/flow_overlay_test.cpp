// The planner overlay in the real host: F3 on level01 shows, over a swordsman, its kill-target
// goal with a plan, and the side panel lists the plans being made; F3 again hides it all.
#include <gtest/gtest.h>

#include <string>

#include "flow_game.h"
#include "hud/planner_overlay.h"
#include "platform/render/ui_label.h"
#include "platform/scene_manager.h"
#include "player/autoplay_pilot.h"

namespace sk::test {
namespace {

// The text of an overlay label that shows a kill-target goal chosen with a plan, or empty.
std::string KillTargetPlan(const PlannerOverlay& overlay) {
  for (int i = 0; i < PlannerOverlay::kMaxActors; ++i) {
    const UiLabel* l = overlay.ActorLabel(i);
    if (l && l->text.find("> ") != std::string::npos && l->text.find("E_KILL_TARGET") != std::string::npos &&
        l->text.find("plan: ") != std::string::npos && l->text.find("plan: none") == std::string::npos &&
        l->text.find("Sword") != std::string::npos)
      return l->text;
  }
  return {};
}

TEST(FlowOverlay, F3ShowsASwordsmansKillTargetPlanOnLevel01) {
  REQUIRE_GL();
  FlowGame game("planner-overlay");
  ASSERT_TRUE(game.Launch());
  ASSERT_TRUE(game.Reach("Start"));
  // The overlay is a developer's and a curious player's view of a level; the level is loaded
  // straight away rather than played up to.
  ASSERT_TRUE(game.GameEngine().Scenes().LoadSceneNow("level01"));
  ASSERT_TRUE(game.Reach("level01", 600, 60));
  PlannerOverlay& overlay = game.GameEngine().System<PlannerOverlay>();
  game.Press(SDL_SCANCODE_F3);
  ASSERT_TRUE(overlay.On());
  // The pilot walks into the first fight (as --autoplay plays); the swordsmen there go for the hero.
  AutoplayPilot pilot;
  int64_t frame = 0;
  ASSERT_TRUE(game.StepUntil(
      [&] {
        pilot.BeforeFrame(game.GameEngine(), frame++);
        return !KillTargetPlan(overlay).empty();
      },
      60 * 60))
      << "no swordsman showed a kill-target plan";
  game.Picture("overlay");
  std::string text = KillTargetPlan(overlay);
  EXPECT_NE(text.find("rage "), std::string::npos) << text;
  EXPECT_NE(text.find("sees: "), std::string::npos) << text;
  EXPECT_NE(overlay.PanelText().find(" plan goal="), std::string::npos) << overlay.PanelText();

  game.Press(SDL_SCANCODE_F3);
  EXPECT_FALSE(overlay.On());
  EXPECT_EQ(overlay.ActorLabel(0), nullptr);
  game.Quit();
}

}  // namespace
}  // namespace sk::test
