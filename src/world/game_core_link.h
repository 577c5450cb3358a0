#pragma once
// Game as the actor core sees it (core/i_game.h): a small adapter, because the core's accessor
// names (GameDifficulty(), HealthLevel()) are also the names of Game's own fields.
#include "core/i_game.h"

namespace sk {

class Game;

class GameCoreLink final : public IGame {
 public:
  explicit GameCoreLink(Game& game) : game_(game) {}
  E_GameDifficulty GameDifficulty() const override;
  E_HealthLevel HealthLevel() const override;
  int Hits() const override;
  void SetHits(int hits) override;
  int Score() const override;
  void SetScore(int score) override;
  void AddToStatistic(E_Statistic statistic, int amount) override;

 private:
  Game& game_;
};

}  // namespace sk
