/*
 * Takes the hero out of the level once: the leaving_ flag drops later trigger entries, and a
 * routine does the rest in timed steps. With Delay at 1, a last single-player mission clears its
 * save after 0.5 s, the mission ends at 1 s and the score screen opens at 2 s.
 */
#include "world/load_next_level.h"

#include "core/agent.h"
#include "platform/engine.h"
#include "platform/scene_manager.h"
#include "world/game.h"
#include "world/mission.h"
#include "world/player_collider.h"

namespace sk {

void LoadNextLevel::OnTriggerEnter(Collider& other) {
  Agent* player = PlayerOfCollider(other);
  if (!player || leaving_) return;
  leaving_ = true;
  if (Game* game = Game::Instance()) game->UnlockMission(Engine::Current()->Scenes().ActiveSceneIndex());
  player->BlackBoard._Stop = true;
  StartRoutine(Exit());
}

TimedRoutine LoadNextLevel::Exit() {
  co_await WaitForSeconds(Delay * 0.5f);
  Game* game = Game::Instance();
  if (LastMission && game && game->GameType() == E_GameType::SinglePlayer) game->Save_Clear();
  co_await WaitForSeconds(Delay * 0.5f);
  if (Mission* m = Mission::Instance()) m->EndOfMission(true);
  co_await WaitForSeconds(1.0f);
  // Looked up again because the pointer taken before the waits may be stale.
  if ((game = Game::Instance())) {
    game->NextLevelToLoad = NextLevel;
    game->LoadScoreScreen();
  }
}

}  // namespace sk
