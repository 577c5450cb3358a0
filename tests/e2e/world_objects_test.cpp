// The level's interactive objects, built on the test level: levers, walk-in triggers, breakable
// props, gates, damaging areas, teleports and music volumes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anim/i_teleport_links.h"
#include "core/agent.h"
#include "core/i_world_state.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"
#include "platform/clips/clip.h"
#include "platform/clips/clip_player.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_emitter.h"
#include "world/breakable_experience.h"
#include "world/game_zone.h"
#include "world/hit_object.h"
#include "world/interaction_lever.h"
#include "world/interaction_trigger_anim.h"
#include "world/object_damage.h"
#include "world/pad_lock.h"
#include "world/teleport.h"
#include "world/trigger_music.h"
#include "player/component_player.h"
#include "player/player.h"
#include "level_fixture.h"

namespace sk {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class WorldObjectsTest : public test::TestLevel {
 protected:
  // The clips belong to this class and the engine to its base, so without the reset the clips
  // would be destroyed first.
  ~WorldObjectsTest() override { engine.reset(); }  // clip players go before the clips they use

  // The zone has to be set before Load, which starts the level from it.
  void LoadAt(int zone) {
    game->SetCurrentGameZone(zone);
    Load();
  }
  Agent* Hero() { return mission->PlayerAgent(); }
  GameZone* Zone(int i) { return static_cast<GameZone*>(mission->GameZones[i].Get()); }
  // Adding a half rounds to the nearest frame: 1.45 s is 87 frames even if the product lands just
  // below 87. Zero seconds runs no frame at all.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

  // A clip player below `parent` that knows clips of the given lengths and plays nothing by itself.
  ClipPlayer* Player(SceneNode* parent, std::initializer_list<std::pair<const char*, float>> clips) {
    SceneNode* n = engine->CreateNode("Animated", parent);
    auto* p = n->AddComponent<ClipPlayer>();
    p->playAutomatically = false;
    for (auto& [name, length] : clips) {
      auto c = std::make_unique<Clip>();
      c->name = name;
      c->length = length;
      p->AddClip(*c);
      // Moving the pointer leaves the Clip at its address, also when the vector grows, so what
      // AddClip was given stays valid until the fixture goes.
      clips_.push_back(std::move(c));
    }
    return p;
  }
  const SoundClip* Sound(float seconds) {
    // Silence at 8000 samples a second: 0.5 s makes 4000 zero samples. The fixture owns the sound,
    // so the returned pointer is good for the whole test.
    sounds_.push_back(std::make_unique<SoundClip>("s", 1, 8000, std::vector<float>(static_cast<size_t>(8000 * seconds))));
    return sounds_.back().get();
  }
  // A trigger volume 2 x 3 x 2 standing at `at`.
  SceneNode* Volume(const char* name, Vec3 at) {
    SceneNode* n = engine->CreateNode(name);
    n->SetPosition(at);
    auto* box = n->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 3, 2};
    // Half the height of 3 lifts the box so that its bottom lies at the node's position and
    // someone standing at that point is inside it.
    box->center = {0, 1.5f, 0};
    box->Refresh();
    return n;
  }
  // Borrows a swordsman from the mission without adding it to a zone's enemy list. The result is
  // null when no copy could be had, so callers check it.
  Agent* EnemyAt(Vec3 at) {
    SceneNode* spot = engine->CreateNode("spot");
    spot->SetPosition(at);
    SceneNode* e = mission->GetHuman(E_EnemyType::SwordsMan, spot);
    return e ? e->GetComponent<Agent>() : nullptr;
  }

 private:
  std::vector<std::unique_ptr<Clip>> clips_;
  std::vector<std::unique_ptr<SoundClip>> sounds_;
};

// The two last fields are read at different moments: usableAfter right after the use,
// visibleAfterClip once the clip has ended.
struct LeverCase {
  const char* what;
  bool disableAfterUse;
  E_InteractionType use;
  InteractionLever::E_State state;
  bool visibleAfterClip;
  bool usableAfter;
};

