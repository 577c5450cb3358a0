// On a small level built here (floor, mission, one zone): the hero, driven by actions, breaks a
// swordsman's guard, knocks it down and finishes it on the ground through the zone's real hit
// resolution; a bowman's shot reaches its fire time. The hero is assembled without a player
// component and the enemies come from their templates; there are no enemy components yet, so the
// swordsman's reactions are sent the way its planner actions send them, from what the blows
// wrote on its blackboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/anim_attack_data.h"
#include "anim/anim_component.h"
#include "anim/anim_fsm.h"
#include "anim/anim_set_player.h"
#include "anim/anim_states.h"
#include "anim/i_game_zone_hits.h"
#include "anim/i_projectile_manager.h"
#include "core/agent.h"
#include "core/agent_action_attack.h"
#include "core/agent_action_block.h"
#include "core/agent_action_damage_blocked.h"
#include "core/agent_action_death.h"
#include "core/agent_action_factory.h"
#include "core/agent_action_knockdown.h"
#include "platform/clips/clip_player.h"
#include "platform/physics/character_controller.h"
#include "platform/resources.h"
#include "platform/physics/box_collider.h"
#include "world/game_zone.h"
#include "level_fixture.h"

namespace sk::test {
namespace {

using T = AgentAction::E_Type;
using S = AgentAction::E_State;

// Forwards every blow to the mission's own resolution and remembers it.
class RecordingZone final : public IGameZoneHits {
 public:
  // The wrapped resolution is borrowed and must outlive this object.
  explicit RecordingZone(IGameZoneHits* real) : real_(real) {}
  void DoMeleeDamage(Agent* a, Agent* t, E_WeaponType w, const AnimAttackData* d, bool c, bool k) override {
    // The flags are appended in a fixed order: a plain blow is "melee", a knocking-down one "melee
    // knockdown". Tests compare these strings exactly, so a change of wording or order breaks
    // them.
    calls.push_back(std::string("melee") + (c ? " critical" : "") + (k ? " knockdown" : ""));
    real_->DoMeleeDamage(a, t, w, d, c, k);
  }
  void DoDamageFatality(Agent* a, Agent* t, E_WeaponType w, const AnimAttackData* d) override {
    calls.push_back("fatality");
    real_->DoDamageFatality(a, t, w, d);
  }
  void DoDamageToPlayer(Agent* a, const AnimAttackData* d, float distance) override {
    calls.push_back("player");
    real_->DoDamageToPlayer(a, d, distance);
  }
  // Passed on without an entry, as is BreakBreakableObjects, so the size of `calls` counts damage
  // calls alone.
  void EnemiesRecvImpuls(Agent* a, float angle, float range, float impuls) override {
    real_->EnemiesRecvImpuls(a, angle, range, impuls);
  }
  void BreakBreakableObjects(Agent* a) override { real_->BreakBreakableObjects(a); }
  Agent* PlayerAgent() override { return real_->PlayerAgent(); }

  std::vector<std::string> calls;

 private:
  IGameZoneHits* real_;
};

// Takes the place of the real arrow manager. No arrow flies and the hero is not hurt; the test
// looks only at how the shot was launched.
class Arrows final : public IProjectileManager {
 public:
  void SpawnArrow(Agent*, Vec3 pos, Vec3, float speed, float damage) override {
    shots.push_back({pos.y, speed, damage});
  }
  struct Shot {
    float y, speed, damage;
  };
  std::vector<Shot> shots;
};

class AttackFight : public ::testing::Test {
 protected:
  AttackFight() {
    RegisterEverything();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
  }
  ~AttackFight() override {
    // The mission's own resolution goes back first, so the engine is torn down with no global
    // pointing at the recorder. The explicit reset matters too: `engine` is declared before
    // `arrows` and `zone_`, so by default it would be destroyed after them.
    IGameZoneHits::SetInstance(real_);
    IProjectileManager::SetInstance(nullptr);
    engine.reset();
  }
  void Frames(int n) {
    // A fixed step keeps times countable: 60 calls are one game second, whatever the machine's
    // speed.
    for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
  }

