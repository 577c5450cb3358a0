/*
 * Drives a zone through its states. Enable puts it in waiting, and the hero's entry makes it the
 * mission's current zone and saves, but the step to in progress comes from a call to
 * SetInProgress. From then on FixedUpdate watches the spawn zones and, once they are done, either
 * shows the level exit or has the mission open the way on.
 */
#include "world/game_zone.h"

#include "core/agent.h"
#include "platform/scene_node.h"
#include "world/breakable_object.h"
#include "world/game.h"
#include "world/game_links.h"
#include "core/interaction_game_object.h"
#include "world/load_next_level.h"
#include "world/mission.h"
#include "world/player_collider.h"
#include "world/spawn_zone.h"

namespace sk {
namespace {
void HealPlayer() {
  if (GameLinks::player) GameLinks::player->HealToFullHealth();
}
}  // namespace

// Does nothing in a zone without an exit. The sk:: prefix is needed because the member has the
// same name as its class.
void GameZone::SetExitActive(bool active) {
  if (sk::LoadNextLevel* exit = LoadNextLevel.Get()) exit->Node().SetActive(active);
}

void GameZone::Start() { SetExitActive(false); }

void GameZone::Enable() {
  GameZoneBaze::Enable();
  State = E_State::E_WAITING_FOR_START;
  for (auto& s : SpawnZones)
    if (SpawnZone* z = s.Get()) z->Enable();
}

// Dead or vanished enemies are dropped in every state, before the progress check. Three deaths in
// one step therefore take three steps to leave the list, each raising EnemiesChanges once.
void GameZone::FixedUpdate() {
  for (size_t i = 0; i < _Enemies.size(); ++i) {
    Agent* a = _Enemies[i].Get();
    if (!a || !a->IsAlive()) {
      _Enemies.erase(_Enemies.begin() + static_cast<long>(i));
      ++EnemiesChanges;
      break;  // at most one per step
    }
  }
  if (State != E_State::E_IN_PROGRESS) return;
  for (auto& s : SpawnZones) {
    SpawnZone* z = s.Get();
    if (z && !z->IsFinished()) return;
  }
  // Set before the rewards so that they are given once; the state test above stops the next step.
  State = E_State::E_ACCOMPLISHED;
  if (LoadNextLevel.Get()) {
    SetExitActive(true);
  } else {
    if (Mission* m = Mission::Instance()) m->UnlockNextGameZone();
    HealPlayer();
  }
}

void GameZone::OnTriggerEnter(Collider& other) {
  if (State != E_State::E_WAITING_FOR_START || !PlayerOfCollider(other)) return;
  Mission* mission = Mission::Instance();
  // Comes before Save_Save, which asks the mission for the zone index it writes.
  if (mission) mission->SetCurrentGameZone(this);
  // Save and statistics are set in this frame; the store commits them together at its end.
  if (Game* game = Game::Instance()) {
    game->Save_Save();
    game->SaveStatistics();
  }
  if (mission) mission->LockPrevGameZone();
}

// Zones with spawn zones are opened by FixedUpdate instead, so leaving their volume does nothing.
void GameZone::OnTriggerExit(Collider&) {
  if (!SpawnZones.empty()) return;
  if (Mission* m = Mission::Instance()) m->UnlockNextGameZone();
  HealPlayer();
}

void GameZone::Reset() {
  BaseReset();
  StopAllRoutines();
  SetExitActive(false);
  for (size_t i = SpawnZones.size(); i-- > 0;)
    if (SpawnZone* z = SpawnZones[i].Get()) z->Restart();
  for (size_t i = InteractionObjects.size(); i-- > 0;)
    if (InteractionGameObject* o = InteractionObjects[i].Get()) o->Restart();
  for (size_t i = BreakableObjects.size(); i-- > 0;)
    if (BreakableObject* b = BreakableObjects[i].Get()) b->Restart();
}

void GameZone::BreakBreakableObjects(Agent* attacker) {
  if (!attacker || !attacker->IsPlayer()) return;
  // This is the squared range, compared below with a squared distance: a range of 2 gives 4, so an
  // object 1.5 away (2.25) breaks and one 2.5 away (6.25) does not.
  float reach = attacker->BlackBoard.sqrWeaponRange();
  for (auto& ref : BreakableObjects) {
    BreakableObject* b = ref.Get();
    if (!b || !b->IsActive() || !b->Enabled() || !b->Node().ActiveInHierarchy()) continue;
    if ((b->Position() - attacker->Position()).SqrMagnitude() > reach) continue;
    b->Break();
    if (Game* game = Game::Instance()) ++game->NumberOfBarrels;
  }
}

void GameZone::EnableAllActiveInteraction(bool enable) {
  for (size_t i = InteractionObjects.size(); i-- > 0;)
    if (InteractionGameObject* o = InteractionObjects[i].Get(); o && o->IsActive()) o->Enable(enable);
}

// Considers only levers that are active and enabled. With maxLen 3 the limit starts at 9: a lever
// 2 away lowers it to 4, and one 2.5 away (6.25) then loses. The comparison is strict, so a lever
// exactly at maxLen is not found and the earlier of two equals wins.
InteractionGameObject* GameZone::GetNearestInteractionObject(Vec3 center, float maxLen) {
  InteractionGameObject* best = nullptr;
  float bestSqr = maxLen * maxLen;
  for (auto& ref : InteractionObjects) {
    InteractionGameObject* o = ref.Get();
    if (!o || !o->IsActive() || !o->IsEnabled() || !o->IsLever()) continue;
    float d = (o->Position() - center).SqrMagnitude();
    if (d < bestSqr) {
      bestSqr = d;
      best = o;
    }
  }
  return best;
}

bool GameZone::IsInteractionObjectInRange(Vec3 center, float maxLen) {
  return GetNearestInteractionObject(center, maxLen) != nullptr;
}

}  // namespace sk