TEST_F(WorldObjectsTest, LeverIsUsedOnceUntilItsZoneRestarts) {
  using S = InteractionLever::E_State;
  const LeverCase cases[] = {
      {"disabled after use: disappears when its clip ends", true, E_InteractionType::On, S::E_GOING_ON, false, false},
      {"kept: stays visible and usable, but no longer off", false, E_InteractionType::On, S::E_GOING_ON, true, true},
      {"pulled the other way", false, E_InteractionType::Off, S::E_GOING_OFF, true, true},
  };
  LoadAt(0);
  for (const LeverCase& c : cases) {
    SceneNode* n = engine->CreateNode("Lever");
    SceneNode* handle = engine->CreateNode("Handle", n);
    Player(handle, {{"on", 1.0f}, {"off", 0.6f}});
    SceneNode* shown = engine->CreateNode("Shown");
    SceneNode* hidden = engine->CreateNode("Hidden");
    // Shown starts off and Hidden starts on, so a lever that touched neither would fail the
    // checks.
    shown->SetActive(false);
    auto* lever = n->AddComponent<InteractionLever>();
    lever->InteractionObject = handle->Handle();
    lever->AnimON = "on";
    lever->AnimOFF = "off";
    lever->DisableAfterUse = c.disableAfterUse;
    lever->ObjectsToShow = {shown->Handle()};
    lever->ObjectsToHide = {hidden->Handle()};
    Frames(1);
    EXPECT_EQ(n->Layer(), InteractionLever::kLeverLayer);
    EXPECT_EQ(lever->InteractionType, E_InteractionObjects::UseLever);
    ASSERT_EQ(lever->State, S::E_OFF);

    float clip = c.use == E_InteractionType::On ? 1.0f : 0.6f;
    // The return value is the length of the clip being played: 1.0 s for On, 0.6 s for Off.
    EXPECT_FLOAT_EQ(lever->DoInteraction(c.use), clip) << c.what;
    EXPECT_EQ(lever->State, c.state) << c.what;
    // The two lists act at different times: objects to show appear at once, objects to hide stay
    // until the clip is over.
    EXPECT_TRUE(shown->ActiveSelf()) << c.what;
    EXPECT_EQ(lever->IsActive(), c.usableAfter) << c.what;
    // Stops 0.1 s before the end of the clip, and the next run goes 0.1 s past it. For On that
    // means looking at 0.9 s and 1.1 s.
    RunFor(clip - 0.1f);
    EXPECT_TRUE(hidden->ActiveSelf()) << c.what << ": still playing";
    EXPECT_TRUE(n->ActiveSelf()) << c.what;
    RunFor(0.2f);
    EXPECT_FALSE(hidden->ActiveSelf()) << c.what;
    EXPECT_EQ(n->ActiveSelf(), c.visibleAfterClip) << c.what;
    EXPECT_EQ(lever->State, c.state) << c.what << ": never off again by itself";

    // Restart has to undo everything the use changed: the state, the lever's own visibility and
    // both object lists.
    lever->Restart();
    EXPECT_EQ(lever->State, S::E_OFF) << c.what;
    EXPECT_TRUE(n->ActiveSelf()) << c.what;
    EXPECT_TRUE(lever->IsActive()) << c.what;
    EXPECT_FALSE(shown->ActiveSelf()) << c.what;
    EXPECT_TRUE(hidden->ActiveSelf()) << c.what;
    for (SceneNode* x : {n, shown, hidden}) engine->Destroy(x);
    Frames(1);
  }
}

// A kept lever (not disabled after use) stays in the zone's list while its clip plays: the hero's
// use press reaches it only from its rest position.
TEST_F(WorldObjectsTest, UsePressReachesAKeptLeverOnlyAtRest) {
  using S = InteractionLever::E_State;
  using O = AgentOrder::E_OrderType;
  LoadAt(0);
  Agent* hero = Hero();
  // The sk:: is needed because the fixture has a method called Player, which hides the class of
  // that name here.
  ComponentPlayer* player = sk::Player::Instance();
  ASSERT_TRUE(hero && player);
  SceneNode* n = engine->CreateNode("Lever");
  n->SetPosition(hero->Position() + Vec3{1, 0, 0});
  SceneNode* handle = engine->CreateNode("Handle", n);
  Player(handle, {{"on", 1.0f}, {"off", 0.6f}});
  auto* lever = n->AddComponent<InteractionLever>();
  lever->InteractionObject = handle->Handle();
  lever->AnimON = "on";
  lever->AnimOFF = "off";
  lever->DisableAfterUse = false;
  // This lever is not part of the level's own data, so it is put into the zone's list by hand for
  // the use press to find it.
  Zone(0)->InteractionObjects.push_back(ComponentRef<InteractionGameObject>{n->Handle()});
  Frames(1);
  // The states are set directly, without playing a clip. E_ON is refused just like the two moving
  // states; only E_OFF yields a use order.
  for (S state : {S::E_GOING_ON, S::E_GOING_OFF, S::E_ON, S::E_OFF}) {
    lever->State = state;
    // The order is cleared before each press, so the value read afterwards can only come from this
    // press.
    hero->WorldState->SetWSProperty(E_PropKey::E_ORDER, O::E_NONE);
    player->CreateOrderUse();
    EXPECT_EQ(hero->WorldState->GetOrder(E_PropKey::E_ORDER), state == S::E_OFF ? O::E_USE : O::E_NONE)
        << static_cast<int>(state);
  }
}

