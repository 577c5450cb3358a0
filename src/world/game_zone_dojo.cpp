#include "world/game_zone_dojo.h"

#include "core/agent.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/game.h"
#include "world/game_links.h"
#include "world/mission.h"
#include "world/spawn_point_player.h"

namespace sk {
namespace {
constexpr size_t kEnemiesPerRound = 32;  // reserved up front: spawning allocates nothing
constexpr float kFadeIn = 1;             // the HUD's own default fade

Agent* Hero() {
  Mission* m = Mission::Instance();
  return m ? m->PlayerAgent() : nullptr;
}

void Show(const NodeHandle& banner, bool show) {
  if (SceneNode* n = banner.Get()) n->SetActive(show);
}

void PlayOnMission(const SoundClip* clip) {
  Mission* m = Mission::Instance();
  AudioSource* source = m ? m->Music.Get() : nullptr;
  if (source && clip) source->PlayOneShot(clip);
}
}  // namespace

void GameZoneDojo::StopHero(bool stop) {
  holdHero_ = stop;
  if (Agent* hero = Hero()) hero->BlackBoard._Stop = stop;
}

void GameZoneDojo::LateUpdate() {
  // The mission's "Activate" at its start resets the hero's blackboard, stop flag included: hold
  // the hero through the whole sequence, not only at its steps.
  if (holdHero_)
    if (Agent* hero = Hero()) hero->BlackBoard._Stop = true;
}

void GameZoneDojo::Awake() {
  GameZoneBaze::Awake();
  for (DojoRound& round : Rounds) round.EnemiesAlive.reserve(kEnemiesPerRound);
}

void GameZoneDojo::Start() {
  StartRoutine(StartNewRound());
  Show(StartDojo, false);
  Show(AreaClear, false);
  Show(EndDojo, false);
}

DojoRound* GameZoneDojo::CurrentRound() {
  if (Rounds.empty()) return nullptr;
  Game* game = Game::Instance();
  int index = game ? game->CurrentSurvivalRound() : 0;
  const int last = static_cast<int>(Rounds.size()) - 1;
  if (index < 0 || index > last) {
    // A save from a dojo with more rounds (or a tampered one): play the nearest round there is.
    int fixed = index < 0 ? 0 : last;
    Log("GameZoneDojo: saved survival round %d is not one of the %d rounds; playing round %d", index,
        static_cast<int>(Rounds.size()), fixed);
    if (game) game->SetCurrentSurvivalRound(fixed);
    index = fixed;
  }
  return &Rounds[static_cast<size_t>(index)];
}

void GameZoneDojo::FixedUpdate() {
  if (State != E_State::E_ROUND_IN_PROGRESS) return;
  DojoRound* round = CurrentRound();
  if (round) round->Update();
  for (size_t i = 0; i < _Enemies.size(); ++i) {
    Agent* a = _Enemies[i].Get();
    if (!a || !a->IsAlive()) {
      _Enemies.erase(_Enemies.begin() + static_cast<long>(i));
      ++EnemiesChanges;
      break;  // at most one per step; the round counts by its own list
    }
  }
  if (round && round->RoundState == DojoRound::E_RoundState::E_FINISHED) {
    State = E_State::E_ROUND_DONE;
    StartRoutine(RoundFinished());
  }
}

TimedRoutine GameZoneDojo::StartNewRound() {
  StopHero(true);
  State = E_State::E_WAITING_FOR_ROUND_START;
  co_await WaitForSeconds(0.1f);
  if (GameLinks::hud) GameLinks::hud->FadeOut();
  StopHero(true);
  co_await WaitForSeconds(1.2f);
  StopHero(true);
  Mission* mission = Mission::Instance();
  GameZoneBaze* zone = mission && mission->CurrentGameZone ? mission->CurrentGameZone : this;
  if (Agent* hero = Hero()) hero->Teleport(zone->PlayerSpawn.Get());
  if (GameLinks::hud) GameLinks::hud->FadeIn(kFadeIn);
  co_await WaitForSeconds(1.5f);
  PlayOnMission(AudioDojoStart);
  Show(StartDojo, true);
  co_await WaitForSeconds(1.5f);
  StopHero(false);
  if (DojoRound* round = CurrentRound()) {
    round->Activate();
  } else {
    Log("GameZoneDojo %s: no rounds to play; the run ends", Node().Name().c_str());
    StartRoutine(EndOfDojos());
  }
  Show(StartDojo, false);
}

TimedRoutine GameZoneDojo::RoundFinished() {
  Game* game = Game::Instance();
  const int next = (game ? game->CurrentSurvivalRound() : 0) + 1;
  if (game) game->SetCurrentSurvivalRound(next);
  if (next >= static_cast<int>(Rounds.size())) {
    StartRoutine(EndOfDojos());  // the last round: nothing is saved, the ending clears the slot
    co_return;
  }
  if (game) {
    game->Save_Save();
    game->SaveStatistics();
  }
  co_await WaitForSeconds(3.0f);
  PlayOnMission(AudioDojoEnd);
  StopHero(true);
  Show(AreaClear, true);
  if (GameLinks::player) GameLinks::player->HealToFullHealth();
  co_await WaitForSeconds(2.0f);
  Show(AreaClear, false);
  StartRoutine(StartNewRound());
}

void GameZoneDojo::EndOfDojo() { StartRoutine(EndOfDojos()); }

TimedRoutine GameZoneDojo::EndOfDojos() {
  State = E_State::E_FINISHED;
  Show(EndDojo, true);
  co_await WaitForSeconds(1.5f);
  Show(EndDojo, false);
  if (Mission* mission = Mission::Instance()) mission->EndOfMission(true);
}

void GameZoneDojo::Reset() {
  // The story zone's reset also stops its routines; here the start sequence must go on.
  ReturnActors();
  if (!switchedOff_) return;
  // Back on after a switch-off: nothing runs any more, so the current round is played again.
  switchedOff_ = false;
  StopAllRoutines();
  holdHero_ = false;
  if (DojoRound* round = CurrentRound()) {
    round->RoundState = DojoRound::E_RoundState::E_WAITING_FOR_START;
    round->EnemiesAlive.clear();
  }
  Show(StartDojo, false);
  Show(AreaClear, false);
  Show(EndDojo, false);
  StartRoutine(StartNewRound());
}

}  // namespace sk
