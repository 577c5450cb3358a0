// The pooled particle effects: pools made up front, growth when dry, one-frame emission, the
// sweep that recycles finished copies, held whirl and roll effects, and the singleton rule.
#include "platform/render/particle_emitter.h"
#include "player/combat_effects_manager.h"
#include "player/effects_fixture.h"

namespace sk {
namespace {

class CombatEffectsTest : public test::EffectsTest {
 protected:
  // The two arrays are matched by index, so an added pool needs its name at the same position and
  // a higher loop limit. The templates are set while the node is inactive, because activation
  // fills the pools from them.
  CombatEffectsManager* MakeManager(const char* name = "Effects") {
    SceneNode* n = engine->CreateNode(name);
    n->SetActive(false);
    auto* m = n->AddComponent<CombatEffectsManager>();
    CombatEffect* pools[] = {&m->Blood, &m->BloodBig, &m->BlockHit, &m->BlockBreak, &m->Critical,
                             &m->Knockdown, &m->Spawn, &m->Disappear, &m->Whirl, &m->Roll};
    const char* names[] = {"Blood", "BloodBig", "BlockHit", "BlockBreak", "Critical",
                           "Knockdown", "Spawn", "Disappear", "Whirl", "Roll"};
    for (int i = 0; i < 10; ++i) pools[i]->Template = std::string("Effects/") + names[i];
    n->SetActive(true);
    return m;
  }
  // Counts the copies waiting in the cache. `CopyCount` is the total the pool has made, so it does
  // not drop when a copy is taken.
  static int FreeCount(CombatEffect& pool) { return static_cast<int>(pool.Cache.Count()); }
  // Counts only copies in use whose node is switched on, so one that was taken from the cache but
  // left inactive shows up as missing.
  static int ActiveCopies(CombatEffect& pool) {
    int n = 0;
    for (CacheData* c : pool.InUse) n += c->Transform()->ActiveSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(CombatEffectsTest, PoolsAreFilledAtCreationWithInactiveCopies) {
  CombatEffectsManager* m = MakeManager();
  struct Case {
    const char* pool;
    CombatEffect* effect;
    int copies;
  };
  const Case cases[] = {{"Blood", &m->Blood, 10},       {"BloodBig", &m->BloodBig, 10},
                        {"BlockHit", &m->BlockHit, 5},  {"BlockBreak", &m->BlockBreak, 3},
                        {"Critical", &m->Critical, 4},  {"Knockdown", &m->Knockdown, 4},
                        {"Whirl", &m->Whirl, 3},        {"Roll", &m->Roll, 3},
                        {"Spawn", &m->Spawn, 5},        {"Disappear", &m->Disappear, 5}};
  int total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool);
    EXPECT_EQ(c.effect->CopyCount(), c.copies);
    EXPECT_EQ(FreeCount(*c.effect), c.copies);
    // Looks at the next copy without taking it, so the pool stays full.
    CacheData* first = c.effect->Cache.Peek();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Transform()->ActiveSelf());
    EXPECT_FALSE(first->Emitters.empty());
    total += c.copies;
  }
  EXPECT_EQ(total, 52);
  EXPECT_EQ(CombatEffectsManager::Instance(), m);
  EXPECT_EQ(ICombatEffectsManager::Instance(), m);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(CombatEffectsTest, TheEleventhBloodInOneFrameGrowsThePoolByTwo) {
  CombatEffectsManager* m = MakeManager();
  // No frame runs between these calls, so the sweep gets no chance to give a copy back and the ten
  // copies are used up.
  for (int i = 0; i < 10; ++i) m->PlayBloodEffect({0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(m->Blood.CopyCount(), 10);
  EXPECT_EQ(FreeCount(m->Blood), 0);
  m->PlayBloodEffect({0, 1, 0}, {0, 0, 1});
  EXPECT_EQ(m->Blood.CopyCount(), 12);
  // The pool grew from 10 to 12 and the eleventh effect took one of the two new copies, which
  // leaves one free.
  EXPECT_EQ(FreeCount(m->Blood), 1);
  EXPECT_EQ(ActiveCopies(m->Blood), 11);
}

TEST_F(CombatEffectsTest, APlayedEffectIsPlacedEmitsOneFrameAndIsRecycledWhenItsParticlesDie) {
  CombatEffectsManager* m = MakeManager();
  m->PlayCriticalEffect({3, 1, 2}, {1, 0, 0});
  ASSERT_EQ(m->Critical.InUse.size(), 1u);
  // Kept so that this very copy can be followed through emission and recycling after it has left
  // the in-use list.
  CacheData* c = m->Critical.InUse.front();
  SceneNode* copy = c->Transform();
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->Position(), (Vec3{3, 1, 2}));
  EXPECT_NEAR(copy->Forward().x, 1, 1e-5f);
  Frames(1);
  // Emission stopped after the first frame; the particles fly on.
  bool anyParticles = false;
  for (auto& h : c->Emitters) {
    // The emitter has stopped, yet the copy must stay in use while particles live: switching its
    // node off now would cut the effect short.
    EXPECT_FALSE(h->IsPlaying());
    anyParticles = anyParticles || h->ParticleCount() > 0;
  }
  EXPECT_TRUE(anyParticles);
  EXPECT_EQ(m->Critical.InUse.size(), 1u);
  Seconds(2);  // longer than any particle of the presets lives
  EXPECT_TRUE(m->Critical.InUse.empty());
  EXPECT_FALSE(copy->ActiveSelf());
  // All 4 critical copies are free again, so the sweep returned this one exactly once and made no
  // new one.
  EXPECT_EQ(FreeCount(m->Critical), 4);
  EXPECT_EQ(m->Critical.Cache.Peek() != c, true);  // back at the end of the queue: oldest first
}

TEST_F(CombatEffectsTest, AHeldWhirlReturnedWhileItsParticlesLiveStaysUntilTheyAreGone) {
  CombatEffectsManager* m = MakeManager();
  SceneNode* actor = engine->CreateNode("actor");
  actor->SetPositionAndRotation({5, 0, 5}, Quat::Euler(0, 90, 0));
  NodeHandle h = m->PlayWhirlEffect(*actor);
  ASSERT_TRUE(h.IsValid());
  SceneNode* copy = h.Get();
  EXPECT_EQ(copy->Parent(), actor);
  // The copy hangs 1.6 m above the actor, who stands at height 0. The actor's yaw of 90 degrees
  // makes its forward point along x.
  EXPECT_NEAR(copy->Position().y, 1.6f, 1e-5f);
  EXPECT_NEAR(copy->Forward().x, 1, 1e-5f);
  EXPECT_TRUE(m->Whirl.InUse.empty());  // held, not swept
  Seconds(0.5f);
  CacheData* c = m->Whirl.Find(copy);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->Emitters.front()->IsPlaying());  // still trailing the attacker

  // Returning a held copy detaches it from the actor and puts it on the in-use list, which hands
  // it to the sweep. It is not freed at once because its particles are still in the air.
  m->ReturnWhirlEffect(h);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(m->Whirl.InUse.size(), 1u);
  EXPECT_GT(c->Emitters.front()->ParticleCount(), 0);
  // One sweep with living particles must leave the copy switched on; only after they are gone,
  // within the next second, is it switched off and counted as free.
  Frames(1);
  EXPECT_TRUE(copy->ActiveSelf());
  Seconds(1);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(FreeCount(m->Whirl), 3);
}

TEST_F(CombatEffectsTest, ARollEffectSitsAtItsParentFacingBackwards) {
  CombatEffectsManager* m = MakeManager();
  SceneNode* actor = engine->CreateNode("actor");
  actor->SetPosition({1, 0, 1});
  SceneNode* copy = m->PlayRollEffect(*actor).Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->LocalPosition(), Vec3{});
  // The actor is not rotated and faces +z, so a forward of -z means the effect is turned by half a
  // circle against its parent.
  EXPECT_NEAR(copy->Forward().z, -1, 1e-5f);
  // Unknown handles and the wrong pool are ignored.
  m->ReturnWhirlEffect(copy->Handle());
  m->ReturnRolllEffect({});
  EXPECT_TRUE(m->Roll.InUse.empty());
  EXPECT_TRUE(m->Whirl.InUse.empty());
}

TEST_F(CombatEffectsTest, AMissingTemplateLogsOnceAndPlaysNothing) {
  SceneNode* n = engine->CreateNode("Effects");
  n->SetActive(false);
  auto* m = n->AddComponent<CombatEffectsManager>();
  m->Blood.Template = "Effects/NoSuchEffect";
  n->SetActive(true);
  // The baseline is taken after activation, where the missing template is reported. From one line
  // up any number is accepted; what matters is that the five plays below add none, so a broken
  // effect cannot flood the log during combat.
  int lines = static_cast<int>(log.Lines().size());
  EXPECT_GE(lines, 1);
  for (int i = 0; i < 5; ++i) m->PlayBloodEffect({}, {0, 0, 1});
  EXPECT_EQ(static_cast<int>(log.Lines().size()), lines);
  // The pool stays empty and playing from it does nothing, so callers need no check for a missing
  // template.
  EXPECT_EQ(m->Blood.CopyCount(), 0);
  EXPECT_TRUE(m->Blood.InUse.empty());
}

TEST_F(CombatEffectsTest, ASecondManagerComplainsAndTakesOver) {
  CombatEffectsManager* first = MakeManager("Effects");
  CombatEffectsManager* second = MakeManager("Effects2");
  EXPECT_TRUE(log.Contains("Effects2 is singleton, somebody is creating another instance !!"));
  // The latest manager wins although the first still exists. The log line carries the name of the
  // newcomer, not that of the one replaced.
  EXPECT_EQ(CombatEffectsManager::Instance(), second);
  EXPECT_NE(first, second);
}

TEST_F(CombatEffectsTest, PlayAndStopPuffsForOneFrame) {
  CombatEffectsManager* m = MakeManager();
  SceneNode* n = engine->CreateNode("puff");
  auto* e = n->AddComponent<ParticleEmitter>();
  e->ApplyPreset(E_ParticlePreset::Dust);
  m->StartPlayAndStop(e, 0.1f);
  // Half of the 0.1 s delay: the emitter has not begun. `IsPlaying` is false both here and at the
  // end, so the particle count is what tells "not yet" from "already stopped".
  Seconds(0.05f);
  EXPECT_FALSE(e->IsPlaying());
  EXPECT_EQ(e->ParticleCount(), 0);
  Seconds(0.1f);
  EXPECT_FALSE(e->IsPlaying());
  // At 0.15 s the emitter has started and stopped again, and the particles from its short run are
  // still alive.
  EXPECT_GT(e->ParticleCount(), 0);
  m->StartPlayAndStop(nullptr, 0);  // nothing to play
}

}  // namespace
}  // namespace sk