TEST_F(WorldObjectsTest, WalkInTriggerPlaysOnceForTheHeroOnly) {
  LoadAt(0);
  SceneNode* n = Volume("Trap", {10, 0, -12});
  SceneNode* mechanism = engine->CreateNode("Mechanism", n);
  ClipPlayer* p = Player(mechanism, {{"spring", 0.5f}});
  auto* trap = n->AddComponent<InteractionTriggerAnim>();
  trap->InteractionObject = mechanism->Handle();
  trap->Anim = "spring";
  Frames(2);
  // The enemy goes in before the hero, because the hero's entry spends the trap's single use and
  // would leave nothing to test.
  Agent* enemy = EnemyAt({10, 0, -12});
  ASSERT_NE(enemy, nullptr);
  // A frame is shorter than a physics step, so a single frame might pass before the entry is
  // noticed.
  Frames(3);
  EXPECT_TRUE(trap->Useable) << "an enemy walking in sets nothing off";
  EXPECT_FALSE(p->IsPlaying("spring"));
  Hero()->Node().SetPosition({10, 0, -12});
  Frames(3);
  EXPECT_FALSE(trap->Useable);
  EXPECT_TRUE(p->IsPlaying("spring"));
  // Long enough for the 0.5 s clip to end, after which the trap switches its node off.
  RunFor(0.7f);
  EXPECT_FALSE(n->ActiveSelf()) << "disabled after its one use";
  trap->Restart();
  EXPECT_TRUE(trap->Useable);
  EXPECT_TRUE(n->ActiveSelf());
}

struct BreakCase {
  const char* what;
  bool hitObject;
  float clip;
  float emitterDelay, emitterLife;  // life 0: no emitter
  float soundDelay, soundLife;      // life 0: no sound
  float offAt;                      // < 0: stays visible
};

