/*
 * Declares the overrides that answer clip questions by name and attack questions by record. The
 * name getters return views, so the text behind them has to outlive the call. BuildAttacks and
 * SetupClips are protected, so outside code can't start them through this type, and the attack
 * getters return plain pointers, which carry no ownership.
 */
#pragma once
// Clip table of the bowman: bow idles, stepping by direction only, turning, one shot, knockdowns,
// front and back staggers and two deaths.
#include <memory>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"

namespace sk {

class AnimSetEnemyArcher final : public AnimSet {
 public:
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

  // Sole owner of the shot's record. It is null until assigned, and assigning it again destroys
  // the old record along with any pointer taken from it.
  std::unique_ptr<AnimAttackData> AnimAttacksBow;

 protected:
  void BuildAttacks() override;
  void SetupClips(ClipPlayer& player) override;
};

}  // namespace sk