  // Call this first in each test. It builds the level, lets the mission prepare, and only then
  // puts the recorder around the resolution the mission has registered; any earlier there would be
  // nothing to wrap.
  void Start() {
    SceneNode* floor = engine->CreateNode("Floor");
    floor->SetLayer(10);
    // The box is 1 high and its node lies at -0.5, which puts the walking surface at y = 0, the
    // height of the hero's spawn.
    floor->SetPosition({0, -0.5f, 0});
    floor->SetActive(false);
    floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
    floor->SetActive(true);

    SceneNode* heroSpawn = engine->CreateNode("SpawnPlayer");
    heroSpawn->SetPosition({0, 0, -4});
    SceneNode* zoneNode = engine->CreateNode("GameZone0");
    GameZone* zone = zoneNode->AddComponent<GameZone>();
    zone->PlayerSpawn = heroSpawn->Handle();
    mission = engine->CreateNode("Mission")->AddComponent<Mission>();
    mission->SetCurrentGameZone(zone);
    BuildHero();
    // 12 frames are 0.2 s, twice the time the mission needs.
    Frames(12);  // the mission prepares (0.1 s): the hero is placed at its spawn

    real_ = IGameZoneHits::Instance();
    ASSERT_NE(real_, nullptr) << "the mission registers the zone's hit resolution";
    zone_ = std::make_unique<RecordingZone>(real_);
    IGameZoneHits::SetInstance(zone_.get());
    IProjectileManager::SetInstance(&arrows);
    ASSERT_EQ(mission->PlayerAgent(), hero);
    EXPECT_NEAR(hero->Position().z, -4, 0.05f);
  }
  // The hero's body as its template builds it, without the player component (none yet).
  void BuildHero() {
    SceneNode* n = engine->CreateNode("Hero");
    // Kept inactive until every component and field is set, so that waking code sees the
    // controller, the clips and the machine type together.
    n->SetActive(false);
    auto* cc = n->AddComponent<CharacterController>();
    // Half the height of 1.8 is 0.9, so the capsule's foot is level with the node's origin.
    cc->center = {0, 0.9f, 0};
    cc->radius = 0.4f;
    cc->height = 1.8f;
    cc->stepOffset = 0.35f;
    n->AddComponent<ClipPlayer>()->libraries = {"Player"};
    hero = n->AddComponent<Agent>();
    hero->BlackBoard.IsPlayer = true;
    hero->BlackBoard.WeaponRange = 2.2f;
    n->AddComponent<AnimSetPlayer>();
    n->AddComponent<AnimComponent>()->TypeOfFSM = E_AnimFSMTypes::Player;
    n->SetActive(true);
  }
  // An enemy from its template, activated at `at` facing the hero, in the current zone.
  Agent* SpawnEnemy(const char* templ, Vec3 at) {
    SceneNode* spawn = engine->CreateNode("spawn");
    // `at` must differ from the hero's position, or there is no direction to face.
    spawn->SetPositionAndRotation(at, LookRotation((hero->Position() - at).Normalized()));
    SceneNode* e = engine->Res().Instantiate(templ, at);
    if (!e) return nullptr;
    e->SetActive(true);
    // The message carries the spawn node's handle, which is why that node is made first and turned
    // toward the hero.
    e->SendMessage(Intern("Activate"), MessageArg(spawn->Handle()));
    Agent* a = e->GetComponent<Agent>();
    if (a) mission->CurrentGameZone->AddEnemy(a);
    return a;
  }

