#pragma once
// Makes every agent's planner actions the game's classes (CreateGameAction). Call once at
// start-up, before the first actor is set up; together with InstallGameGoals in any order.
// Without a planner factory installed it installs the planner's own first.
namespace sk {

void InstallGameActions();

}  // namespace sk
