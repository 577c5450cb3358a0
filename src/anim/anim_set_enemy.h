#pragma once
// The enemies' clip tables, one row of data per kind (anim_set_enemy.cpp): which clip answers
// each situation and which attack records the kind owns. AnimSetEnemy answers from any row; the
// kinds keep their names (the ones templates and tests use) as thin classes over it that name
// their records. A new kind is a new row, not a new class.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "anim/anim_attack_data.h"
#include "anim/anim_set.h"

namespace sk {

// One attack record as a row. `full` picks the constructor: the full form sets the lunge window,
// and the critical factor; the short form derives them. No enemy record breaks a guard, pushes,
// knocks down an area or slows time.
struct AttackRecordRow {
  const char* clip = nullptr;  // null: no record in this slot ("" is a record without a clip)
  bool full = false;
  float moveDistance = 0, hitTime = 0, moveStartTime = 0, moveEndTime = 0, attackEndTime = 0;
  float hitDamage = 0, hitAngle = 0, hitMomentum = 0;
  float criticalMod = 0;
};
// The short form: (clip, lunge distance, hit time, attack end, damage, hit angle, push).
constexpr AttackRecordRow Lunge(const char* clip, float move, float hit, float end, float damage, float angle,
                                float momentum) {
  return {clip, false, move, hit, 0, 0, end, damage, angle, momentum, 0};
}
// The full form: the lunge window given, critical factor 0.
constexpr AttackRecordRow Strike(const char* clip, float move, float hit, float moveStart, float moveEnd, float end,
                                 float damage, float angle, float momentum) {
  return {clip, true, move, hit, moveStart, moveEnd, end, damage, angle, momentum, 0};
}

struct EnemyClipRow {
  static constexpr int kMaxRecords = 4;
  static constexpr int kMaxLayerClips = 24;
  static constexpr int kLayers = 3;
  using Clips = std::array<std::string_view, kMaxLayerClips>;  // ends at the first empty name

  enum class E_Knockdown : uint8_t { None, WithoutFatality, All };
  struct AttackRoute {
    E_AttackType type = E_AttackType::None;
    int record = -1;  // -1: unused slot
  };
  struct Speed {
    std::string_view clip;  // empty: unused slot
    float speed = 1;
  };

  // Idles: drawn or sheathed weapon; the taunt with the katana or anything else. A kind without
  // a taunt of its own logs when asked and answers anyway.
  std::string_view idleDrawn, idleSheathed;
  std::string_view tauntKatana, tauntOther;
  bool tauntUnsupported = false;
  // Moving: one clip for everything, or sheathed walk/run clips and, drawn, the combat steps by
  // direction; running drawn uses the run clips when the kind has them, the steps when not.
  std::string_view moveAlways;
  std::string_view sheathedWalk, sheathedRun;
  std::string_view runForward, runBackward;
  // Turning on the spot; in a guard with the block turns when the kind has them.
  std::string_view turnLeft, turnRight;
  std::string_view blockTurnLeft, blockTurnRight;
  // Guard: the five guard phases, or one clip (possibly none) for all of them.
  bool guardPhases = false;
  std::string_view guardClip;
  E_Knockdown knockdown = E_Knockdown::None;
  std::string_view showWeapon, hideWeapon;
  // Injuries: the back clip when hit from behind (when the kind has one), else one of these.
  std::string_view injuryBack;
  std::array<std::string_view, 4> injuries;
  std::array<std::string_view, 4> injuryPhases;  // the phased injury's stages, when it has them
  // Death: even or odd of a roll of 0..99; a kind with one death clip leaves `deathOdd` empty.
  std::string_view deathEven, deathOdd;

  std::array<AttackRecordRow, kMaxRecords> records;
  std::array<AttackRoute, kMaxRecords> firstAttack;  // by attack type; else `defaultAttack`
  int defaultAttack = -1;
  int rollAttack = -1;
  int whirlAttack = -1;

  std::array<Clips, kLayers> layers;  // blending layer 0, 1, 2
  std::array<Speed, 2> speeds;
};

class AnimSetEnemy : public AnimSet {
 public:
  explicit AnimSetEnemy(const EnemyClipRow& row) : row_(row) {}

