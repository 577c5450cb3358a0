#pragma once
// The level's pooled hit effects: ten pools of particle effects (blood, big blood, block hit,
// block break, critical, knockdown, spawn, disappear, whirl, roll), filled when the manager is
// created and swept once per frame after all updates. One per level; registered as Instance()
// (and as the agent core's ICombatEffectsManager) while it lives. Fights make no new objects once
// the pools are warm: a pool that runs dry grows by two copies. It also carries the level's slow
// motion (a SlowMotion on its node, added when the scene gives none).
#include "core/i_combat_effects_manager.h"
#include "platform/component.h"
#include "player/combat_effect.h"

namespace sk {

class ParticleEmitter;
class SlowMotion;

class CombatEffectsManager : public Component, public ICombatEffectsManager {
 public:
  using CombatEffect = ::sk::CombatEffect;
  using CacheData = ::sk::CacheData;

  CombatEffect Blood, BloodBig, BlockHit, BlockBreak, Critical, Knockdown, Spawn, Disappear, Whirl, Roll;

  static CombatEffectsManager* Instance();

  void PlayBloodEffect(Vec3 pos, Vec3 dir) override { Blood.Play(pos, dir); }
  void PlayBloodBigEffect(Vec3 pos, Vec3 dir) override { BloodBig.Play(pos, dir); }
  void PlayBlockHitEffect(Vec3 pos, Vec3 dir) override { BlockHit.Play(pos, dir); }
  void PlayBlockBreakEffect(Vec3 pos, Vec3 dir) override { BlockBreak.Play(pos, dir); }
  void PlayCriticalEffect(Vec3 pos, Vec3 dir) override { Critical.Play(pos, dir); }
  void PlayKnockdownEffect(Vec3 pos, Vec3 dir) override { Knockdown.Play(pos, dir); }
  void PlaySpawnEffect(Vec3 pos, Vec3 dir) override { Spawn.Play(pos, dir); }
  void PlayDisappearEffect(Vec3 pos, Vec3 dir) override { Disappear.Play(pos, dir); }

  // Held effects of the whirl and roll attacks: carried by `parent` until given back; the
  // handle names the copy's object.
  NodeHandle PlayWhirlEffect(SceneNode& parent) override;
  NodeHandle PlayRollEffect(SceneNode& parent) override;
  void ReturnWhirlEffect(NodeHandle effect) override { ReturnHeld(Whirl, effect); }
  void ReturnRolllEffect(NodeHandle effect) override { ReturnHeld(Roll, effect); }

  // A one-frame puff: starts the emitter after `delay`, stops it at the end of that frame.
  TimedRoutine PlayAndStop(Handle<ParticleEmitter> emitter, float delay);
  void StartPlayAndStop(ParticleEmitter* emitter, float delay);

  void DoSlowmotion() override;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static void ReturnHeld(CombatEffect& pool, NodeHandle effect);
  CombatEffect* Pools(int i);
  Handle<SlowMotion> slowMotion_;
};

}  // namespace sk
