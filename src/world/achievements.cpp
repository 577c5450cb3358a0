/*
 * Keeps just the latest index passed; each call overwrites the one before.
 */
#include "world/achievements.h"

namespace sk {
namespace {
int g_last = -1;
}

void Achievements::UnlockAchievement(int index) { g_last = index; }
int Achievements::LastUnlocked() { return g_last; }

}  // namespace sk
