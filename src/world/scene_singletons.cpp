/*
 * Collects clear functions in order of first registration and runs them in that order; the list
 * outlives a clear, so one registration is enough.
 */
#include "world/scene_singletons.h"

#include <vector>

namespace sk {
namespace {
std::vector<SceneSingletonClear>& Clears() {
  static std::vector<SceneSingletonClear> clears;
  return clears;
}
}  // namespace

void RegisterSceneSingleton(SceneSingletonClear clear) {
  for (SceneSingletonClear c : Clears())
    if (c == clear) return;
  Clears().push_back(clear);
}

void ClearSceneSingletons() {
  for (SceneSingletonClear c : Clears()) c();
}

}  // namespace sk
