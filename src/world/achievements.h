#pragma once
// The achievement hook. This platform has no achievement service: the call is kept so the places
// that earn one stay visible, and it does nothing.
namespace sk {

class Achievements {
 public:
  static void UnlockAchievement(int index);
  static int LastUnlocked();  // for tests: the last index passed, -1 when none
};

}  // namespace sk
