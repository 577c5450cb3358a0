#pragma once
// The run-long game state (Game, src/world) as the agent core reads and raises it: difficulty,
// health level, hit streak, score and the combat statistics. Game registers itself when created
// and clears the registration when it goes; with no game, difficulty reads Normal and the health
// level One.
#include "core/game_enums.h"
#include "core/upgrade_levels.h"

namespace sk {

class IGame {
 public:
  enum class E_Statistic { NumberOfBlockedHits, NumberOfBreakBlocks, NumberOfKnockdowns, NumberOfCriticals };

  virtual ~IGame() = default;
  virtual E_GameDifficulty GameDifficulty() const = 0;
  virtual E_HealthLevel HealthLevel() const = 0;
  virtual int Hits() const = 0;
  virtual void SetHits(int hits) = 0;  // through the setter: restarts the streak timer
  virtual int Score() const = 0;
  virtual void SetScore(int score) = 0;
  virtual void AddToStatistic(E_Statistic statistic, int amount) = 0;

  static IGame* Instance() { return s_instance; }
  static void SetInstance(IGame* game) { s_instance = game; }

 private:
  inline static IGame* s_instance = nullptr;
};

}  // namespace sk