  static AnimFSM* Fsm(Agent* a) { return a->Node().GetComponent<AnimComponent>()->FSM.get(); }
  // The position of the current state in the machine's list, or -1 if it is not there. The tests
  // rely on these positions, such as 0 for a fighter that is done and 7 for the swordsman's death,
  // so reordering the states changes what they check.
  static int Current(Agent* a) {
    AnimFSM* f = Fsm(a);
    for (int i = 0; i < f->StateCount(); ++i)
      if (f->State(i) == f->CurrentAnimState) return i;
    return -1;
  }
  float Now() const { return engine->Clock().timeSinceLevelLoad; }
  template <class F>
  bool RunUntil(F done, int max = 900) {
    // Tests the condition before each frame, so one that already holds costs no time, and once
    // more after the last. The default of 900 frames is 15 game seconds.
    for (int i = 0; i < max; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  // Queues a blow by the hero along its present facing. With null `data` the hero's own animation
  // set has to choose the record. The blackboard handles the action afterwards, so the returned
  // pointer stays readable only while DontUpdate is set.
  AgentActionAttack* Strike(Agent* target, E_AttackType type, const AnimAttackData* data) {
    auto* a = static_cast<AgentActionAttack*>(AgentActionFactory::Create(T::E_ATTACK));
    a->Target = target;
    a->AttackType = type;
    a->Data = data;
    a->AttackDir = hero->Forward();
    hero->BlackBoard.ActionAdd(a);
    return a;
  }

  LogCapture log;
  std::unique_ptr<Engine> engine;
  Mission* mission = nullptr;
  Agent* hero = nullptr;
  Arrows arrows;
  std::unique_ptr<RecordingZone> zone_;
  IGameZoneHits* real_ = nullptr;
};

// Each of the three blows follows one pattern: strike, wait for what the zone writes on the
// swordsman's blackboard, send the matching reaction by hand, then wait for the hero to return to
// state 0 before the next blow.
TEST_F(AttackFight, HeroBreaksTheGuardKnocksDownAndFinishesASwordsman) {
  Start();
  Agent* sword = SpawnEnemy("Enemies/EnemySwordsMan", hero->Position() + hero->Forward() * 3);
  ASSERT_NE(sword, nullptr);
  ASSERT_TRUE(sword->IsAlive());
  Frames(2);
  // Actions stay readable after they end: neither blackboard retires them to the pool here.
  hero->BlackBoard.DontUpdate = true;
  sword->BlackBoard.DontUpdate = true;
  const float fullHealth = sword->BlackBoard.Health;
  ASSERT_GT(fullHealth, 0);
  auto* records = hero->Node().GetComponent<AnimSetPlayer>();
  ASSERT_NE(records, nullptr);

  // The swordsman raises its guard.
  auto* block = static_cast<AgentActionBlock*>(AgentActionFactory::Create(T::E_BLOCK));
  block->Attacker = hero;
  // Longer than one full wait of 15 s, so the guard does not run out while the stroke is on its
  // way.
  block->Time = 20;
  sword->BlackBoard.ActionAdd(block);
  // No frame runs between ActionAdd and this cast, so the machine must change state inside
  // ActionAdd. The cast is unchecked and depends on that.
  auto* guard = static_cast<AnimStateBlocking*>(Fsm(sword)->CurrentAnimState);
  ASSERT_TRUE(RunUntil([&] { return guard->State == AnimStateBlocking::E_State::E_BLOCK; }));
  EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Block);

  // A guard-breaking stroke: the zone finds the guard up and reports it broken.
  const AnimAttackData* breaker = records->AttackData[5].get();
  // The record is picked by its index; this check stops the test if the table changes and the
  // entry no longer breaks guards.
  ASSERT_TRUE(breaker->BreakBlock);
  auto* a1 = Strike(sword, E_AttackType::O, breaker);
  ASSERT_TRUE(RunUntil([&] { return sword->BlackBoard.DamageType == E_DamageType::BreakBlock; }));
  EXPECT_EQ(zone_->calls, std::vector<std::string>{"melee"});
  EXPECT_EQ(sword->BlackBoard.Health, fullHealth);  // a caught blow does not hurt
  auto* broken = static_cast<AgentActionDamageBlocked*>(AgentActionFactory::Create(T::E_DAMAGE_BLOCKED));
  broken->Attacker = hero;
  broken->BreakBlock = true;
  // Taken before the reaction is added, so that the whole stagger is measured.
  Vec3 before = sword->Position();
  sword->BlackBoard.ActionAdd(broken);
  EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Injury);
  EXPECT_FALSE(sword->IsBlocking());
  // State 0 means the stagger is over; both the block and the reaction must have ended in success
  // by then.
  ASSERT_TRUE(RunUntil([&] { return Current(sword) == 0; }));
  EXPECT_NEAR((sword->Position() - before).Magnitude(), 2, 0.2f);  // staggered back
  EXPECT_EQ(block->Status, S::E_SUCCESS);
  EXPECT_EQ(broken->Status, S::E_SUCCESS);
  ASSERT_TRUE(RunUntil([&] { return Current(hero) == 0; }));
  EXPECT_TRUE(a1->Hit);
  EXPECT_EQ(a1->Status, S::E_SUCCESS);

  // A knocking-down stroke (the hero closes in first).
  const AnimAttackData* knocker = records->AttackData[14].get();
  ASSERT_TRUE(knocker->HitAreaKnockdown);
  auto* a2 = Strike(sword, E_AttackType::X, knocker);
  // The hit flag alone is not enough: the reaction below copies the impulse from the blackboard,
  // so it must have been written.
  ASSERT_TRUE(RunUntil([&] { return a2->Hit && sword->BlackBoard.Impuls.SqrMagnitude() > 0; }));
  Frames(2);  // the zone strikes at the end of the frame
  // Fatal on purpose, because the next line indexes the second entry.
  ASSERT_EQ(zone_->calls.size(), 2u);
  EXPECT_EQ(zone_->calls[1], "melee knockdown");
  auto* down = static_cast<AgentActionKnockdown*>(AgentActionFactory::Create(T::E_KNOCKDOWN));
  down->Attacker = sword->BlackBoard.Attacker;
  down->Impuls = sword->BlackBoard.Impuls;
  down->FromWeapon = sword->BlackBoard.AttackerWeapon;
  // Shorter than the allowed maximum: a maximum of 4 would give 3.4. It must still leave the hero
  // time to finish this stroke and land the next while the swordsman lies.
  down->Time = sword->BlackBoard.MaxKnockdownTime * 0.85f;
  sword->BlackBoard.ActionAdd(down);
  EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Knockdown);
  EXPECT_TRUE(sword->IsKnockedDown());
  auto* lying = static_cast<AnimStateKnockdown*>(Fsm(sword)->CurrentAnimState);
  ASSERT_TRUE(RunUntil([&] { return lying->State == AnimStateKnockdown::E_State::Loop; }));
  EXPECT_FALSE(sword->Node().GetComponent<CharacterController>()->detectCollisions);
  ASSERT_TRUE(RunUntil([&] { return Current(hero) == 0; }));
  EXPECT_EQ(a2->Status, S::E_SUCCESS);
  // Neither earlier blow cost health, so the death below comes from the finishing blow alone.
  EXPECT_EQ(sword->BlackBoard.Health, fullHealth);

