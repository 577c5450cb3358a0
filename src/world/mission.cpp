/*
 * Drives a level from its first zone to its end. Start fills the pools, enables the saved zone
 * alone and shortly afterwards hands it to StartZone, which a restart after a death also ends in.
 * CurrentGameZone is the shared state: the hit forwarder, the planner's queries and the
 * neighbour-zone calls all work from it. EndOfMission picks the ending by game type and success,
 * and the longer endings run as routines that wait between steps, so they check again for objects
 * that may have gone meanwhile.
 */
#include "world/mission.h"

#include "anim/i_game_zone_hits.h"
#include "core/agent.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/game_links.h"
#include "world/game_zone_baze.h"
#include "world/scene_singletons.h"

namespace sk {
namespace {
Mission* g_mission = nullptr;
const MessageId kPrepareForStart = Intern("PrepareForStart");
const MessageId kActivate = Intern("Activate");

// The attack states' way to the current zone's hit resolution (they sit below the world layer).
class CurrentZoneHits final : public IGameZoneHits {
 public:
  void DoMeleeDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon, const AnimAttackData* data,
                     bool critical, bool knockdown) override {
    if (GameZoneBaze* zone = Zone()) zone->DoMeleeDamage(attacker, mainTarget, byWeapon, data, critical, knockdown);
  }
  void DoDamageFatality(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                        const AnimAttackData* data) override {
    if (GameZoneBaze* zone = Zone()) zone->DoDamageFatality(attacker, mainTarget, byWeapon, data);
  }
  void DoDamageToPlayer(Agent* attacker, const AnimAttackData* data, float distance) override {
    if (GameZoneBaze* zone = Zone()) zone->DoDamageToPlayer(attacker, data, distance);
  }
  void EnemiesRecvImpuls(Agent* attacker, float angle, float range, float impuls) override {
    if (GameZoneBaze* zone = Zone()) zone->EnemiesRecvImpuls(attacker, angle, range, impuls);
  }
  void BreakBreakableObjects(Agent* attacker) override {
    if (GameZoneBaze* zone = Zone()) zone->BreakBreakableObjects(attacker);
  }
  Agent* PlayerAgent() override { return g_mission ? g_mission->PlayerAgent() : nullptr; }

 private:
  // Resolved on every call, so hits follow the mission from zone to zone; with no mission or no
  // current zone they are dropped.
  static GameZoneBaze* Zone() { return g_mission ? g_mission->CurrentGameZone : nullptr; }
};
CurrentZoneHits g_zoneHits;

// Drops the mission and the interface pointers together, so that none is left pointing at a
// destroyed mission. The hit interface is cleared only while it is still this forwarder, which
// leaves another implementation in place.
void ClearMission() {
  g_mission = nullptr;
  IMission::SetInstance(nullptr);
  IPlannerZone::SetInstance(nullptr);
  if (IGameZoneHits::Instance() == &g_zoneHits) IGameZoneHits::SetInstance(nullptr);
}
}  // namespace

Mission* Mission::Instance() { return g_mission; }

// With three zones, 0 to 2 pass unchanged, while 3 or -1 logs and gives 0. An empty list also
// gives 0, so the caller must still check that the list has an entry before indexing it.
int Mission::CheckedZoneIndex(int index) const {
  if (index >= 0 && index < static_cast<int>(GameZones.size())) return index;
  Log("mission: saved zone %d is not one of the %d zones; restarting at zone 0", index,
      static_cast<int>(GameZones.size()));
  return 0;
}

void Mission::Awake() {
  g_mission = this;
  IMission::SetInstance(this);
  IPlannerZone::SetInstance(this);
  IGameZoneHits::SetInstance(&g_zoneHits);
  RegisterSceneSingleton(&ClearMission);
}

void Mission::OnDestroy() {
  // If another mission has registered since, the pointers belong to it and must stay.
  if (g_mission == this) ClearMission();
}

