#pragma once
// One attack of any actor: the clip, when the lunge runs and the blow lands (seconds of game time
// after the clip starts), damage, reach, push, what the blow can do to a guard or a standing
// actor, and the blade-trail objects shown with it. Built by the clip tables when their actor is
// created and owned by them for the actor's life; the attack states read them, the player's combo
// table writes its combo flags into the hero's records. Plain data: no per-frame cost.
#include <array>
#include <string>
#include <string_view>

#include "core/actor_enums.h"
#include "platform/handle.h"

namespace sk {

class ClipPlayer;
class Material;
class SceneNode;

class AnimAttackData {
 public:
  static constexpr int kNextAttacks = 6;

  // Full form: every field from its argument.
  AnimAttackData(std::string_view animName, SceneNode* trail, float moveDistance, float hitTime,
                 float moveStartTime, float moveEndTime, float attackEndTime, float hitDamage, float hitAngle,
                 float hitMomentum, E_CriticalHitType criticalType, float criticalMod, bool areaKnockDown,
                 bool breakBlock, bool useImpuls, bool sloMotion);
  // Short form: the lunge runs from 0 to 0.7 of the attack end, no guard break, no push, critical
  // factor 1, no slow motion.
  AnimAttackData(std::string_view animName, SceneNode* trail, float moveDistance, float hitTime,
                 float attackEndTime, float hitDamage, float hitAngle, float hitMomentum,
                 E_CriticalHitType criticalType, bool areaKnockDown);

  AnimAttackData(const AnimAttackData&) = delete;
  AnimAttackData& operator=(const AnimAttackData&) = delete;

  // "AnimAttackData: <clip>" (diagnostics; allocates).
  std::string ToString() const;

  std::string AnimName;
  std::array<AnimAttackData*, kNextAttacks> NextAttacks{};  // created empty, never filled
  float MoveDistance = 0;  // negative: a step back
  float AttackMoveStartTime = 0;
  float AttackMoveEndTime = 0;
  float AttackEndTime = 0;  // the attack can be chained or left from here on
  float ZanshinEndTime = 0;  // never set, never read
  float HitTime = 0;
  float HitDamage = 0;
  float HitAngle = 0;  // half-width of the striking cone in degrees; -1: any angle
  float HitMomentum = 0;
  E_CriticalHitType HitCriticalType = E_CriticalHitType::None;
  bool HitAreaKnockdown = false;
  bool BreakBlock = false;
  bool UseImpuls = false;  // pushes without damage
  float CriticalModificator = 1;
  bool SloMotion = false;  // carried, not read by the animation layer

  // Trail rig objects (all none when the record has no trail). The materials are the renderers'
  // own copies, so fading one trail touches no other object; they live as long as `Trail`.
  NodeHandle Trail;
  NodeHandle Parent;
  NodeHandle Dust;
  Handle<ClipPlayer> AnimationDust;
  Handle<ClipPlayer> Animation;  // not consulted
  sk::Material* Material = nullptr;
  sk::Material* MaterialDust = nullptr;

  // Combo bookkeeping, written by the player component.
  bool FirstAttackInCombo = true;
  bool LastAttackInCombo = false;
  int ComboIndex = 0;
  bool FullCombo = false;
  int ComboStep = 0;

 private:
  void BindTrail(SceneNode* trail);
};

}  // namespace sk
