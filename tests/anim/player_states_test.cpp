#include <gtest/gtest.h>

#include "anim/anim_set_player.h"
#include "anim/anim_state_idle.h"
#include "anim/i_teleport_links.h"
#include "anim_fixture.h"
#include "core/agent_action_teleport.h"
#include "core/agent_action_weapon_show.h"

namespace sk::test {
namespace {

// Stands in for the world's teleport marker, the HUD fade and the camera.
class FakeLinks final : public ITeleportLinks {
 public:
  bool ReadMarker(const Handle<sk::Teleport>&, TeleportMarker& out) const override {
    out = marker;
    return marker.Destination != nullptr;
  }
  void FadeGuiOut(float s) override { fadeOut = s; }
  void FadeGuiIn(float s) override { fadeIn = s; }
  bool MainCameraPosition(Vec3& out) const override {
    out = camera;
    return true;
  }
  void ReactivateCamera(Vec3 position, Vec3 lookAt) override {
    cameraAt = position;
    cameraLook = lookAt;
    ++reactivated;
  }
  TeleportMarker marker;
  Vec3 camera, cameraAt, cameraLook;
  float fadeOut = -1, fadeIn = -1;
  int reactivated = 0;
};

class HeroStates : public AnimTest {
 protected:
  void SetUp() override {
    Floor();
    ITeleportLinks::SetInstance(&links);
  }
  void TearDown() override { ITeleportLinks::SetInstance(nullptr); }
  FakeLinks links;
};

TEST_F(HeroStates, WaitsFadesMovesHeroAndCamera) {
  Clips({{"idle", 2}});
  SceneNode* destination = engine->CreateNode("Destination");
  destination->SetPosition({20, 0, 5});
  links.marker = {destination, 0.5f, 0.4f, 0.3f, nullptr};
  links.camera = {0, 4, -6};
  Agent* hero = MakeActor<AnimSetPlayer>("Hero", {0, 0, 0}, E_AnimFSMTypes::Player, true);
  auto* t = Make<AgentActionTeleport>(AgentAction::E_Type::Teleport);
  t->FadeGui = true;
  float start = Now();
  hero->BlackBoard.ActionAdd(t);
  EXPECT_EQ(Current(hero), 6);
  EXPECT_EQ(hero->BlackBoard.MotionType, E_MotionType::None);
  RunUntil([&] { return links.fadeOut >= 0; });
  EXPECT_NEAR(Now() - start, 0.5f, 2 * kFrame);
  EXPECT_FLOAT_EQ(links.fadeOut, 0.4f);
  EXPECT_NEAR(hero->Position().x, 0, 1e-4f);  // not yet: the fade runs first
  RunUntil([&] { return links.reactivated > 0; });
  EXPECT_NEAR(Now() - start, 1.0f, 3 * kFrame);
  EXPECT_NEAR(Distance(hero->Position(), {20, 0, 5}), 0, 1e-3f);
  EXPECT_NEAR(Distance(links.cameraAt, Vec3(20, 4, -1)), 0, 1e-3f);  // same offset from the hero
  EXPECT_NEAR(Distance(links.cameraLook, Vec3(20, 0, 5)), 0, 1e-3f);
  EXPECT_FLOAT_EQ(links.fadeIn, 0.3f);
  Frames(2);
  EXPECT_EQ(Current(hero), 0);
  EXPECT_EQ(t->Status, AgentAction::E_State::E_SUCCESS);
}

TEST_F(HeroStates, HideWeaponEndsAtNineTenthsOfItsClip) {
  Clips({{"idle", 2}, {"hidSwordRun", 1.0f}});
  Agent* hero = MakeActor<AnimSetPlayer>("Hero", {0, 0, 0}, E_AnimFSMTypes::Player, true);
  auto* hide = Make<AgentActionWeaponShow>(AgentAction::E_Type::E_WEAPON_SHOW);
  hide->Show = false;
  float start = Now();
  hero->BlackBoard.ActionAdd(hide);
  auto* idle = static_cast<AnimStateIdle*>(Fsm(hero)->CurrentAnimState);
  EXPECT_NEAR(idle->TimeToFinishWeaponAction - start, 0.9f, 1e-4f);
  EXPECT_TRUE(Player(hero)->IsPlaying("hidSwordRun"));
  RunUntil([&] { return !hide->IsActive(); });
  EXPECT_EQ(hide->Status, AgentAction::E_State::E_SUCCESS);
  EXPECT_NEAR(Now() - start, 0.9f, 2 * kFrame);
}

}  // namespace
}  // namespace sk::test