void Mission::Start() {
  Game* game = Game::Instance();
  if (game) {
    game->SetGameState(E_GameState::Game);
    game->SetCurrentLevel(Engine::Current()->Scenes().ActiveSceneName());
  }
  // Pools come before zones, so that copies exist by the time an enabled zone asks for an enemy.
  for (LiveHumanCache& pool : HumansCache) pool.Init();
  for (DeadHumanCache& pool : DeadBodies) pool.Init();
  const int current = CheckedZoneIndex(game ? game->CurrentGameZone() : 0);
  for (size_t i = 0; i < GameZones.size(); ++i) {
    GameZoneBaze* zone = GameZones[i].Get();
    if (!zone) continue;
    if (static_cast<int>(i) == current) {
      CurrentGameZone = zone;
      zone->Enable();
    } else {
      zone->Disable();
    }
  }
  // The zone is chosen now, but placing the hero, the music and the zone's restart wait 0.1 s and
  // arrive through HandleMessage.
  Invoke(kPrepareForStart, 0.1f);
}

void Mission::HandleMessage(MessageId name, const MessageArg&) {
  if (name == kPrepareForStart) PrepareForStart();
}

namespace {
// Depth first, the node itself before its children, so the first player agent in tree order wins.
Agent* FindPlayerBelow(SceneNode& node) {
  if (Agent* a = node.GetComponent<Agent>(); a && a->IsPlayer()) return a;
  for (int i = 0; i < node.ChildCount(); ++i)
    if (Agent* a = FindPlayerBelow(*node.Child(i))) return a;
  return nullptr;
}
}  // namespace

Agent* Mission::PlayerAgent() {
  if (GameLinks::player) return GameLinks::player->PlayerAgent();
  // The handle found by an earlier search is reused while it still resolves to a player agent;
  // once that agent is gone, the scene is searched again.
  if (Agent* a = player_.Get(); a && a->IsPlayer()) return a;
  // No registered hero: look once through the scene (no allocation; callers ask every frame).
  Engine* e = Engine::Current();
  for (int i = 0; e && i < e->RootCount(); ++i)
    if (Agent* a = FindPlayerBelow(*e->Root(i))) {
      player_ = Handle<Agent>(a);
      return a;
    }
  return nullptr;
}

// The spawn point travels as a handle in the activation message. Without a hero or a spawn point
// nothing is sent.
void Mission::ActivatePlayerAt(GameZoneBaze& zone) {
  Agent* player = PlayerAgent();
  SceneNode* spawn = zone.PlayerSpawn.Get();
  if (player && spawn) player->Node().SendMessage(kActivate, MessageArg(spawn->Handle()));
}

void Mission::PrepareForStart() {
  if (CurrentGameZone) StartZone(*CurrentGameZone);
}

// The hero at the zone's spawn, calm music, the zone restarted, the HUD reset and faded in: the
// same at the level's start and after a restart from the last save.
void Mission::StartZone(GameZoneBaze& zone) {
  ActivatePlayerAt(zone);
  const MissionMusic& m = GameLinks::calmMusic;
  SetNewMusic(m.clip, m.volume, m.fadeOutTime, m.fadeInTime);
  zone.Restart();
  if (GameLinks::hud) {
    GameLinks::hud->Reset();
    GameLinks::hud->FadeIn(2);
  }
}

const std::vector<Handle<Agent>>* Mission::CurrentZoneEnemies() const {
  return CurrentGameZone ? &CurrentGameZone->Enemies() : nullptr;
}

uint64_t Mission::CurrentZoneStamp() const {
  if (!CurrentGameZone) return 0;
  // The zone's address and its change count: another zone or a changed list is another stamp.
  return (reinterpret_cast<uintptr_t>(CurrentGameZone) * 0x9e3779b97f4a7c15ull) ^ CurrentGameZone->EnemiesChanges ^ 1u;
}

// The extra test on CurrentGameZone keeps an empty list entry from matching a null current zone.
int Mission::FindGameZoneIndex() const {
  for (size_t i = 0; i < GameZones.size(); ++i)
    if (GameZones[i].Get() == CurrentGameZone && CurrentGameZone) return static_cast<int>(i);
  return -1;
}

