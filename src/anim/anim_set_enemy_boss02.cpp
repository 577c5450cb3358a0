/*
 * Answers clip and attack queries for a boss that can guard. Turning depends on whether the motion
 * is Block, and guard phases are passed on to enemy_clips::Guard, while idle, walk, injury and
 * death each have one fixed clip. BuildAttacks creates the two owned records that
 * GetFirstAttackAnim lends out. AnimSetEnemyBoss03 derives from this class and overrides nothing,
 * so a change here reaches it too.
 */
#include "anim/anim_set_enemy_boss02.h"

#include "anim/enemy_clip_answers.h"

namespace sk {

void AnimSetEnemyBoss02::BuildAttacks() {
  AnimAttacksSwordL = std::make_unique<AnimAttackData>("attackA", nullptr, -1.0f, 0.5f, 0.9f, 10.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
  AnimAttacksSwordS = std::make_unique<AnimAttackData>("attackB", nullptr, -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
}

// Covers the idle, walk, attack and guard clips. The taunt, turning, injury and death names that
// the getters return are not listed, so this method leaves their layer as it was.
void AnimSetEnemyBoss02::SetupClips(ClipPlayer& player) {
  SetLayer(player,
           {"idleSword", "walkSword", "attackA", "attackB", "blockStart", "blockLoop", "blockEnd", "blockFailed",
            "blockHit"},
           0);
}

std::string_view AnimSetEnemyBoss02::GetIdleAnim(E_WeaponType, E_WeaponState) { return "idleSword"; }
std::string_view AnimSetEnemyBoss02::GetIdleActionAnim(E_WeaponType, E_WeaponState) { return "idleTount"; }
std::string_view AnimSetEnemyBoss02::GetMoveAnim(E_MotionType, E_MoveType, E_WeaponType, E_WeaponState) {
  return "walkSword";
}
// The motion is tested first, so a guarding boss gets the guarded turn. Any turn other than Right
// counts as left.
std::string_view AnimSetEnemyBoss02::GetRotateAnim(E_MotionType motion, E_RotationType turn) {
  if (motion == E_MotionType::Block) return turn == E_RotationType::Right ? "rotateBlockRight" : "rotateBlockLeft";
  return turn == E_RotationType::Right ? "rotateRight" : "rotateLeft";
}
std::string_view AnimSetEnemyBoss02::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemyBoss02::GetBlockAnim(E_BlockState phase, E_WeaponType) {
  return enemy_clips::Guard(phase);
}
std::string_view AnimSetEnemyBoss02::GetKnockdowAnim(E_KnockdownState, E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBoss02::GetShowWeaponAnim(E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBoss02::GetHideWeaponAnim(E_WeaponType) { return ""; }
std::string_view AnimSetEnemyBoss02::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// Only X selects attackA. Any other type, Counter or Fatality included, gets attackB.
AnimAttackData* AnimSetEnemyBoss02::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  return type == E_AttackType::X ? AnimAttacksSwordL.get() : AnimAttacksSwordS.get();
}
AnimAttackData* AnimSetEnemyBoss02::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
std::string_view AnimSetEnemyBoss02::GetInjuryAnim(E_WeaponType, E_DamageType) { return "injury"; }
std::string_view AnimSetEnemyBoss02::GetDeathAnim(E_WeaponType, E_DamageType) { return "death"; }

}  // namespace sk
