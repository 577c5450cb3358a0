#pragma once
// The game's share of the state hash (replays, determinism checks): score, coins, the mission's
// zone, and for every actor its health, motion and current goal. Installed once at start-up.
namespace sk {

void InstallGameStateHash();

}  // namespace sk