// Each offAt is 0.1 s after the end of the longest effect, counted from Break. For the third row
// the clip ends at 0.5 s, the emitter at 0.2 + 0.5 = 0.7 s and the sound at 1 + 2 = 3 s, which
// gives 3.1 s.
TEST_F(WorldObjectsTest, BreakableSwitchesOffWhenItsLongestEffectHasPlayedOut) {
  const BreakCase cases[] = {
      {"the clip alone", false, 1.0f, 0, 0, 0, 0, 1.1f},
      {"an emitter outlasting the clip", false, 1.0f, 0.5f, 2.0f, 0, 0, 2.6f},
      {"a sound outlasting both", false, 0.5f, 0.2f, 0.5f, 1.0f, 2.0f, 3.1f},
      {"a hit object stays visible", true, 1.0f, 0.5f, 1.0f, 0, 0, -1},
  };
  LoadAt(0);
  for (const BreakCase& c : cases) {
    SceneNode* n = engine->CreateNode("Barrel");
    SceneNode* prop = engine->CreateNode("Prop", n);
    Player(prop, {{"break", c.clip}});
    SceneNode* fx = engine->CreateNode("Dust");
    auto* emitter = fx->AddComponent<ParticleEmitter>();
    SceneNode* sfx = engine->CreateNode("Crack");
    auto* audio = sfx->AddComponent<AudioSource>();
    // The sound itself lasts 5 s, longer than any soundLife in the table, so the third row passes
    // only if the entry's life decides and not the clip's length.
    audio->clip = Sound(5);
    BreakableObject* b = c.hitObject ? n->AddComponent<HitObject>() : n->AddComponent<BreakableObject>();
    b->BreakableGameObject = prop->Handle();
    b->AnimBreak = "break";
    if (c.emitterLife > 0) b->Emitters.push_back({{fx->Handle()}, c.emitterDelay, c.emitterLife, true});
    if (c.soundLife > 0) b->Sounds.push_back({{sfx->Handle()}, c.soundDelay, c.soundLife, {}});
    b->Initialize();  // the prop was added after the component woke
    Frames(1);

    b->Break();
    EXPECT_FALSE(b->IsActive()) << c.what;
    if (c.emitterLife > 0) {
      EXPECT_EQ(fx->Parent(), n) << c.what << ": linked to the root";
      EXPECT_FALSE(emitter->IsPlaying()) << c.what;
      // Looks 0.05 s after the emitter's delay, then again one emitterLife later, when it must
      // have stopped.
      RunFor(c.emitterDelay + 0.05f);
      EXPECT_TRUE(emitter->IsPlaying()) << c.what;
      RunFor(c.emitterLife);
      EXPECT_FALSE(emitter->IsPlaying()) << c.what;
    }
    float end = c.offAt > 0 ? c.offAt : 4.0f;
    // Takes off the time the emitter checks have already used, to arrive 0.05 s before the end. In
    // the second row that is 2.55 - 2.55 = 0, so no frame runs; in the third it is 3.05 - 0.75 =
    // 2.3 s.
    RunFor(end - 0.05f - (c.emitterLife > 0 ? c.emitterDelay + 0.05f + c.emitterLife : 0));
    EXPECT_TRUE(n->ActiveSelf()) << c.what << ": not yet";
    RunFor(0.1f);
    EXPECT_EQ(n->ActiveSelf(), c.offAt < 0) << c.what;
    EXPECT_EQ(prop->ActiveSelf(), c.offAt < 0) << c.what;

    // Restart and Enable are separate steps: the first makes the object breakable again, the
    // second makes the root and its prop visible.
    b->Restart();
    EXPECT_TRUE(b->IsActive()) << c.what;
    EXPECT_EQ(n->ActiveSelf(), c.offAt < 0) << c.what << ": restart does not switch it on";
    b->Enable();
    EXPECT_TRUE(n->ActiveSelf() && prop->ActiveSelf()) << c.what;
    // Dust becomes a child of the barrel only in rows with an emitter, so it is destroyed by
    // itself to cover the others.
    for (SceneNode* x : {n, fx, sfx}) engine->Destroy(x);
    Frames(1);
  }
}

TEST_F(WorldObjectsTest, HeroBlowBreaksTheBarrelInReachForCoinsAndTwoBarrelCounts) {
  LoadAt(1);
  GameZone* zone = Zone(1);
  ASSERT_EQ(zone->BreakableObjects.size(), 1u);
  auto* barrel = dynamic_cast<BreakableExperience*>(zone->BreakableObjects[0].Get());
  ASSERT_NE(barrel, nullptr);
  Agent* hero = Hero();
  // At 0.8 of the weapon's range the barrel is within the hero's reach.
  hero->Node().SetPosition(barrel->Position() + Vec3{0, 0, -hero->BlackBoard.WeaponRange * 0.8f});
  // The enemy stands only half a unit from the barrel, so distance cannot be why its blow breaks
  // nothing.
  Agent* enemy = EnemyAt(barrel->Position() + Vec3{0.5f, 0, 0});
  ASSERT_NE(enemy, nullptr);
  int money = game->Money();
  zone->BreakBreakableObjects(enemy);
  EXPECT_TRUE(barrel->IsActive()) << "only the hero breaks props";
  zone->BreakBreakableObjects(hero);
  EXPECT_FALSE(barrel->IsActive());
  // One barrel adds two to the count. The fixed number relies on the count being zero when the
  // level starts.
  EXPECT_EQ(game->NumberOfBarrels, 2);
  EXPECT_EQ(game->Money(), money + barrel->Experience);
  zone->BreakBreakableObjects(hero);
  EXPECT_EQ(game->NumberOfBarrels, 2) << "a broken prop breaks once";
  RunFor(0.2f);
  EXPECT_FALSE(barrel->Node().ActiveSelf());
  zone->Reset();
  EXPECT_TRUE(barrel->IsActive());
}

