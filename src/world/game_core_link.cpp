/*
 * Forwards the actor core's reads and writes to the Game it was built around and keeps no state of
 * its own, so that Game must outlive it. Hits and score go through Game's methods, while
 * difficulty, health level and the four counters are taken straight from its fields.
 */
#include "world/game_core_link.h"

#include "platform/saturating.h"
#include "world/game.h"

namespace sk {

E_GameDifficulty GameCoreLink::GameDifficulty() const { return game_.GameDifficulty; }
E_HealthLevel GameCoreLink::HealthLevel() const { return game_.HealthLevel; }
int GameCoreLink::Hits() const { return game_.Hits(); }
void GameCoreLink::SetHits(int hits) { game_.SetHits(hits); }
int GameCoreLink::Score() const { return game_.Score(); }
void GameCoreLink::SetScore(int score) { game_.SetScore(score); }

// A statistic without a case here leaves every counter unchanged.
void GameCoreLink::AddToStatistic(E_Statistic statistic, int amount) {
  switch (statistic) {
    case E_Statistic::NumberOfBlockedHits: game_.NumberOfBlockedHits = SaturatingAdd(game_.NumberOfBlockedHits, amount); break;
    case E_Statistic::NumberOfBreakBlocks: game_.NumberOfBreakBlocks = SaturatingAdd(game_.NumberOfBreakBlocks, amount); break;
    case E_Statistic::NumberOfKnockdowns: game_.NumberOfKnockdowns = SaturatingAdd(game_.NumberOfKnockdowns, amount); break;
    case E_Statistic::NumberOfCriticals: game_.NumberOfCriticals = SaturatingAdd(game_.NumberOfCriticals, amount); break;
  }
}

}  // namespace sk
