/*
 * Keeps a zone's lists of enemies and dead bodies, and hands both back to the mission when the
 * zone is reset. Awake has to run first, since it stores the node that Enable and Disable switch.
 * The interaction and breakable methods are empty answers for zones that have no such objects.
 */
#include "world/game_zone_baze.h"

#include "core/agent.h"
#include "platform/scene_node.h"
#include "world/mission.h"

namespace sk {

void GameZoneBaze::Awake() {
  zoneObject_ = NodePtr();
  _Enemies.reserve(32);
  DeadBodies.reserve(32);
}

void GameZoneBaze::AddEnemy(Agent* agent) {
  if (!agent) return;
  _Enemies.push_back(Handle<Agent>(agent));
  ++EnemiesChanges;
}

void GameZoneBaze::Enable() {
  if (zoneObject_) zoneObject_->SetActive(true);
}

void GameZoneBaze::Disable() {
  if (zoneObject_) zoneObject_->SetActive(false);
}

void GameZoneBaze::BaseReset() {
  StopAllRoutines();
  ReturnActors();
}

void GameZoneBaze::ReturnActors() {
  Mission* mission = Mission::Instance();
  for (size_t i = _Enemies.size(); i-- > 0;)
    if (Agent* a = _Enemies[i].Get(); a && mission) mission->ReturnHuman(a->Node());
  // Cleared even when there is no mission to take the actors back, and the counter rises even if
  // the list was empty.
  _Enemies.clear();
  ++EnemiesChanges;
  for (size_t i = DeadBodies.size(); i-- > 0;)
    if (SceneNode* b = DeadBodies[i].Get(); b && mission) mission->ReturnDeadBody(*b);
  DeadBodies.clear();
}

void GameZoneBaze::Reset() { BaseReset(); }

InteractionGameObject* GameZoneBaze::GetNearestInteractionObject(Vec3, float) { return nullptr; }
bool GameZoneBaze::IsInteractionObjectInRange(Vec3, float) { return false; }
void GameZoneBaze::BreakBreakableObjects(Agent*) {}

}  // namespace sk
