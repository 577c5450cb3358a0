#pragma once
// Clip table of the hero: idles, walk and run with and without the sword, the dodge roll, lever
// use, staggers, deaths, the 24 combo strokes and the finishing blow on a fallen enemy. On Awake it
// also instantiates the blade-trail rig "trails_combo01" and binds each stroke to its trail.
// Which combo step plays which stroke is the player component's; it writes its combo flags into
// these records.
#include <array>
#include <memory>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"
#include "platform/handle.h"

namespace sk {

class AnimSetPlayer final : public AnimSet {
 public:
  static constexpr int kAttackCount = 24;
  static constexpr const char* kTrailRig = "trails_combo01";

  // One stroke of the hero's attack table, in table order.
  struct AttackRow {
    const char* clip;
    const char* trail;
    float speed;
    float moveDistance, hitTime, moveStart, moveEnd, attackEnd;
    float damage, angle, momentum;
    E_CriticalHitType critical;
    float criticalFactor;
    bool knockdown, breakBlock, impuls, sloMotion;
  };
  static const std::array<AttackRow, kAttackCount>& AttackTable();

  AnimSetPlayer();
  ~AnimSetPlayer() override;
  void OnDestroy() override;

  std::string_view GetIdleAnim(E_WeaponType weapon, E_WeaponState posture) override;
  std::string_view GetIdleActionAnim(E_WeaponType weapon, E_WeaponState posture) override;
  std::string_view GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                               E_WeaponState posture) override;
  std::string_view GetRotateAnim(E_MotionType motion, E_RotationType turn) override;
  std::string_view GetRollAnim(E_WeaponType weapon, E_WeaponState posture) override;
  std::string_view GetBlockAnim(E_BlockState phase, E_WeaponType weapon) override;
  std::string_view GetKnockdowAnim(E_KnockdownState phase, E_WeaponType weapon) override;
  std::string_view GetShowWeaponAnim(E_WeaponType weapon) override;
  std::string_view GetHideWeaponAnim(E_WeaponType weapon) override;
  std::string_view GetUseAnim(E_InteractionObjects object, E_InteractionType interaction) override;
  AnimAttackData* GetFirstAttackAnim(E_WeaponType weapon, E_AttackType type) override;
  AnimAttackData* GetChainedAttackAnim(AnimAttackData* previous, E_AttackType type) override;
  std::string_view GetInjuryAnim(E_WeaponType weapon, E_DamageType damage) override;
  std::string_view GetDeathAnim(E_WeaponType weapon, E_DamageType damage) override;
  AnimAttackData* GetFatalityAttack() { return AttackKnockdown.get(); }

  std::array<std::unique_ptr<AnimAttackData>, kAttackCount> AttackData;
  std::unique_ptr<AnimAttackData> AttackKnockdown;
  NodeHandle Trails;  // the instantiated rig; destroyed with the table

 protected:
  void BuildAttacks() override;
  void SetupClips(ClipPlayer& player) override;
};

}  // namespace sk
