/*
 * Lets a test see what the attack states ask of their surroundings without any of it happening.
 * AttackHooks puts one fake behind each of six interface singletons; a state calls through the
 * interface, the fake appends to a public vector, and the test reads the vector in call order.
 * Nothing empties the vectors between steps, so a test that loops over cases clears the ones it
 * counts. The recorded agent and data pointers are borrowed and must not be followed once their
 * owners are gone.
 */
#pragma once
// Stand-ins for the layers above the animation layer that the attack and reaction states call:
// the zone's hit resolution, the arrows, the HUD, the camera, the lasting effects and blood.
// Each records what it was asked, with the time of the call; registered for one test's life.
#include <string>
#include <vector>

#include "anim/i_game_zone_hits.h"
#include "anim/i_hud_combo_message.h"
#include "anim/i_projectile_manager.h"
#include "core/agent.h"
#include "core/i_camera_behaviour.h"
#include "core/i_combat_effects_manager.h"
#include "core/i_sprite_effects_manager.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/scene_node.h"

namespace sk::test {

// One flat row for five kinds of call. Rows are filled by position, so the member order matters,
// and a value the call does not have is stored as null, false or 0.
struct ZoneCall {
  std::string kind;  // "melee", "fatality", "player", "impuls", "break"
  Agent* attacker = nullptr;
  Agent* target = nullptr;
  const AnimAttackData* data = nullptr;
  bool critical = false;
  bool knockdown = false;
  float distance = 0;  // DoDamageToPlayer's distance, EnemiesRecvImpuls's range
  float time = 0;
};

// No call here hurts or moves anyone, so an actor's condition during a test comes from the test's
// own setup and not from earlier blows.
class FakeZoneHits final : public IGameZoneHits {
 public:
  void DoMeleeDamage(Agent* a, Agent* t, E_WeaponType, const AnimAttackData* d, bool c, bool k) override {
    calls.push_back({"melee", a, t, d, c, k, 0, Time::TimeSinceLevelLoad()});
  }
  void DoDamageFatality(Agent* a, Agent* t, E_WeaponType, const AnimAttackData* d) override {
    calls.push_back({"fatality", a, t, d, false, false, 0, Time::TimeSinceLevelLoad()});
  }
  // The interface passes no target for this call, so target stays null even though the player is
  // meant.
  void DoDamageToPlayer(Agent* a, const AnimAttackData* d, float distance) override {
    calls.push_back({"player", a, nullptr, d, false, false, distance, Time::TimeSinceLevelLoad()});
  }
  // Of the three numbers only the range is kept; the other two cannot be checked through this
  // fake.
  void EnemiesRecvImpuls(Agent* a, float, float range, float) override {
    calls.push_back({"impuls", a, nullptr, nullptr, false, false, range, Time::TimeSinceLevelLoad()});
  }
  void BreakBreakableObjects(Agent* a) override {
    calls.push_back({"break", a, nullptr, nullptr, false, false, 0, Time::TimeSinceLevelLoad()});
  }
  Agent* PlayerAgent() override { return player; }

  // Returns copies in call order. The result is a snapshot and does not grow with later calls, so
  // ask again after running more frames.
  std::vector<ZoneCall> Of(const std::string& kind) const {
    std::vector<ZoneCall> out;
    for (const ZoneCall& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }

  std::vector<ZoneCall> calls;
  // Null until a test sets it, which has to happen before a state asks for the player.
  Agent* player = nullptr;
};

struct Arrow {
  Agent* attacker;
  Vec3 pos, dir;
  float speed, damage, time;
};

// No arrow node is created, so nothing flies or hits; the launch values are the whole result.
class FakeArrows final : public IProjectileManager {
 public:
  void SpawnArrow(Agent* attacker, Vec3 pos, Vec3 dir, float speed, float damage) override {
    arrows.push_back({attacker, pos, dir, speed, damage, Time::TimeSinceLevelLoad()});
  }
  std::vector<Arrow> arrows;
};

class FakeHud final : public IHudComboMessage {
 public:
  void ShowComboMessage(int comboIndex) override { shown.push_back(comboIndex); }
  std::vector<int> shown;
};

class FakeShakes final : public ICameraBehaviour {
 public:
  void PlayCameraAnim(std::string_view, bool, bool) override {}
  void ComboShake(int level) override { levels.push_back(level); }
  std::vector<int> levels;
};

// Lasting effects are real nodes so that the states' handles resolve.
class FakeLastingEffects final : public ICombatEffectsManager {
 public:
  // One-shot effects leave no trace, so a test cannot tell from this fake whether they were asked
  // for.
  void PlayBloodEffect(Vec3, Vec3) override {}
  void PlayBloodBigEffect(Vec3, Vec3) override {}
  void PlayBlockHitEffect(Vec3, Vec3) override {}
  void PlayBlockBreakEffect(Vec3, Vec3) override {}
  void PlayCriticalEffect(Vec3, Vec3) override {}
  void PlayKnockdownEffect(Vec3, Vec3) override {}
  void PlayDisappearEffect(Vec3, Vec3) override {}
  NodeHandle PlayWhirlEffect(SceneNode&) override { return Make(whirlStarts); }
  // Logs the time and ignores the handle: the effect node is not destroyed here, and a wrong
  // handle would go unnoticed.
  void ReturnWhirlEffect(NodeHandle) override { whirlReturns.push_back(Time::TimeSinceLevelLoad()); }
  NodeHandle PlayRollEffect(SceneNode&) override { return Make(rollStarts); }
  void ReturnRolllEffect(NodeHandle) override { rollReturns.push_back(Time::TimeSinceLevelLoad()); }

  std::vector<float> whirlStarts, whirlReturns, rollStarts, rollReturns;

 private:
  // Logs the start in the list the caller names and hands out a new node. It needs a current
  // engine, so it can be called only while a test's engine is up.
  NodeHandle Make(std::vector<float>& log) {
    log.push_back(Time::TimeSinceLevelLoad());
    return Engine::Current()->CreateNode("effect")->Handle();
  }
};

class FakeBlood final : public ISpriteEffectsManager {
 public:
  void CreateBlood(SceneNode&) override {}
  void CreateBloodSlatter(SceneNode&, float, float) override { slatters.push_back(Time::TimeSinceLevelLoad()); }
  void ReleaseShadow(SceneNode&) override {}
  std::vector<float> slatters;
};

// Registers every fake for the life of a test.
struct AttackHooks {
  // The singletons keep the addresses of this object's members, so it must stay where it was
  // built. Two live at once would also clash, as the second takes over the slots and the first to
  // go clears them.
  AttackHooks() {
    IGameZoneHits::SetInstance(&zone);
    IProjectileManager::SetInstance(&arrows);
    IHudComboMessage::SetInstance(&hud);
    ICameraBehaviour::SetInstance(&camera);
    ICombatEffectsManager::SetInstance(&effects);
    ISpriteEffectsManager::SetInstance(&blood);
  }
  // The body of a destructor runs before the members are destroyed, so no slot is left pointing at
  // a dead fake.
  ~AttackHooks() {
    IGameZoneHits::SetInstance(nullptr);
    IProjectileManager::SetInstance(nullptr);
    IHudComboMessage::SetInstance(nullptr);
    ICameraBehaviour::SetInstance(nullptr);
    ICombatEffectsManager::SetInstance(nullptr);
    ISpriteEffectsManager::SetInstance(nullptr);
  }
  FakeZoneHits zone;
  FakeArrows arrows;
  FakeHud hud;
  FakeShakes camera;
  FakeLastingEffects effects;
  FakeBlood blood;
};

}  // namespace sk::test