int Mission::GameZoneIndex() const {
  const int index = FindGameZoneIndex();
  if (index >= 0) return index;
  Log("Unknow game zone");
  return 0;
}

// Enables the following zone without making it current. With three zones and the last one current,
// next is 3 and nothing happens; an unknown current zone counts as index 0, so zone 1 is enabled.
void Mission::UnlockNextGameZone() {
  size_t next = static_cast<size_t>(GameZoneIndex()) + 1;
  if (next < GameZones.size())
    if (GameZoneBaze* z = GameZones[next].Get()) z->Enable();
}

void Mission::LockPrevGameZone() {
  int index = GameZoneIndex();
  if (index > 0)
    if (GameZoneBaze* z = GameZones[index - 1].Get()) z->Disable();
}

// Survival takes the same ending for success and failure, apart from the death message. Otherwise
// success only stops the music and fades the HUD, leaving the scene change to the caller, while
// failure restarts from the last save within the same scene.
void Mission::EndOfMission(bool success) {
  Game* game = Game::Instance();
  if (game && game->GameType() == E_GameType::Survival) {
    if (!success && GameLinks::hud) GameLinks::hud->ShowMessage(GameHud::E_Message::E_DEATH);
    StartRoutine(SurvivalEnding(3.0f));
    return;
  }
  if (success) {
    StartRoutine(FadeOutMusic(1));
    if (GameLinks::hud) GameLinks::hud->FadeOut();
    return;
  }
  if (GameLinks::hud) GameLinks::hud->ShowMessage(GameHud::E_Message::E_DEATH);
  StartRoutine(LoadLastSave());
}

// With a delay of 3 the HUD fades at 3 s and the score screen loads at 4.1 s. The save is cleared
// in between, so an ended survival run can't be resumed from it.
TimedRoutine Mission::SurvivalEnding(float delay) {
  Game* game = Game::Instance();
  LogInfo("mission - end of survival  %s", game ? game->SlotPrefix().c_str() : "");
  if (Agent* player = PlayerAgent()) player->BlackBoard._Stop = true;
  StartRoutine(FadeOutMusic(2));
  co_await WaitForSeconds(delay);
  if (GameLinks::hud) {
    GameLinks::hud->ShowMessage(GameHud::E_Message::E_NONE);
    GameLinks::hud->FadeOut();
  }
  if ((game = Game::Instance())) game->Save_Clear();
  co_await WaitForSeconds(1.1f);
  if ((game = Game::Instance())) game->LoadScoreScreen();
}

// The restart takes a little over four seconds: 3 s with the death message up, 1 s for the HUD
// fade, then 0.1 s with the hero moved far below the level before the zone is reset.
TimedRoutine Mission::LoadLastSave() {
  StartRoutine(FadeOutMusic(2));
  co_await WaitForSeconds(3.0f);
  if (GameLinks::hud) GameLinks::hud->FadeOut();
  co_await WaitForSeconds(1.0f);
  if (Agent* player = PlayerAgent()) player->Node().SetPosition({0, -1000, 0});
  co_await WaitForSeconds(0.1f);
  if (CurrentGameZone) {
    // The old zone is cleaned up before the save is loaded, because the saved index may make
    // another zone current.
    CurrentGameZone->Reset();
    CurrentGameZone->Disable();
  }
  for (NodeHandle& h : ManagedObjects)
    if (SceneNode* n = h.Get()) n->SetActive(true);
  if (GameLinks::effects) GameLinks::effects->ReleaseAllBlood();
  Game* game = Game::Instance();
  if (game) game->Save_Load();
  co_await EndOfFrame();
  // Read only after Save_Load, which can change the saved zone.
  const int index = CheckedZoneIndex(game ? game->CurrentGameZone() : 0);
  CurrentGameZone = GameZones.empty() ? nullptr : GameZones[index].Get();
  if (!CurrentGameZone) co_return;
  CurrentGameZone->Enable();
  if (GameLinks::hud) GameLinks::hud->ShowMessage(GameHud::E_Message::E_NONE);
  StartZone(*CurrentGameZone);
}

}  // namespace sk
