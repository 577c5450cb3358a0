/*
 * Hands the volume's music settings to the mission when the hero's controller enters; without a
 * mission, entering changes nothing.
 */
#include "world/trigger_music.h"

#include "platform/scene_node.h"
#include "world/mission.h"
#include "world/player_collider.h"

namespace sk {

void TriggerMusic::OnTriggerEnter(Collider& other) {
  if (!PlayerOfCollider(other)) return;
  if (Mission* m = Mission::Instance()) m->SetNewMusic(Music, Volume, FadeOutTime, FadeInTime);
}

void TriggerMusic::Disable() { Node().SetActive(false); }

}  // namespace sk
