/*
 * Runs one survival round on the mission's current zone and tracks which of its enemies are left.
 * Activate starts a shared spawn routine, which calls back into BeginSpawning, AddSpawned,
 * NextRound and EndSpawning; Update then closes the round. EnemiesAlive links the two sides:
 * AddSpawned fills it, Update prunes it and NextRound counts it, so waves can come early only
 * while Update keeps running.
 */
#include "world/dojo_round.h"

#include <algorithm>
#include <string>

#include "core/agent.h"
#include "core/enum_names.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/game_zone_baze.h"
#include "world/mission.h"
#include "world/spawn_point_enemy.h"
#include "world/spawn_routines.h"
#include "world/spawn_support.h"

namespace sk {
namespace {
GameZoneBaze* CurrentZone() {
  Mission* m = Mission::Instance();
  return m ? m->CurrentGameZone : nullptr;
}

const Agent* TheHero() {
  Mission* m = Mission::Instance();
  return m ? m->PlayerAgent() : nullptr;
}
}  // namespace

void DojoRound::Activate() {
  GameZoneBaze* zone = CurrentZone();
  if (!zone) {
    Log("DojoRound: no current game zone; the round cannot start");
    return;
  }
  // RoundState is not touched here; it leaves E_WAITING_FOR_START when the routine calls
  // BeginSpawning. Without a zone the round therefore stays waiting.
  zone->SetInProgress();
  zone->StartRoutine(SpawnRounds.empty() ? SpawnRoutines<DojoRound>::OnePerPoint(*this)
                                          : SpawnRoutines<DojoRound>::InRounds(*this));
}

void DojoRound::Update() {
  if (RoundState == E_RoundState::E_WAITING_FOR_START) return;
  // Walks from the back because erase shifts the later entries down, and those have already been
  // checked. A handle that no longer resolves counts as dead.
  for (size_t i = EnemiesAlive.size(); i-- > 0;) {
    Agent* a = EnemiesAlive[i].Get();
    if (!a || !a->IsAlive()) EnemiesAlive.erase(EnemiesAlive.begin() + static_cast<long>(i));
  }
  // An empty list during E_SPAWNING_ENEMIES may only mean that the next enemy has not come yet, so
  // the round can finish only after EndSpawning.
  if (RoundState == E_RoundState::E_IN_PROGRESS && EnemiesAlive.empty()) RoundState = E_RoundState::E_FINISHED;
}

void DojoRound::AddSpawned(Agent& enemy) {
  if (GameZoneBaze* zone = CurrentZone()) zone->AddEnemy(&enemy);
  EnemiesAlive.push_back(Handle<Agent>(&enemy));
}

// What the shared spawn routines ask of a round.

void DojoRound::BeginSpawning() { RoundState = E_RoundState::E_SPAWNING_ENEMIES; }
void DojoRound::EndSpawning() { RoundState = E_RoundState::E_IN_PROGRESS; }

void DojoRound::StartSpawnRoutine(TimedRoutine routine) {
  if (GameZoneBaze* zone = CurrentZone()) zone->StartRoutine(std::move(routine));
}

E_NextRound DojoRound::NextRound(const RoundInfo& wave) const {
  // With MinEnemiesFomLastRound at 2, three enemies alive give Wait and two give Come. The empty
  // test matters only for a negative minimum, which would otherwise hold the wave back for good.
  const bool few = EnemiesAlive.empty() || static_cast<int>(EnemiesAlive.size()) <= wave.MinEnemiesFomLastRound;
  return few ? E_NextRound::Come : E_NextRound::Wait;
}

void DojoRound::LogNoFreeEnemy(const SpawnPointEnemy& point) const {
  Log("DojoRound: no free enemy for spawn point %s; skipped", point.Node().Name().c_str());
}

void DojoRound::LogNoPoint(int wave, int enemy) const {
  Log("DojoRound: wave %d has no spawn point for its enemy %d; skipped", wave, enemy);
}

void DojoRound::LogNoPool(int wave, int enemy, E_EnemyType type) const {
  Log("DojoRound: the dojo has no pool of %s (wave %d, enemy %d); skipped", std::string(EnumName(type)).c_str(), wave,
      enemy);
}

const Agent* DojoRound::Hero() const { return TheHero(); }

SpawnPointEnemy* DojoRound::GetAvailableSpawnPoint(const std::vector<ComponentRef<SpawnPointEnemy>>& points) const {
  return ChooseSpawnPoint(points, TheHero(), CurrentZone());
}

}  // namespace sk
