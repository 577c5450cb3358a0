#pragma once
// Makes every agent's goal manager build the game's goal classes (CreateGameGoal). Call once at
// start-up, before the first actor wakes; together with InstallGameActions in any order. Without
// a planner factory installed it installs the planner's own first.
namespace sk {

void InstallGameGoals();

}  // namespace sk