  // The finishing blow on the ground: the hero's table gives the fatality record.
  auto* a3 = Strike(sword, E_AttackType::Fatality, nullptr);
  // Checked with no frame in between, so the record must be filled in while the action is being
  // added.
  EXPECT_EQ(a3->Data, records->GetFatalityAttack());
  ASSERT_TRUE(RunUntil([&] { return !sword->IsAlive(); }));
  EXPECT_EQ(zone_->calls.back(), "fatality");
  EXPECT_EQ(sword->BlackBoard.Health, 0);
  EXPECT_EQ(sword->BlackBoard.DamageType, E_DamageType::InKnockdown);
  // `lying` is the knockdown state object taken earlier. Loop here shows that the knockdown time
  // had not run out and the swordsman was not yet getting up.
  EXPECT_EQ(lying->State, AnimStateKnockdown::E_State::Loop) << "still lying when the blow landed";
  auto* death = static_cast<AgentActionDeath*>(AgentActionFactory::Create(T::E_DEATH));
  death->Attacker = sword->BlackBoard.Attacker;
  death->DamageType = sword->BlackBoard.DamageType;
  death->FromWeapon = sword->BlackBoard.AttackerWeapon;
  sword->BlackBoard.ActionAdd(death);
  EXPECT_EQ(Current(sword), 7) << "dies where it lies";
  // Already a success though no frame has run: the death action completes as it starts, while the
  // clip plays on.
  EXPECT_EQ(death->Status, S::E_SUCCESS);
  EXPECT_EQ(sword->BlackBoard.MotionType, E_MotionType::Death);
  EXPECT_TRUE(sword->Node().GetComponent<ClipPlayer>()->IsPlaying("knockdownDeath"));
  EXPECT_FALSE(sword->Node().GetComponent<CharacterController>()->detectCollisions);
  ASSERT_TRUE(RunUntil([&] { return Current(hero) == 0; }));
  EXPECT_EQ(a3->Status, S::E_SUCCESS);
  // Half a second more, in which a leftover knockdown timer could show itself by starting the
  // getting-up clip.
  Frames(30);
  EXPECT_EQ(Current(sword), 7) << "never stands up again";
  EXPECT_FALSE(sword->Node().GetComponent<ClipPlayer>()->IsPlaying("knockdownUp"));
  EXPECT_EQ(zone_->calls.size(), 3u);
}

TEST_F(AttackFight, BowmanShotReachesItsFireTime) {
  Start();
  // Off to the side, so that the shot must turn toward the hero first.
  Agent* bowman = SpawnEnemy("Enemies/EnemyBowman", hero->Position() + Vec3(8, 0, 8));
  ASSERT_NE(bowman, nullptr);
  // SpawnEnemy left the bowman facing the hero, so it is turned away. The hero lies toward (-8, 0,
  // -8) from it, which is 135 degrees off +z.
  bowman->Node().SetRotation(LookRotation({0, 0, 1}));
  Frames(2);
  auto* shot = static_cast<AgentActionAttack*>(AgentActionFactory::Create(T::E_ATTACK));
  shot->Target = hero;
  shot->AttackType = E_AttackType::X;
  shot->Data = nullptr;
  float t0 = Now();
  bowman->BlackBoard.ActionAdd(shot);
  // State 4 and the attack record must both be there as soon as ActionAdd returns, since no frame
  // has run yet.
  ASSERT_EQ(Current(bowman), 4);
  ASSERT_NE(shot->Data, nullptr);
  const float fireAfter = shot->Data->HitTime;
  ASSERT_TRUE(RunUntil([&] { return shot->Hit; }));
  // The hit is noticed only between frames, so two frames, about 0.033 s, are allowed either way.
  EXPECT_NEAR(Now() - t0, fireAfter, 2.0f / 60);
  ASSERT_EQ(arrows.shots.size(), 1u);
  EXPECT_NEAR(arrows.shots[0].y, bowman->Position().y + 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(arrows.shots[0].speed, 15);
  EXPECT_FLOAT_EQ(arrows.shots[0].damage, shot->Data->HitDamage);
  // From 135 degrees off to under 5, so the bowman must have turned before its fire time.
  EXPECT_LT(Angle(bowman->Forward(), hero->Position() - bowman->Position()), 5) << "aimed at the hero";
}

}  // namespace
}  // namespace sk::test
