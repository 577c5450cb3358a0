/*
 * Supplies clips and attacks for an enemy that can guard, step while guarding, counter and be
 * knocked down. BuildAttacks creates an ordinary stroke and a counter, and GetFirstAttackAnim
 * chooses between them. The getters decide from posture, motion and direction, and pass guard,
 * knockdown and combat movement to the enemy_clips helpers. SetupClips assigns layers by name, so
 * its lists have to keep step with the names the getters return.
 */
#include "anim/anim_set_enemy_swords_man.h"

#include "anim/enemy_clip_answers.h"

namespace sk {

void AnimSetEnemySwordsMan::BuildAttacks() {
  AnimAttacksSwordL = std::make_unique<AnimAttackData>("attackA", nullptr, 0.7f, 0.3f, 0.68f, 7.0f, 20.0f, 1.0f,
                                                       E_CriticalHitType::None, false);
  // Following the argument order in AnimSetPlayer::BuildAttacks, the counter moves from 0.4 to
  // 0.68, hits at 0.65, just before the move stops, and ends at 0.7. Its damage of 15 is given
  // with an angle of 25.
  AnimAttacksSwordCounter =
      std::make_unique<AnimAttackData>("attackCounter", nullptr, 1.0f, 0.65f, 0.4f, 0.68f, 0.7f, 15.0f, 25.0f, 2.0f,
                                       E_CriticalHitType::None, 0.0f, false, false, false, false);
}

void AnimSetEnemySwordsMan::SetupClips(ClipPlayer& player) {
  // The blockStep clips are listed with the guard clips because GetRotateAnim returns them for
  // turns made while blocking.
  SetLayer(player,
           {"idle", "idleSword", "run", "runSword", "runSwordBackward", "walk", "combatMoveF", "combatMoveB",
            "combatMoveR", "combatMoveL", "rotationLeft", "rotationRight", "blockStart", "blockLoop", "blockEnd",
            "blockFailed", "blockHit", "blockStepLeft", "blockStepRight", "knockdown", "knockdownLoop",
            "knockdownUp", "knockdownDeath", "showSword"},
           0);
  SetLayer(player, {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04", "hideSword"}, 1);
  SetLayer(player, {"death01", "death02"}, 2);
}

std::string_view AnimSetEnemySwordsMan::GetIdleAnim(E_WeaponType, E_WeaponState posture) {
  return enemy_clips::IdleDrawnOrNot(posture, "idleSword", "idle");
}
// The taunt is tied to the Katana weapon type. Posture is not checked, so a sheathed katana gets
// the taunt as well.
std::string_view AnimSetEnemySwordsMan::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
  return weapon == E_WeaponType::Katana ? "idleTount" : "idle";
}
std::string_view AnimSetEnemySwordsMan::GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                                                    E_WeaponState posture) {
  // Posture is settled first. A sheathed enemy walks or runs without regard to direction, while an
  // armed one steps by direction on Walk and otherwise gets the forward or backward sword run.
  if (posture == E_WeaponState::NotInHands) return motion == E_MotionType::Walk ? "walk" : "run";
  if (motion == E_MotionType::Walk) return enemy_clips::CombatStep(move);
  return enemy_clips::CombatRun(move, "runSword", "runSwordBackward");
}
std::string_view AnimSetEnemySwordsMan::GetRotateAnim(E_MotionType motion, E_RotationType turn) {
  if (motion == E_MotionType::Block) return turn == E_RotationType::Right ? "blockStepRight" : "blockStepLeft";
  return turn == E_RotationType::Right ? "rotationRight" : "rotationLeft";
}
std::string_view AnimSetEnemySwordsMan::GetRollAnim(E_WeaponType, E_WeaponState) { return {}; }
std::string_view AnimSetEnemySwordsMan::GetBlockAnim(E_BlockState phase, E_WeaponType) {
  return enemy_clips::Guard(phase);
}
std::string_view AnimSetEnemySwordsMan::GetKnockdowAnim(E_KnockdownState phase, E_WeaponType) {
  return enemy_clips::Knockdown(phase);
}
std::string_view AnimSetEnemySwordsMan::GetShowWeaponAnim(E_WeaponType) { return "showSword"; }
std::string_view AnimSetEnemySwordsMan::GetHideWeaponAnim(E_WeaponType) { return "hideSword"; }
std::string_view AnimSetEnemySwordsMan::GetUseAnim(E_InteractionObjects, E_InteractionType) { return {}; }
// Counter is the one type with its own record; any other type gets the ordinary stroke and never
// null once the records exist.
AnimAttackData* AnimSetEnemySwordsMan::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  return type == E_AttackType::Counter ? AnimAttacksSwordCounter.get() : AnimAttacksSwordL.get();
}
AnimAttackData* AnimSetEnemySwordsMan::GetChainedAttackAnim(AnimAttackData*, E_AttackType) { return nullptr; }
std::string_view AnimSetEnemySwordsMan::GetInjuryAnim(E_WeaponType, E_DamageType) {
  return Pick({"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04"});
}
// The damage type is dropped, so both death clips are open to PickDeath whichever side the blow
// came from.
std::string_view AnimSetEnemySwordsMan::GetDeathAnim(E_WeaponType, E_DamageType) {
  return PickDeath("death01", "death02");
}

}  // namespace sk
