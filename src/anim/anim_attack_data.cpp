/*
 * Fills in the record of one attack and looks up the scene objects of its blade trail. The short
 * constructor delegates to the full one, so both end in the same trail lookup. That lookup starts
 * at the trail node and takes the parent from above it and the dust and renderer from below it;
 * whatever is not found keeps its empty default.
 */
#include "anim/anim_attack_data.h"

#include "platform/clips/clip_player.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/scene_node.h"

namespace sk {

AnimAttackData::AnimAttackData(std::string_view animName, SceneNode* trail, float moveDistance, float hitTime,
                               float moveStartTime, float moveEndTime, float attackEndTime, float hitDamage,
                               float hitAngle, float hitMomentum, E_CriticalHitType criticalType, float criticalMod,
                               bool areaKnockDown, bool breakBlock, bool useImpuls, bool sloMotion)
    : AnimName(animName),
      MoveDistance(moveDistance),
      AttackMoveStartTime(moveStartTime),
      AttackMoveEndTime(moveEndTime),
      AttackEndTime(attackEndTime),
      HitTime(hitTime),
      HitDamage(hitDamage),
      HitAngle(hitAngle),
      HitMomentum(hitMomentum),
      HitCriticalType(criticalType),
      HitAreaKnockdown(areaKnockDown),
      BreakBlock(breakBlock),
      UseImpuls(useImpuls),
      CriticalModificator(criticalMod),
      SloMotion(sloMotion) {
  BindTrail(trail);
}

// The lunge end is derived from the attack end: an attackEndTime of 0.5 gives a move window from 0
// to 0.35 seconds.
AnimAttackData::AnimAttackData(std::string_view animName, SceneNode* trail, float moveDistance, float hitTime,
                               float attackEndTime, float hitDamage, float hitAngle, float hitMomentum,
                               E_CriticalHitType criticalType, bool areaKnockDown)
    : AnimAttackData(animName, trail, moveDistance, hitTime, 0, attackEndTime * 0.7f, attackEndTime, hitDamage, hitAngle,
                     hitMomentum, criticalType, 1, areaKnockDown, false, false, false) {}

std::string AnimAttackData::ToString() const { return "AnimAttackData: " + AnimName; }

void AnimAttackData::BindTrail(SceneNode* trail) {
  // A record without a trail is valid: its handles stay empty and both material pointers stay
  // null.
  if (!trail) return;
  Trail = trail->Handle();
  SceneNode* parent = trail->Parent();
  Parent = parent ? parent->Handle() : NodeHandle();
  // The dust child is optional. It is bound before the trail's own renderer is looked up, because
  // that search can end the method early.
  if (SceneNode* dust = trail->Find("dust")) {
    Dust = dust->Handle();
    AnimationDust = dust->GetComponent<ClipPlayer>();
    if (Renderer* r = dust->GetComponentInChildren<Renderer>(true)) MaterialDust = r->MaterialInstance();
  }
  // The clip player is taken from the trail's parent, not from the trail node, so a trail without
  // a parent leaves Animation empty.
  if (parent) Animation = parent->GetComponent<ClipPlayer>();

  // The trail's own renderer first, then the first one below it (actor-style renderers are
  // Renderers too, which covers the skinned fallback).
  Renderer* found = trail->GetComponentInChildren<Renderer>(true);
  // Here Material stays null, but the handles and dust objects bound above remain usable.
  if (!found) {
    LogLine("Trail - no Material");
    return;
  }
  Material = found->MaterialInstance();
}

}  // namespace sk
