#pragma once
// An actor's clip table: for its kind of actor, which clip plays in each situation, and the
// attack records it owns. The animation states never name clips themselves; they ask the table
// with the actor's weapon, posture, motion and damage kind. Answers are views of static text
// (no allocation); an empty view (null or "") means the actor has no clip for that situation.
//
// A component on the actor's node, after its ClipPlayer. On Awake it registers itself with the
// node's Agent, builds its attack records and puts its clips on their blending layers and speeds.
// Records live as long as the table.
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/actor_enums.h"
#include "platform/component.h"

namespace sk {

class AnimAttackData;
class ClipPlayer;

class AnimSet : public Component {
 public:
  AnimSet() = default;
  ~AnimSet() override;

  void Awake() override;
  void Start() override;

  virtual std::string_view GetIdleAnim(E_WeaponType weapon, E_WeaponState posture);
  virtual std::string_view GetIdleActionAnim(E_WeaponType weapon, E_WeaponState posture);
  virtual std::string_view GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                                       E_WeaponState posture);
  virtual std::string_view GetRotateAnim(E_MotionType motion, E_RotationType turn);
  virtual std::string_view GetRollAnim(E_WeaponType weapon, E_WeaponState posture);
  virtual std::string_view GetBlockAnim(E_BlockState phase, E_WeaponType weapon);
  virtual std::string_view GetKnockdowAnim(E_KnockdownState phase, E_WeaponType weapon);
  virtual std::string_view GetShowWeaponAnim(E_WeaponType weapon);
  virtual std::string_view GetHideWeaponAnim(E_WeaponType weapon);
  virtual std::string_view GetUseAnim(E_InteractionObjects object, E_InteractionType interaction);
  virtual AnimAttackData* GetFirstAttackAnim(E_WeaponType weapon, E_AttackType type);
  virtual AnimAttackData* GetChainedAttackAnim(AnimAttackData* previous, E_AttackType type);
  virtual AnimAttackData* GetRollAttackAnim();
  virtual AnimAttackData* GetWhirlAttackAnim();
  virtual std::string_view GetInjuryPhaseAnim(int phase);
  virtual std::string_view GetInjuryAnim(E_WeaponType weapon, E_DamageType damage);
  virtual std::string_view GetDeathAnim(E_WeaponType weapon, E_DamageType damage);

  // The clip player found on Awake (null when the node has none).
  ClipPlayer* Animation() const { return animation_; }
  // True once the records exist (Awake ran).
  bool IsBuilt() const { return built_; }

 protected:
  // Creates the table's attack records; runs once, on Awake.
  virtual void BuildAttacks() {}
  // Layers, speeds and wrap defaults on the clip player; runs when the player has its clips.
  virtual void SetupClips(ClipPlayer& /*player*/) {}

  // Helpers for SetupClips. A clip the model lacks is counted, not fatal: it is reported once
  // per table with the first missing name.
  void SetLayer(ClipPlayer& player, std::initializer_list<std::string_view> clips, int layer);
  void SetSpeed(ClipPlayer& player, std::string_view clip, float speed);

  // Uniform choices of the tables: one of n clips, and the death pick (r mod 2, r in 0..99).
  static std::string_view Pick(std::initializer_list<std::string_view> clips);
  static std::string_view Pick(std::span<const std::string_view> clips);
  static std::string_view PickDeath(std::string_view even, std::string_view odd);

 private:
  void ApplyClipSetup();

  ClipPlayer* animation_ = nullptr;
  bool built_ = false;
  bool clipsApplied_ = false;
  int missingClips_ = 0;
  std::string_view firstMissing_;
};

}  // namespace sk