// State tells what the gate was last told, while shown and blocking tell what the player meets.
// They differ while it opens: E_OFF, yet still visible and in the way.
struct GateCase {
  const char* what;
  const char* ops;  // L lock, U unlock, R reset
  bool hideWhenUnlock;
  float wait;  // seconds after the ops
  PadLock::E_State state;
  bool shown;
  bool blocking;
};

TEST_F(WorldObjectsTest, GateLocksAndOpensAfterItsClipAndSound) {
  using S = PadLock::E_State;
  // Opening: 0.3 s, then the longer of the clip (1 s) and the sound (0.5 s).
  const GateCase cases[] = {
      {"open and hidden at start", "", true, 0, S::E_OFF, false, false},
      {"lock shows and blocks", "L", true, 0, S::E_ON, true, true},
      {"lock on a locked gate does nothing", "LL", true, 0, S::E_ON, true, true},
      {"unlock on an open gate does nothing", "U", true, 0, S::E_OFF, false, false},
      {"unlock: still closed while it opens", "LU", true, 1.2f, S::E_OFF, true, true},
      {"unlock: hidden once opened", "LU", true, 1.45f, S::E_OFF, false, false},
      {"unlock without hiding: shown, lets pass", "LU", false, 1.45f, S::E_OFF, true, false},
      {"reset opens at once", "LR", true, 0, S::E_OFF, false, false},
      {"lock again while opening", "LUL", true, 1.45f, S::E_ON, true, true},
  };
  LoadAt(0);
  for (const GateCase& c : cases) {
    SceneNode* n = engine->CreateNode("Gate");
    SceneNode* block = engine->CreateNode("Block", n);
    Player(n, {{"close", 0.5f}, {"open", 1.0f}});
    n->AddComponent<AudioSource>();
    auto* gate = n->AddComponent<PadLock>();
    gate->Collision = block->Handle();
    gate->AnimON = "close";
    gate->AnimOFF = "open";
    gate->SoundOn = Sound(0.2f);
    gate->SoundOff = Sound(0.5f);
    gate->HideWhenUnlock = c.hideWhenUnlock;
    // Called after the fields are filled in, this gives every row the same open starting position
    // before its operations run.
    gate->Reset();
    // The operations follow each other with no frame between them, so in "LUL" the second lock
    // arrives while the opening is pending and must cancel it.
    for (const char* op = c.ops; *op; ++op) {
      if (*op == 'L') gate->Lock();
      if (*op == 'U') gate->Unlock();
      if (*op == 'R') gate->Reset();
    }
    // Opening takes 0.3 + 1 = 1.3 s, and the waits of 1.2 s and 1.45 s fall on either side of
    // that. Rows with a wait of 0 check what the calls do at once.
    RunFor(c.wait);
    EXPECT_EQ(gate->State, c.state) << c.what;
    EXPECT_EQ(n->ActiveSelf(), c.shown) << c.what;
    // Block is a child of the gate, so it stops blocking when the gate is hidden, whatever its own
    // flag says. That is why the whole hierarchy is asked.
    EXPECT_EQ(block->ActiveInHierarchy(), c.blocking) << c.what;
    engine->Destroy(n);
    Frames(1);
  }
}

TEST_F(WorldObjectsTest, DamagingAreaHurtsTheHeroEveryDelayWhileInside) {
  struct Case {
    const char* what;
    Vec3 boxOffset;  // from the hero
    float seconds;
    int hits;
  };
  // Hits fall at 0, 1 and 2 s, so 2.5 s gives three and leaves 100 - 30 = 70 health. The half
  // seconds keep the end of a run well away from the next hit. In the last row the hero is 14 from
  // the node of a box only 12 wide.
  const Case cases[] = {
      {"2.5 s inside: at entry, after 1 s and after 2 s", {0, 0, 0}, 2.5f, 3},
      {"half a second inside: once", {0, 0, 0}, 0.5f, 1},
      {"beside the box: never", {14, 0, 0}, 2.5f, 0},
  };
  LoadAt(0);
  Agent* hero = Hero();
  for (const Case& c : cases) {
    hero->BlackBoard.Health = 100;
    SceneNode* n = engine->CreateNode("Fire");
    // Placed from where the hero stands now, since the hits of an earlier row may have pushed him.
    n->SetPosition(hero->Position() + c.boxOffset);
    auto* area = n->AddComponent<ObjectDamage>();
    area->Size = {12, 4, 12};  // wide enough that the hero's recoil from a hit stays inside
    area->Damage = 10;
    area->NextDamageDelay = 1;
    RunFor(c.seconds);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 100.0f - 10.0f * c.hits) << c.what;
    // The area has to go before the next row, or it would keep hurting the hero there as well.
    engine->Destroy(n);
    Frames(1);
  }
}

