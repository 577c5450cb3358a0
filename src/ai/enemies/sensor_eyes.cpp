/*
 * Turns the hero's place and facing into planner properties. Awake finds the owning agent, Start
 * clears its target and looks up the hero, and FixedUpdate then writes to the owner's WorldState
 * and BlackBoard. Noticing the hero sets E_ALERTED, which switches later steps from the noticing
 * test to the looking test.
 */
#include "ai/enemies/sensor_eyes.h"

#include "anim/i_game_zone_hits.h"
#include "core/agent.h"
#include "core/i_world_state.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
// The hero as the level's mission knows it (the player component's agent when there is one).
sk::Agent* FindHero() {
  IGameZoneHits* zone = IGameZoneHits::Instance();
  return zone ? zone->PlayerAgent() : nullptr;
}
}  // namespace

void SensorEyes::Awake() {
  Owner = Node().GetComponent<sk::Agent>();
  if (!Owner) Log("SensorEyes on %s: no Agent on the node; the eyes see nothing", Node().Name().c_str());
}

void SensorEyes::Start() {
  if (Owner) Owner->BlackBoard.DesiredTarget.Reset();
  MyEnemy = FindHero();
}

sk::Agent* SensorEyes::Hero() {
  // A pool filled before the hero existed (or a hero rebuilt since) looks again; the mission
  // keeps the answer, so this stays cheap.
  if (!MyEnemy.IsValid()) MyEnemy = FindHero();
  return MyEnemy.Get();
}

bool SensorEyes::SightBlocked(const sk::Agent& hero) const {
  PhysicsWorld* physics = PhysicsWorld::Current();
  // Without a physics world nothing blocks sight, so noticing falls back to distance and angle.
  if (!physics) return false;
  const Vec3 from = Owner->ChestPosition();
  const Vec3 to = hero.ChestPosition();
  const float distance = (to - from).Magnitude();
  // Guards the division below, which normalises the direction. The ray is exactly as long as the
  // gap, so colliders beyond the hero's chest do not count.
  if (distance < 1e-3f) return false;
  RaycastHit hit;
  return physics->Raycast(from, (to - from) / distance, distance, SightBlockMask, hit);
}

void SensorEyes::FixedUpdate() {
  if (!Owner || !Owner->WorldState || !Owner->IsVisible()) return;
  IWorldState& ws = *Owner->WorldState;
  BlackBoard& bb = Owner->BlackBoard;
  sk::Agent* hero = Hero();
  if (!hero || !hero->IsAlive()) {
    ws.SetWSProperty(E_PropKey::E_ALERTED, false);
    ws.SetWSProperty(E_PropKey::E_ATTACK_TARGET, false);
    return;
  }
  // Cleared on each step and set again below only where they hold, so a stale answer cannot
  // survive the hero turning or moving.
  ws.SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, false);
  ws.SetWSProperty(E_PropKey::E_AHEAD_OF_ENEMY, false);
  ws.SetWSProperty(E_PropKey::E_BEHIND_ENEMY, false);

  const Vec3 v = hero->Position() - Owner->Position();
  bb.DistanceToTarget = v.Magnitude();
  ws.SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, bb.DistanceToTarget < bb.WeaponRange);
  ws.SetWSProperty(E_PropKey::E_IN_COMBAT_RANGE, bb.DistanceToTarget < bb.CombatRange);

  const float offFacing = Angle(Owner->Forward(), v);
  // The looking test runs only when already alerted, so on the step of noticing
  // E_LOOKING_AT_TARGET stays false. The sight ray comes last in the noticing test, so it is cast
  // only when range and angle pass.
  if (ws.GetBool(E_PropKey::E_ALERTED)) {
    if (offFacing < kLookingAngle) ws.SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, true);
  } else if (bb.DistanceToTarget < EyeRange && offFacing < FieldOfView && !(LineOfSight && SightBlocked(*hero))) {
    ws.SetWSProperty(E_PropKey::E_ALERTED, true);
    ws.SetWSProperty(E_PropKey::E_ATTACK_TARGET, true);
    bb.DesiredTarget = hero;
  }

  // v points from the actor to the hero. With the hero 4 m along +z and facing back along -z the
  // angle is 180, so the actor is ahead; facing +z it is 0, so behind. From 45 to 135 neither is
  // set.
  const float offHeroFacing = Angle(v, hero->Forward());
  if (offHeroFacing > kAheadAngle)
    ws.SetWSProperty(E_PropKey::E_AHEAD_OF_ENEMY, true);
  else if (offHeroFacing < kBehindAngle)
    ws.SetWSProperty(E_PropKey::E_BEHIND_ENEMY, true);
}

}  // namespace sk