  std::string_view GetIdleAnim(E_WeaponType weapon, E_WeaponState posture) override;
  std::string_view GetIdleActionAnim(E_WeaponType weapon, E_WeaponState posture) override;
  std::string_view GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                               E_WeaponState posture) override;
  std::string_view GetRotateAnim(E_MotionType motion, E_RotationType turn) override;
  std::string_view GetBlockAnim(E_BlockState phase, E_WeaponType weapon) override;
  std::string_view GetKnockdowAnim(E_KnockdownState phase, E_WeaponType weapon) override;
  std::string_view GetShowWeaponAnim(E_WeaponType weapon) override;
  std::string_view GetHideWeaponAnim(E_WeaponType weapon) override;
  AnimAttackData* GetFirstAttackAnim(E_WeaponType weapon, E_AttackType type) override;
  AnimAttackData* GetRollAttackAnim() override;
  AnimAttackData* GetWhirlAttackAnim() override;
  std::string_view GetInjuryPhaseAnim(int phase) override;
  std::string_view GetInjuryAnim(E_WeaponType weapon, E_DamageType damage) override;
  std::string_view GetDeathAnim(E_WeaponType weapon, E_DamageType damage) override;

 protected:
  void BuildAttacks() override;
  void SetupClips(ClipPlayer& player) override;
  std::unique_ptr<AnimAttackData>& Record(int i) { return records_[static_cast<size_t>(i)]; }

 private:
  AnimAttackData* RecordAt(int i) const { return i < 0 ? nullptr : records_[static_cast<size_t>(i)].get(); }

  const EnemyClipRow& row_;
  std::array<std::unique_ptr<AnimAttackData>, EnemyClipRow::kMaxRecords> records_;
};

// The kinds' rows.
extern const EnemyClipRow kSwordsManClips;
extern const EnemyClipRow kPeasantClips;
extern const EnemyClipRow kArcherClips;
extern const EnemyClipRow kDoubleSwordsmanClips;
extern const EnemyClipRow kMiniBossClips;
extern const EnemyClipRow kBoss01Clips;
extern const EnemyClipRow kBoss02Clips;
extern const EnemyClipRow kBossOrochiClips;

// The kinds by name, each naming its records.
class AnimSetEnemySwordsMan : public AnimSetEnemy {
 public:
  AnimSetEnemySwordsMan() : AnimSetEnemy(kSwordsManClips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordL = Record(0);
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordCounter = Record(1);
};

class AnimSetEnemyPeasant final : public AnimSetEnemy {
 public:
  AnimSetEnemyPeasant() : AnimSetEnemy(kPeasantClips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordL = Record(0);
};

class AnimSetEnemyArcher final : public AnimSetEnemy {
 public:
  AnimSetEnemyArcher() : AnimSetEnemy(kArcherClips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksBow = Record(0);
};

class AnimSetEnemyDoubleSwordsman final : public AnimSetEnemy {
 public:
  AnimSetEnemyDoubleSwordsman() : AnimSetEnemy(kDoubleSwordsmanClips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksSword1 = Record(0);
  std::unique_ptr<AnimAttackData>& AnimAttacksSword2 = Record(1);
  std::unique_ptr<AnimAttackData>& AnimAttackWhirl = Record(2);
};

class AnimSetEnemyMiniBoss final : public AnimSetEnemy {
 public:
  AnimSetEnemyMiniBoss() : AnimSetEnemy(kMiniBossClips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordL = Record(0);
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordS = Record(1);
  std::unique_ptr<AnimAttackData>& AnimRollAttack = Record(2);
};

class AnimSetEnemyBoss01 final : public AnimSetEnemy {
 public:
  AnimSetEnemyBoss01() : AnimSetEnemy(kBoss01Clips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordL = Record(0);
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordS = Record(1);
  std::unique_ptr<AnimAttackData>& AnimAttacksBash = Record(2);
  std::unique_ptr<AnimAttackData>& AnimAttacksAfterknockdown = Record(3);
};

class AnimSetEnemyBoss02 : public AnimSetEnemy {
 public:
  AnimSetEnemyBoss02() : AnimSetEnemy(kBoss02Clips) {}
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordL = Record(0);
  std::unique_ptr<AnimAttackData>& AnimAttacksSwordS = Record(1);
};

// The third boss has the second boss's clips, records and layers.
class AnimSetEnemyBoss03 final : public AnimSetEnemyBoss02 {};

class AnimSetEnemyBossOrochi final : public AnimSetEnemy {
 public:
  AnimSetEnemyBossOrochi() : AnimSetEnemy(kBossOrochiClips) {}
  std::unique_ptr<AnimAttackData>& AnimAttackX = Record(0);
  std::unique_ptr<AnimAttackData>& AnimAttackBerserk = Record(1);
  std::unique_ptr<AnimAttackData>& AnimAttackInjury = Record(2);
  bool orochiUnlock = false;  // not consulted
};

}  // namespace sk
