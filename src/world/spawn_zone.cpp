/*
 * Runs one fight from the hero's entry to the last enemy's death. The trigger starts the spawn
 * routine, which moves State on and hands each enemy to AddSpawned; the physics step drops the
 * dead from EnemiesAlive and ends the fight once spawning is over and the list is empty. Restart
 * puts the zone back to waiting.
 */
#include "world/spawn_zone.h"

#include "core/agent.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/game_links.h"
#include "world/game_zone.h"
#include "world/mission.h"
#include "world/pad_lock.h"
#include "world/player_collider.h"

namespace sk {
namespace {
void SetMusic(const MissionMusic& m) {
  if (Mission* mission = Mission::Instance()) mission->SetNewMusic(m.clip, m.volume, m.fadeOutTime, m.fadeInTime);
}
}  // namespace

void SpawnZone::Awake() {
  zoneObject_ = NodePtr();
  SceneNode* parent = Node().Parent();
  // Looked up once; the other methods accept a null zone and then skip only the zone's part.
  MyGameZone = parent ? parent->GetComponent<GameZone>() : nullptr;
  if (!MyGameZone) Log("SpawnZone %s: its parent is no GameZone; its enemies join no zone", Node().Name().c_str());
  EnemiesAlive.reserve(16);
}

void SpawnZone::Enable() {
  if (PadLock* in = LockIn.Get()) in->Unlock();
  if (PadLock* out = LockOut.Get()) out->Unlock();
}

void SpawnZone::Restart() {
  // Stopped before the state is set back, so no routine of the old fight can go on to change State
  // or add enemies.
  StopAllRoutines();
  State = E_State::E_WAITING_FOR_START;
  keyEnemy_.Reset();
  if (PadLock* in = LockIn.Get()) in->Reset();
  if (PadLock* out = LockOut.Get()) out->Reset();
}

void SpawnZone::OnTriggerEnter(Collider& other) {
  // Only a waiting zone reacts, so walking back in during or after the fight starts nothing new.
  if (State != E_State::E_WAITING_FOR_START || !PlayerOfCollider(other)) return;
  if (MyGameZone) {
    MyGameZone->SetInProgress();
    MyGameZone->EnableAllActiveInteraction(false);  // no levers during the fight
  }
  StartRoutine(SpawnEnemies());
  if (PadLock* in = LockIn.Get()) in->Lock();
  if (PadLock* out = LockOut.Get()) out->Lock();
  SetMusic(GameLinks::actionMusic);
}

void SpawnZone::FixedUpdate() {
  // Runs from the back so that an erase shifts only entries already checked.
  for (size_t i = EnemiesAlive.size(); i-- > 0;) {
    Agent* a = EnemiesAlive[i].Get();
    if (!a || !a->IsAlive()) EnemiesAlive.erase(EnemiesAlive.begin() + static_cast<long>(i));
  }
  // An empty list while still spawning is just a pause between enemies or rounds, so it must not
  // end the fight.
  if (State != E_State::E_IN_PROGRESS || !EnemiesAlive.empty()) return;
  State = E_State::E_FINISHED;
  if (PadLock* out = LockOut.Get()) out->Unlock();  // the way in stays closed
  SetMusic(GameLinks::calmMusic);
  if (MyGameZone) MyGameZone->EnableAllActiveInteraction(true);
}

bool SpawnZone::IsActive() const { return AliveCount() > 0; }

// Counts afresh, since the list can hold dead or vanished enemies until the next physics step.
int SpawnZone::AliveCount() const {
  int n = 0;
  for (const Handle<Agent>& h : EnemiesAlive)
    if (Agent* a = h.Get(); a && a->IsAlive()) ++n;
  return n;
}

// Null for an index out of range, and also for an entry whose agent is gone.
Agent* SpawnZone::GetEnemy(int index) const {
  if (index < 0 || index >= GetEnemyCount()) return nullptr;
  return EnemiesAlive[static_cast<size_t>(index)].Get();
}

void SpawnZone::AddSpawned(Agent& enemy) {
  if (MyGameZone) MyGameZone->AddEnemy(&enemy);
  EnemiesAlive.push_back(Handle<Agent>(&enemy));
}

Agent* SpawnZone::Hero() const {
  Mission* m = Mission::Instance();
  return m ? m->PlayerAgent() : nullptr;
}

}  // namespace sk
