/*
 * Holds the enemies' clip names, timings and attack numbers as constant rows, with the one class
 * that turns a row into answers. BuildAttacks makes owned objects from the row's record entries
 * and SetupClips sends its layers and speeds to the clip player; the getters then read the row and
 * those records. Attacks are found by index, so the order of a row's records must agree with its
 * routes, its default, roll and whirl indexes, and the Record(n) references in the header.
 */
#include "anim/anim_set_enemy.h"

#include "platform/log.h"

namespace sk {
namespace {

using KD = EnemyClipRow::E_Knockdown;
using AT = E_AttackType;

// Walking with the weapon drawn: one clip per direction, left for anything else.
std::string_view CombatStep(E_MoveType move) {
  switch (move) {
    case E_MoveType::Forward: return "combatMoveF";
    case E_MoveType::Backward: return "combatMoveB";
    case E_MoveType::StrafeRight: return "combatMoveR";
    default: return "combatMoveL";
  }
}

// Running with the weapon drawn: forward or backward only; sideways runs stand still.
std::string_view CombatRun(E_MoveType move, std::string_view forward, std::string_view backward) {
  switch (move) {
    case E_MoveType::Forward: return forward;
    case E_MoveType::Backward: return backward;
    default: return "idle";
  }
}

// Reached only for rows with guardPhases set. A phase that is not one of the four named cases gets
// the closing clip, so this never returns an empty view.
std::string_view Guard(E_BlockState phase) {
  switch (phase) {
    case E_BlockState::Start: return "blockStart";
    case E_BlockState::Loop: return "blockLoop";
    case E_BlockState::Failed: return "blockFailed";
    case E_BlockState::HitBlocked: return "blockHit";
    default: return "blockEnd";
  }
}

// Falling, lying, standing up and being finished on the ground; empty for anything else.
std::string_view Knockdown(E_KnockdownState phase, bool fatality) {
  switch (phase) {
    case E_KnockdownState::Down: return "knockdown";
    case E_KnockdownState::Loop: return "knockdownLoop";
    case E_KnockdownState::Up: return "knockdownUp";
    // Without a finishing clip the answer is an empty view, as for an unknown phase. The first
    // boss is such a kind: its "knockdownDeath" is named as its ordinary death clip instead.
    case E_KnockdownState::Fatality: return fatality ? "knockdownDeath" : "";
    default: return "";
  }
}

// Counts the clips before the first empty name, so a row must fill its slots from the front: three
// names give 3, but a gap after the first would give 1 and hide the rest. With all four slots
// filled, the size test ends the loop.
int Count(const std::array<std::string_view, 4>& clips) {
  int n = 0;
  while (n < static_cast<int>(clips.size()) && !clips[static_cast<size_t>(n)].empty()) ++n;
  return n;
}

}  // namespace

// The table: one row per kind.

const EnemyClipRow kSwordsManClips = {
    .idleDrawn = "idleSword", .idleSheathed = "idle",
    .tauntKatana = "idleTount", .tauntOther = "idle",
    .sheathedWalk = "walk", .sheathedRun = "run",
    .runForward = "runSword", .runBackward = "runSwordBackward",
    .turnLeft = "rotationLeft", .turnRight = "rotationRight",
    .blockTurnLeft = "blockStepLeft", .blockTurnRight = "blockStepRight",
    .guardPhases = true,
    .knockdown = KD::All,
    .showWeapon = "showSword", .hideWeapon = "hideSword",
    .injuries = {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04"},
    .deathEven = "death01", .deathOdd = "death02",
    .records = {Lunge("attackA", 0.7f, 0.3f, 0.68f, 7.0f, 20.0f, 1.0f),
                Strike("attackCounter", 1.0f, 0.65f, 0.4f, 0.68f, 0.7f, 15.0f, 25.0f, 2.0f)},
    .firstAttack = {{{AT::Counter, 1}}},
    .defaultAttack = 0,
    .layers = {{{"idle", "idleSword", "run", "runSword", "runSwordBackward", "walk", "combatMoveF", "combatMoveB",
                 "combatMoveR", "combatMoveL", "rotationLeft", "rotationRight", "blockStart", "blockLoop", "blockEnd",
                 "blockFailed", "blockHit", "blockStepLeft", "blockStepRight", "knockdown", "knockdownLoop",
                 "knockdownUp", "knockdownDeath", "showSword"},
                {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04", "hideSword"},
                {"death01", "death02"}}},
};

// With no attack routes, each attack type falls through to record 0. Its hit at 0.68 lies inside
// the lunge window of 0.55 to 0.75, and the record ends at 0.8. A single guard clip stands in for
// all the guard phases.
const EnemyClipRow kPeasantClips = {
    .idleDrawn = "idleSword", .idleSheathed = "idle",
    .tauntKatana = "idleTount", .tauntOther = "idle",
    .sheathedWalk = "walk", .sheathedRun = "run",
    .runForward = "runSword", .runBackward = "runSwordBackward",
    .turnLeft = "rotationLeft", .turnRight = "rotationRight",
    .blockTurnLeft = "blockStepLeft", .blockTurnRight = "blockStepRight",
    .guardClip = "idle",
    .knockdown = KD::All,
    .showWeapon = "showSword", .hideWeapon = "hideSword",
    .injuries = {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04"},
    .deathEven = "death01", .deathOdd = "death02",
    .records = {Strike("attackPeasant", 0.8f, 0.68f, 0.55f, 0.75f, 0.8f, 5.0f, 20.0f, 1.0f)},
    .defaultAttack = 0,
    .layers = {{{"idle", "idleSword", "run", "runSword", "runSwordBackward", "walk", "combatMoveF", "combatMoveB",
                 "combatMoveR", "combatMoveL", "rotationLeft", "rotationRight", "attackPeasant", "showSword"},
                {"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04", "hideSword"},
                {"death01", "death02"}}},
    .speeds = {{{"attackPeasant", 1.1f}}},
};

// The bowman has no taunt of its own; it answers like a swordsman and says so.
const EnemyClipRow kArcherClips = {
    .idleDrawn = "idleBow", .idleSheathed = "idle",
    .tauntKatana = "idleTount", .tauntOther = "idle", .tauntUnsupported = true,
    .sheathedWalk = "walk", .sheathedRun = "walk",
    .turnLeft = "rotateLeft", .turnRight = "rotateRight",
    .guardClip = "idle",
    .knockdown = KD::All,
    .showWeapon = "idleBow", .hideWeapon = "idle",
    .injuryBack = "injuryBack",
    .injuries = {"injuryFront"},
    .deathEven = "death01", .deathOdd = "death02",
    .records = {Lunge("bowFire", -1.0f, 2.95f, 3.0f, 10.0f, 20.0f, 1.0f)},
    .defaultAttack = 0,
    .layers = {{{"idle", "idleBow", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL", "rotateLeft",
                 "rotateRight", "bowFire", "knockdown", "knockdownLoop", "knockdownUp", "knockdownDeath"},
                {"injuryFront", "injuryBack"},
                {"death01", "death02"}}},
};

// An attack of type X gets record 0, "attackA"; other types get the default, record 1, "attackAA".
// Record 2 is handed out only by GetWhirlAttackAnim. The row sets neither guardPhases nor
// guardClip, so a guard query returns an empty view.
const EnemyClipRow kDoubleSwordsmanClips = {
    .idleDrawn = "idleSword", .idleSheathed = "idle",
    .tauntKatana = "idleTaunt", .tauntOther = "idle",
    .sheathedWalk = "walk", .sheathedRun = "walk",
    .runForward = "combatRunF", .runBackward = "combatRunB",
    .turnLeft = "rotationL", .turnRight = "rotationR",
    .blockTurnLeft = "blockStepL", .blockTurnRight = "blockStepR",
    .knockdown = KD::All,
    .showWeapon = "showSword", .hideWeapon = "hideSword",
    .injuryBack = "injuryBack",
    .injuries = {"injury01", "injury02", "injury03"},
    .deathEven = "death01", .deathOdd = "death02",
    .records = {Lunge("attackA", 1.0f, 0.25f, 0.5f, 7.0f, 20.0f, 1.0f),
                Lunge("attackAA", 1.0f, 0.25f, 0.5f, 7.0f, 20.0f, 1.0f),
                Lunge("attackWhirl", 1.0f, 0.25f, 0.4f, 7.0f, 10.0f, 1.0f)},
    .firstAttack = {{{AT::X, 0}}},
    .defaultAttack = 1,
    .whirlAttack = 2,
    .layers = {{{"idle", "idleSword", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL", "combatRunF",
                 "combatRunB", "rotationL", "rotationR", "attackA", "attackAA", "attackWhirl", "knockdown",
                 "knockdownLoop", "knockdownUp", "knockdownDeath", "showSword"},
                {"idleTaunt", "injury01", "injury02", "injury03", "injuryBack", "hideSword"},
                {"death01", "death02"}}},
    .speeds = {{{"attackA", 1.2f}, {"attackAA", 1.2f}}},
};

// Its second stroke is built but never chosen.
const EnemyClipRow kMiniBossClips = {
    .idleDrawn = "idleSword", .idleSheathed = "idleSword",
    .tauntKatana = "idleTount", .tauntOther = "idleTount",
    .moveAlways = "walkSword",
    .turnLeft = "rotateLeft", .turnRight = "rotateRight",
    .blockTurnLeft = "rotateBlockLeft", .blockTurnRight = "rotateBlockRight",
    .guardPhases = true,
    .injuries = {"injury"},
    .deathEven = "death", .deathOdd = "death02",
    .records = {Strike("attackA", 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10.0f, 20.0f, 2.5f),
                Strike("attackB", 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10.0f, 20.0f, 2.5f),
                Lunge("", 0.0f, 0.5f, 1.5f, 30.0f, 20.0f, 3.0f)},
    .defaultAttack = 0,
    .rollAttack = 2,
    .layers = {{{"idleSword", "walkSword", "attackA"}}},
    .speeds = {{{"attackRollLoop", 0.7f}, {"idleTount", 1.5f}}},
};

// X, BossBash and Fatality lead to records 0, 2 and 3, and other types to record 1. Taunts and the
// show and hide clips are left out, so those queries return empty views. Without layers or speeds
// in the row, SetupClips changes nothing on the player, and with one death clip there is no roll.
const EnemyClipRow kBoss01Clips = {
    .idleDrawn = "idle", .idleSheathed = "idle",
    .moveAlways = "walk",
    .turnLeft = "rotateLeft", .turnRight = "rotateRight",
    .knockdown = KD::WithoutFatality,
    .injuries = {"injury01"},
    .deathEven = "knockdownDeath",
    .records = {Lunge("attackA", -1.0f, 0.5f, 0.9f, 10.0f, 20.0f, 1.0f),
                Lunge("attackAA", -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 1.0f),
                Lunge("attackBash", -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 5.0f),
                Lunge("attackAfterKnockdown", -1.0f, 0.5f, 1.5f, 30.0f, -1.0f, 5.0f)},
    .firstAttack = {{{AT::X, 0}, {AT::BossBash, 2}, {AT::Fatality, 3}}},
    .defaultAttack = 1,
};

// Also the third boss's.
const EnemyClipRow kBoss02Clips = {
    .idleDrawn = "idleSword", .idleSheathed = "idleSword",
    .tauntKatana = "idleTount", .tauntOther = "idleTount",
    .moveAlways = "walkSword",
    .turnLeft = "rotateLeft", .turnRight = "rotateRight",
    .blockTurnLeft = "rotateBlockLeft", .blockTurnRight = "rotateBlockRight",
    .guardPhases = true,
    .injuries = {"injury"},
    .deathEven = "death",
    .records = {Lunge("attackA", -1.0f, 0.5f, 0.9f, 10.0f, 20.0f, 1.0f),
                Lunge("attackB", -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 1.0f)},
    .firstAttack = {{{AT::X, 0}}},
    .defaultAttack = 1,
    .layers = {{{"idleSword", "walkSword", "attackA", "attackB", "blockStart", "blockLoop", "blockEnd", "blockFailed",
                 "blockHit"}}},
};

// The phased injury state plays the stages; the single injury answer is a literal never played.
const EnemyClipRow kBossOrochiClips = {
    .idleDrawn = "idle", .idleSheathed = "idle",
    .tauntKatana = "tount", .tauntOther = "tount",
    .moveAlways = "walk",
    .turnLeft = "rotateL", .turnRight = "rotateR",
    .injuries = {"null"},
    .injuryPhases = {"injury1", "injury2", "injury3", "injuryEnd"},
    .deathEven = "death",
    .records = {Lunge("attackX", 0.0f, 0.6f, 1.7f, 10.0f, 60.0f, 2.0f),
                Lunge("attackO", 0.0f, 0.9f, 3.5f, 30.0f, 30.0f, 3.5f),
                Lunge("attackInjury", 0.0f, 0.5f, 1.5f, 30.0f, 180.0f, 4.0f)},
    .firstAttack = {{{AT::X, 0}, {AT::O, 2}, {AT::Berserk, 1}}},
};

// The one class that answers from a row.

void AnimSetEnemy::BuildAttacks() {
  // The slot number is also the record index used by the routes and the header's references, so an
  // unused slot stays null rather than being closed up.
  for (size_t i = 0; i < row_.records.size(); ++i) {
    const AttackRecordRow& r = row_.records[i];
    // Only a null clip skips the slot. The mini boss's third record has the clip "", which is not
    // null, so it is built and GetRollAttackAnim can return it.
    if (!r.clip) continue;
    // The arguments are matched by position and are mostly floats, so a swapped pair would still
    // compile. For the swordsman, slot 0 is short and passes 0.7, 0.3, 0.68, 7, 20 and 1, leaving
    // out the row's zero lunge window; slot 1 is full and passes 1.0, 0.65, the window 0.4 to
    // 0.68, then 0.7, 15, 25 and 2.
    records_[i] = r.full ? std::make_unique<AnimAttackData>(r.clip, nullptr, r.moveDistance, r.hitTime, r.moveStartTime,
                                                            r.moveEndTime, r.attackEndTime, r.hitDamage, r.hitAngle,
                                                            r.hitMomentum, E_CriticalHitType::None, r.criticalMod,
                                                            false, false, false, false)
                         : std::make_unique<AnimAttackData>(r.clip, nullptr, r.moveDistance, r.hitTime,
                                                            r.attackEndTime, r.hitDamage, r.hitAngle, r.hitMomentum,
                                                            E_CriticalHitType::None, false);
  }
}

void AnimSetEnemy::SetupClips(ClipPlayer& player) {
  // The position in the row's array is the layer number given to the player, so reordering the
  // lists would move clips between layers.
  for (size_t layer = 0; layer < row_.layers.size(); ++layer)
    for (std::string_view clip : row_.layers[layer]) {
      // Names are packed at the front, and the first empty one ends the list, keeping unused slots
      // out of the clip lookup. The swordsman's layer 0 fills all 24 slots and ends at the array's
      // size instead; one more clip there needs a larger kMaxLayerClips.
      if (clip.empty()) break;
      // Clips go one at a time through the base helper, so a missing one joins the shared tally
      // and the rest are still set.
      SetLayer(player, {clip}, static_cast<int>(layer));
    }
  // Unlike the layer lists, each speed slot is tested by itself, so an empty slot does not stop
  // the scan.
  for (const EnemyClipRow::Speed& s : row_.speeds)
    if (!s.clip.empty()) SetSpeed(player, s.clip, s.speed);
}

std::string_view AnimSetEnemy::GetIdleAnim(E_WeaponType, E_WeaponState posture) {
  // Any posture other than NotInHands counts as drawn, so a posture added to the enum would get
  // the drawn idle.
  return posture != E_WeaponState::NotInHands ? row_.idleDrawn : row_.idleSheathed;
}

std::string_view AnimSetEnemy::GetIdleActionAnim(E_WeaponType weapon, E_WeaponState) {
  // The message is written on each call, not once per table, and the query is still answered
  // below.
  if (row_.tauntUnsupported) LogLine("unssupported !!");
  return weapon == E_WeaponType::Katana ? row_.tauntKatana : row_.tauntOther;
}

std::string_view AnimSetEnemy::GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType,
                                           E_WeaponState posture) {
  // The order of these tests matters: a single move clip overrides posture, motion and direction,
  // and posture is settled before motion. A mini boss gets "walkSword" even with its weapon
  // sheathed.
  if (!row_.moveAlways.empty()) return row_.moveAlways;
  if (posture == E_WeaponState::NotInHands) return motion == E_MotionType::Walk ? row_.sheathedWalk : row_.sheathedRun;
  // A kind without a drawn run uses the walking steps for running too. With the weapon drawn and
  // running backward, the swordsman's row gives "runSwordBackward", while the archer's row, which
  // has no runForward, gives "combatMoveB".
  if (motion == E_MotionType::Walk || row_.runForward.empty()) return CombatStep(move);
  return CombatRun(move, row_.runForward, row_.runBackward);
}

std::string_view AnimSetEnemy::GetRotateAnim(E_MotionType motion, E_RotationType turn) {
  // Only the left clip is tested, so a row that names a left block turn must name the right one as
  // well. A row without block turns uses its ordinary turns while guarding.
  if (motion == E_MotionType::Block && !row_.blockTurnLeft.empty())
    return turn == E_RotationType::Right ? row_.blockTurnRight : row_.blockTurnLeft;
  return turn == E_RotationType::Right ? row_.turnRight : row_.turnLeft;
}

std::string_view AnimSetEnemy::GetBlockAnim(E_BlockState phase, E_WeaponType) {
  return row_.guardPhases ? Guard(phase) : row_.guardClip;
}

std::string_view AnimSetEnemy::GetKnockdowAnim(E_KnockdownState phase, E_WeaponType) {
  // The check for None comes first, so a kind without knockdown clips, such as the mini boss, gets
  // an empty view for each phase. Only All lets the fatality phase return a clip.
  return row_.knockdown == KD::None ? "" : Knockdown(phase, row_.knockdown == KD::All);
}

std::string_view AnimSetEnemy::GetShowWeaponAnim(E_WeaponType) { return row_.showWeapon; }
std::string_view AnimSetEnemy::GetHideWeaponAnim(E_WeaponType) { return row_.hideWeapon; }

AnimAttackData* AnimSetEnemy::GetFirstAttackAnim(E_WeaponType, E_AttackType type) {
  // Routes are tried in order and the first match wins. Unused slots carry type None and record
  // -1; without the record test, a query for None would match one of them and return null instead
  // of the default. For the swordsman, Counter gives record 1 and X gives record 0 by default.
  for (const EnemyClipRow::AttackRoute& r : row_.firstAttack)
    if (r.record >= 0 && r.type == type) return RecordAt(r.record);
  // A row without a default, such as Orochi's, yields null for an unrouted type, so callers must
  // be ready for that.
  return RecordAt(row_.defaultAttack);
}

// A row that leaves this index at -1 yields null; of the rows here, only the mini boss sets it.
AnimAttackData* AnimSetEnemy::GetRollAttackAnim() { return RecordAt(row_.rollAttack); }
AnimAttackData* AnimSetEnemy::GetWhirlAttackAnim() { return RecordAt(row_.whirlAttack); }

std::string_view AnimSetEnemy::GetInjuryPhaseAnim(int phase) {
  // Orochi's row counts four stages, so phases 0 to 3 give "injury1" to "injuryEnd". A negative
  // phase or 4 and above goes to the base, which returns an empty view; for kinds without stages
  // the count is 0, so each phase goes there.
  if (phase >= 0 && phase < Count(row_.injuryPhases)) return row_.injuryPhases[static_cast<size_t>(phase)];
  return AnimSet::GetInjuryPhaseAnim(phase);
}

std::string_view AnimSetEnemy::GetInjuryAnim(E_WeaponType, E_DamageType damage) {
  // Tested before the random pick, so a hit from behind never draws a front clip when the kind has
  // a back one. Kinds without one treat it like other damage.
  if (damage == E_DamageType::Back && !row_.injuryBack.empty()) return row_.injuryBack;
  const int n = Count(row_.injuries);
  if (n <= 1) return row_.injuries[0];  // a single clip draws no random number
  // The span is cut to the filled slots so that an empty name cannot be drawn. The double
  // swordsman has three clips, so index 3 stays out of reach.
  return Pick(std::span<const std::string_view>(row_.injuries).first(static_cast<size_t>(n)));
}

std::string_view AnimSetEnemy::GetDeathAnim(E_WeaponType, E_DamageType) {
  // An empty deathOdd skips the roll, so a kind with one death clip always gets that clip and
  // draws no random number.
  return row_.deathOdd.empty() ? row_.deathEven : PickDeath(row_.deathEven, row_.deathOdd);
}

}  // namespace sk
