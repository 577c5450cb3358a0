/*
 * Keeps the hero's alert flag up to date by testing distance to the current zone's enemies, using
 * the agent found on the same node in Awake.
 */
#include "player/player_sensor_eyes.h"

#include "core/agent.h"
#include "core/i_world_state.h"
#include "platform/scene_node.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"

namespace sk {

void PlayerSensorEyes::Awake() { Owner = Node().GetComponent<sk::Agent>(); }

void PlayerSensorEyes::FixedUpdate() {
  if (!Owner || !Owner->WorldState || !Owner->IsVisible()) return;
  IWorldState& ws = *Owner->WorldState;
  Mission* mission = Mission::Instance();
  GameZoneBaze* zone = mission ? mission->CurrentGameZone : nullptr;
  // Without a mission or a current zone there is nothing to be alert to, so the flag is cleared.
  if (!zone) {
    ws.SetWSProperty(E_PropKey::E_ALERTED, false);
    return;
  }
  // Once raised, the flag ignores distance, so an enemy hovering at the edge of the range cannot
  // make it flicker.
  if (ws.GetBool(E_PropKey::E_ALERTED)) {
    if (zone->Enemies().empty()) ws.SetWSProperty(E_PropKey::E_ALERTED, false);
    return;
  }
  const Vec3 eyes = Owner->Position();
  // Squared lengths save a square root: a range of 6 gives 36, so an enemy 5 away (25) raises the
  // flag and one exactly 6 away does not.
  const float range2 = EyeRange * EyeRange;
  for (const Handle<sk::Agent>& h : zone->Enemies()) {
    const sk::Agent* enemy = h.Get();
    if (enemy && (enemy->Position() - eyes).SqrMagnitude() < range2) {
      ws.SetWSProperty(E_PropKey::E_ALERTED, true);
      return;
    }
  }
}

}  // namespace sk