TEST_F(WorldObjectsTest, TeleportTakesOnlyTheHero) {
  LoadAt(0);
  SceneNode* n = Volume("Teleport", {10, 0, -12});
  SceneNode* destination = engine->CreateNode("Destination");
  destination->SetPosition({-10, 0, -12});
  auto* teleport = n->AddComponent<Teleport>();
  teleport->Destination = destination->Handle();
  Frames(2);
  Agent* enemy = EnemyAt({10, 0, -12});
  ASSERT_NE(enemy, nullptr);
  Frames(3);
  EXPECT_FALSE(enemy->BlackBoard.TeleportDestination.IsValid());
  EXPECT_FALSE(enemy->BlackBoard.Stop());
  // Hands the enemy back so that the hero enters an empty volume and what follows is his doing
  // alone.
  mission->ReturnHuman(enemy->Node());

  Agent* hero = Hero();
  hero->Node().SetPosition({10, 0, -12});
  Frames(3);
  // Entering only records the teleport component and stops the hero. The place to go is read from
  // that component later, through the links.
  EXPECT_EQ(hero->BlackBoard.TeleportDestination.Get(), teleport);
  ASSERT_NE(hero->WorldState, nullptr);
  EXPECT_TRUE(hero->WorldState->GetBool(E_PropKey::E_TELEPORT));
  EXPECT_TRUE(hero->BlackBoard.Stop());

  // What the teleport animation state reads through the world's links.
  ITeleportLinks* links = ITeleportLinks::Instance();
  ASSERT_NE(links, nullptr);
  // Set after the hero has entered, so the 0.5 read below shows that the marker is read at the
  // time of the call and not copied on entry.
  teleport->TeleportDelay = 0.5f;
  TeleportMarker m;
  ASSERT_TRUE(links->ReadMarker(hero->BlackBoard.TeleportDestination, m));
  EXPECT_EQ(m.Destination, destination);
  EXPECT_FLOAT_EQ(m.TeleportDelay, 0.5f);
  // The hero's blackboard still refers to the teleport after its node is destroyed, so ReadMarker
  // has to notice this and return false.
  engine->Destroy(n);
  Frames(1);
  EXPECT_FALSE(links->ReadMarker(hero->BlackBoard.TeleportDestination, m)) << "a marker that is gone";
}

TEST_F(WorldObjectsTest, MusicVolumeChangesTheMusicForTheHeroOnly) {
  LoadAt(0);
  const SoundClip* before = mission->Music->clip;
  // Three seconds outlast the little more than one second that runs after the hero's entry, so the
  // tune is still playing when it is checked.
  const SoundClip* tune = Sound(3);
  SceneNode* n = Volume("MusicVolume", {10, 0, -12});
  auto* trigger = n->AddComponent<TriggerMusic>();
  trigger->Music = tune;
  trigger->Volume = 0.7f;
  Frames(2);
  // Again the enemy is first, while the music is still the level's own and a wrong change would
  // show.
  ASSERT_NE(EnemyAt({10, 0, -12}), nullptr);
  Frames(3);
  EXPECT_EQ(mission->Music->clip, before);
  Hero()->Node().SetPosition({10, 0, -12});
  Frames(3);
  // The volume is compared with its full 0.7, so the fade must be over by then.
  RunFor(1);  // 0.4 s fade-in by default
  EXPECT_EQ(mission->Music->clip, tune);
  EXPECT_TRUE(mission->Music->IsPlaying());
  EXPECT_FLOAT_EQ(mission->Music->volume, 0.7f);
  EXPECT_TRUE(n->ActiveSelf()) << "the volume stays";
}

}  // namespace
}  // namespace sk
