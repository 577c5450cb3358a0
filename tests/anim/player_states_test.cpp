/*
 * Drives the hero's animation states through real frames and compares their timing and side
 * effects with hand-worked numbers, then checks that the animation types are registered by name. A
 * test puts an action on the hero's blackboard or starts a routine, runs frames until a visible
 * change, and compares the elapsed time within a few frames. The teleport state reaches the world
 * through ITeleportLinks, so the fixture installs a recording fake there before each test and
 * removes it afterwards. The registration test needs no fixture, because it works on the component
 * registry alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "anim/anim_attack_data.h"
#include "anim/anim_registration.h"
#include "anim/anim_set_player.h"
#include "anim/anim_states.h"
#include "anim/i_teleport_links.h"
#include "anim_fixture.h"
#include "core/agent_action_teleport.h"
#include "core/agent_action_weapon_show.h"
#include "platform/clips/clip_components.h"
#include "platform/component_registry.h"
#include "platform/data_value.h"
#include "platform/render/material.h"
#include "platform/render/render_components.h"

namespace sk::test {
namespace {

// Stands in for the world's teleport marker, the HUD fade and the camera.
class FakeLinks final : public ITeleportLinks {
 public:
  // Copies the marker out even when it has no destination; the return value is what tells the
  // caller whether it is usable, and it stays false until a test sets Destination.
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
  // Minus one is below any real duration, so fadeOut >= 0 means that the fade has been asked for.
  float fadeOut = -1, fadeIn = -1;
  // Counts the calls, so a test can wait for the camera move and take it as the moment of the
  // jump.
  int reactivated = 0;
};

class HeroStates : public AnimTest {
 protected:
  void SetUp() override {
    Floor();
    ITeleportLinks::SetInstance(&links);
  }
  // The fake is a member of the fixture, so the global pointer must be cleared before the fixture
  // is destroyed or it would dangle into the next test.
  void TearDown() override { ITeleportLinks::SetInstance(nullptr); }
  FakeLinks links;
};

TEST_F(HeroStates, WaitsFadesMovesHeroAndCamera) {
  Clips({{"idle", 2}});
  SceneNode* destination = engine->CreateNode("Destination");
  destination->SetPosition({20, 0, 5});
  // In order: the destination, 0.5 s of waiting, a 0.4 s fade out and a 0.3 s fade in, as the
  // expectations below read them back.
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
  // The wait and the fade out take 0.5 + 0.4 = 0.9 s; the jump comes about 0.1 s after that.
  EXPECT_NEAR(Now() - start, 1.0f, 3 * kFrame);
  EXPECT_NEAR(Distance(hero->Position(), {20, 0, 5}), 0, 1e-3f);
  // The camera started at (0, 4, -6) from a hero at the origin; adding that offset to (20, 0, 5)
  // gives (20, 4, -1).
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
  // The cast is unchecked: it relies on the idle state handling the weapon action itself, without
  // a switch to another state.
  auto* idle = static_cast<AnimStateIdle*>(Fsm(hero)->CurrentAnimState);
  EXPECT_NEAR(idle->TimeToFinishWeaponAction - start, 0.9f, 1e-4f);
  EXPECT_TRUE(Player(hero)->IsPlaying("hidSwordRun"));
  RunUntil([&] { return !hide->IsActive(); });
  EXPECT_EQ(hide->Status, AgentAction::E_State::E_SUCCESS);
  EXPECT_NEAR(Now() - start, 0.9f, 2 * kFrame);
}

}  // namespace
}  // namespace sk::test

namespace sk::test {
namespace {

// The blade trail of a stroke: shown at the hero with the hero's heading only, faded by the
// record's speed after the delay, then hidden; the dust of a finishing stroke fades on its own.
TEST_F(HeroStates, TrailShowsFadesAndHides) {
  RegisterRenderComponents();
  RegisterClipComponents();
  Agent* hero = MakeActor<AnimSetPlayer>("Hero", {3, 0, 1}, E_AnimFSMTypes::Player, true);
  hero->Node().SetRotation(Quat::Euler(0, 90, 0));
  auto* set = hero->Node().GetComponent<AnimSetPlayer>();
  AnimAttackData* stroke = set->AttackData[4].get();  // a finisher, with dust
  ASSERT_TRUE(stroke->Trail.IsValid());
  ASSERT_TRUE(stroke->Dust.IsValid());
  AnimState* state = Fsm(hero)->CurrentAnimState;
  float start = Now();
  hero->StartRoutine(state->ShowTrail(stroke, 2, 0.1f, false, 0));
  SceneNode* rig = stroke->Parent.Get();
  // The rig is lifted 0.15 above the hero's feet, which stand at y = 0.
  EXPECT_NEAR(Distance(rig->Position(), Vec3(3, 0.15f, 1)), 0, 1e-4f);
  // A yaw of 90 degrees turns the forward axis from +z to +x.
  EXPECT_NEAR(Angle(rig->Forward(), Vec3(1, 0, 0)), 0, 0.1f);
  EXPECT_TRUE(stroke->Trail->ActiveSelf());
  EXPECT_FLOAT_EQ(stroke->Material->TintColor().a, 1);
  Frames(1);
  EXPECT_TRUE(stroke->Dust->ActiveSelf());
  // The dust must be awaited first: it is gone after about 0.33 s, while the trail lasts 0.6 s.
  RunUntil([&] { return !stroke->Dust->ActiveSelf(); });
  EXPECT_NEAR(Now() - start, 1.0f / 3, 3 * kFrame);
  RunUntil([&] { return !stroke->Trail->ActiveSelf(); });
  // 0.1 is the delay given to ShowTrail; in the 0.5 s after it alpha goes from 1 to 0, which is 2
  // per second.
  EXPECT_NEAR(Now() - start, 0.1f + 0.5f, 3 * kFrame);
  EXPECT_FLOAT_EQ(stroke->Material->TintColor().a, 0);
}

TEST(AnimRegistration, ComponentsAndFieldsAreKnown) {
  RegisterAnimComponents();
  RegisterAnimComponents();  // twice is harmless
  ComponentRegistry& r = ComponentRegistry::Get();
  const TypeDesc* anim = r.Find("AnimComponent");
  ASSERT_NE(anim, nullptr);
  EXPECT_NE(anim->FindField("TypeOfFSM"), nullptr);
  for (const char* table : {"AnimSetPlayer", "AnimSetEnemySwordsMan", "AnimSetEnemyPeasant", "AnimSetEnemyArcher",
                            "AnimSetEnemyDoubleSwordsman", "AnimSetEnemyMiniBoss", "AnimSetEnemyBoss01",
                            "AnimSetEnemyBoss02", "AnimSetEnemyBoss03", "AnimSetEnemyBossOrochi"})
    EXPECT_NE(r.Find(table), nullptr) << table;
  const std::vector<std::string>* names = r.EnumNames(std::type_index(typeid(E_AnimFSMTypes)));
  ASSERT_NE(names, nullptr);
  // Names are looked up by enum value, so the size and the two spot checks catch an entry added,
  // dropped or moved in the list.
  ASSERT_EQ(names->size(), 12u);
  EXPECT_EQ((*names)[5], "Musketeer");
  EXPECT_EQ((*names)[11], "BossOrochi");

  // Read from data by name, as a template would.
  DataValue v;
  std::string error;
  ASSERT_TRUE(ParseJson(R"({"TypeOfFSM": "MiniBoss02"})", "test.json", v, error)) << error;
  AnimComponent c;
  ReadContext ctx("test.json");
  ASSERT_TRUE(anim->ReadFields(&c, v, ctx)) << ctx.Error();
  EXPECT_EQ(c.TypeOfFSM, E_AnimFSMTypes::MiniBoss02);
}

}  // namespace
}  // namespace sk::test
