/*
 * Counts the barrel and pays its coins as breaking begins, through the hero if there is one,
 * otherwise straight into the game's money.
 */
#include "world/breakable_experience.h"

#include "core/i_player.h"
#include "world/game.h"

namespace sk {

void BreakableExperience::OnStart() {
  Game* game = Game::Instance();
  if (game) ++game->NumberOfBarrels;
  if (IPlayer* player = IPlayer::Instance())
    player->AddExperience(Experience, 1.0f);
  else if (game)
    game->SetMoney(game->Money() + Experience);  // what the hero's AddExperience does
}

}  // namespace sk
