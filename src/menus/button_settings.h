#pragma once
// Chapter progress shared by the chapter buttons: the highest released level, stored as "Level".
// A level scene carries one with its own releasedLevel, which raises the stored value when that
// level starts; the main menu's one reads the stored value back before its buttons decide
// whether they are locked.
#include "platform/component.h"

namespace sk {

class ButtonSettings : public Component {
 public:
  int releasedLevel = 1;

  // The shared released level (1 until a stored value is read).
  static int ReleasedLevel() { return s_releasedLevel; }
  static void SetReleasedLevel(int level) { s_releasedLevel = level; }

  void Awake() override;
  void Start() override;

 private:
  inline static int s_releasedLevel = 1;
};

}  // namespace sk
