#pragma once
// The enemy's eyes: turn where the hero stands into the world-state properties every enemy goal
// reads (alerted, attack wanted, in weapon and combat range, looking at the target, ahead of or
// behind the hero) and the blackboard's distance and target. Each physics step while a camera
// sees the actor; nothing while it is off screen, so an enemy behind the camera never notices
// the hero however close it is.
//
// An actor, once alerted, stays alerted while the hero lives; the target is set only at the
// moment of noticing. The hero's death clears alert and attack wish on the next step. A few
// vector operations per step, no allocation.
#include <cstdint>

#include "platform/component.h"
#include "platform/handle.h"

namespace sk {

class Agent;

class SensorEyes : public Component {
 public:
  sk::Agent* Owner = nullptr;   // the actor, looked up at creation
  Handle<sk::Agent> MyEnemy;    // the hero's actor, taken when first enabled
  float EyeRange = 6;           // metres
  float FieldOfView = 120;      // largest angle (degrees) off the facing at which the hero is noticed
  // Off by default: noticing is by distance and angle alone. When on, a wall (a collider in
  // SightBlockMask) between the eyes and the hero's chest hides the hero until it is noticed.
  bool LineOfSight = false;
  uint32_t SightBlockMask = 1u << 10;

  float sqrEyeRange() const { return EyeRange * EyeRange; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The angle below which an alerted actor counts as looking at its target, in degrees.
  static constexpr float kLookingAngle = 10;
  // Angles between v and the hero's facing beyond which the actor is ahead of / behind the hero.
  static constexpr float kAheadAngle = 135;
  static constexpr float kBehindAngle = 45;

 private:
  sk::Agent* Hero();
  bool SightBlocked(const sk::Agent& hero) const;
};

}  // namespace sk
