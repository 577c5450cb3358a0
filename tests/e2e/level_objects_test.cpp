// The world objects the shipped levels place, each played end to end in its own level: the hero
// walks (is put) into it and the level shows its effect.
#include <gtest/gtest.h>

#include <string>

#include "core/agent.h"
#include "level_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"
#include "player/camera_offset_behaviour.h"
#include "world/game_zone.h"
#include "world/hit_object.h"
#include "world/interaction_trigger.h"
#include "world/interaction_trigger_anim.h"
#include "world/object_damage.h"
#include "world/teleport.h"
#include "world/trigger_camera.h"
#include "world/trigger_music.h"

namespace sk {
namespace {

// Fixture that opens one shipped level at a chosen zone and drops the hero onto the object under
// test.
class LevelObjectsTest : public test::TestLevel {
 protected:
  // The zone is set before the load because the mission reads the saved zone as it starts. Setting
  // it afterwards would leave the hero in the old one.
  void LoadAt(const char* level, int zone) {
    game->SetCurrentGameZone(zone);
    Load(level);
  }
  Agent* Hero() { return mission->PlayerAgent(); }
  // The added half rounds to the nearest frame instead of cutting down: 0.2 s gives 12 frames and
  // 2.5 s gives 150.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Null means either that no node has this name or that the node lacks a T, so each test asserts
  // the result before using it.
  template <class T>
  T* Find(const char* node) {
    SceneNode* n = engine->FindNode(node);
    return n ? n->GetComponent<T>() : nullptr;
  }
  // The hero stands at `at`, facing down the course (+z).
  void PutHero(Vec3 at) {
    Hero()->Node().SetPositionAndRotation(at, Quat::Identity());
    Frames(2);
  }
};

TEST_F(LevelObjectsTest, Level04EmbersHurtTheHeroWhileItStandsInThem) {
  LoadAt("level04", 0);
  auto* fire = Find<ObjectDamage>("FirePit");
  ASSERT_NE(fire, nullptr);
  // Read before PutHero, whose two frames may already deal the first hit.
  const float before = Hero()->BlackBoard.Health;
  PutHero(fire->Node().Position());
  RunFor(0.2f);
  // At least one full hit must have landed; further hits within the 0.2 s pass as well. The 0.01
  // absorbs float rounding.
  EXPECT_LE(Hero()->BlackBoard.Health, before - fire->Damage + 0.01f) << "a hit at once";
  EXPECT_GT(Distance(Hero()->Position(), fire->Node().Position()), 0.05f) << "and a push";
}

TEST_F(LevelObjectsTest, Level04SpikePlateSpringsItsSpikesOnceForTheHero) {
  LoadAt("level04", 1);
  auto* plate = Find<InteractionTriggerAnim>("TrapPlate");
  ASSERT_NE(plate, nullptr);
  ASSERT_EQ(plate->ObjectsToShow.size(), 1u);
  SceneNode* spikes = plate->ObjectsToShow[0].Get();
  ASSERT_NE(spikes, nullptr);
  EXPECT_FALSE(spikes->ActiveSelf());
  PutHero(plate->Node().Position());
  Frames(3);
  EXPECT_FALSE(plate->Useable);
  EXPECT_TRUE(spikes->ActiveSelf());
  const float before = Hero()->BlackBoard.Health;
  PutHero(spikes->Position());
  RunFor(0.2f);
  EXPECT_LT(Hero()->BlackBoard.Health, before) << "the sprung spikes hurt";
  // The zone's restart sets the trap again (with the hero off the plate the spikes pushed it onto).
  PutHero(plate->Node().Position() + Vec3{5, 0, 0});
  // Restart is called through GameZone, so the unchecked cast relies on the current zone of this
  // level being one.
  static_cast<GameZone*>(mission->CurrentGameZone)->Restart();
  Frames(2);
  EXPECT_TRUE(plate->Useable);
  EXPECT_FALSE(spikes->ActiveSelf());
}

TEST_F(LevelObjectsTest, Level05ShrineStepTakesTheHeroAcrossTheYard) {
  LoadAt("level05", 0);
  auto* step = Find<Teleport>("Teleport");
  ASSERT_NE(step, nullptr);
  SceneNode* to = step->Destination.Get();
  ASSERT_NE(to, nullptr);
  PutHero(step->Node().Position());
  // Four seconds cover the whole teleport, including the return of control that the Stop check
  // below looks at.
  RunFor(4);
  EXPECT_LT(Distance(Hero()->Position(), to->Position()), 1.0f);
  EXPECT_FALSE(Hero()->BlackBoard.Stop()) << "free to move again";
}

TEST_F(LevelObjectsTest, Level07BossYardChangesTheMusicAndRaisesTheCamera) {
  LoadAt("level07", 3);
  auto* music = Find<TriggerMusic>("MusicVolume");
  auto* camera = Find<TriggerCamera>("CameraVolume");
  ASSERT_TRUE(music && camera);
  ASSERT_NE(music->Music, nullptr);
  // Pins down which clip the volume carries. Without it the comparison below would pass for
  // whatever clip was assigned.
  EXPECT_EQ(music->Music->Name().find("action2") != std::string::npos, true) << music->Music->Name();
  PutHero(music->Node().Position());
  RunFor(2.5f);
  ASSERT_NE(mission->Music.Get(), nullptr);
  EXPECT_EQ(mission->Music->clip, music->Music);

  auto* offset = Hero()->Node().GetComponent<CameraOffsetBehaviour>();
  ASSERT_NE(offset, nullptr);
  SceneNode* wanted = camera->CameraOffset.Get();
  ASSERT_NE(wanted, nullptr);
  PutHero(camera->Node().Position());
  RunFor(1.5f);
  ASSERT_NE(offset->OffsetTransform(), nullptr);
  // Local positions are compared because both nodes are offsets under their own parents. The
  // tolerance allows for a move that is still settling.
  EXPECT_LT(Distance(offset->OffsetTransform()->LocalPosition(), wanted->LocalPosition()), 0.1f);
}

TEST_F(LevelObjectsTest, Level02BellRingsOnceAndLightsItsLantern) {
  LoadAt("level02", 1);
  auto* bell = Find<InteractionTrigger>("Bell");
  ASSERT_NE(bell, nullptr);
  ASSERT_EQ(bell->ObjectsToShow.size(), 1u);
  SceneNode* lantern = bell->ObjectsToShow[0].Get();
  ASSERT_NE(lantern, nullptr);
  EXPECT_FALSE(lantern->ActiveSelf());
  // Two frames at 1.5 units to the side come first, so the move to the bell's centre is an entry
  // from outside.
  PutHero(bell->Node().Position() + Vec3{1.5f, 0, 0});
  Hero()->Node().SetPosition(bell->Node().Position());  // walks into its volume
  RunFor(4);
  EXPECT_TRUE(lantern->ActiveSelf());
  EXPECT_FALSE(bell->Node().ActiveSelf()) << "rung once; it waits for the zone's restart";
  EXPECT_FALSE(Hero()->BlackBoard.Stop());
}

TEST_F(LevelObjectsTest, Level01DummyAnswersTheHerosBlowAndStaysStanding) {
  LoadAt("level01", 0);
  auto* dummy = Find<HitObject>("Dummy");
  ASSERT_NE(dummy, nullptr);
  auto* zone = static_cast<GameZone*>(mission->CurrentGameZone);
  // The hero faces +z, so standing 1.2 units lower in z puts the dummy straight ahead.
  PutHero(dummy->Position() + Vec3{0, 0, -1.2f});
  const int struck = game->NumberOfBarrels;
  // Called directly, without playing an attack, so the counter can only rise through this one
  // call.
  zone->BreakBreakableObjects(Hero());
  EXPECT_FALSE(dummy->IsActive());
  EXPECT_EQ(game->NumberOfBarrels, struck + 1);
  RunFor(1);
  EXPECT_TRUE(dummy->Node().ActiveSelf()) << "a hit prop stays";
  ASSERT_NE(dummy->BreakableGameObject.Get(), nullptr);
  EXPECT_TRUE(dummy->BreakableGameObject.Get()->ActiveSelf());
  zone->Reset();
  EXPECT_TRUE(dummy->IsActive());
}

}  // namespace
}  // namespace sk
