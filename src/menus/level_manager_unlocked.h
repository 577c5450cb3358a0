#pragma once
// One chapter button: locked (not clickable, lock picture shown) while the shared released level
// is below the Level it needs. LevelSelect loads a scene by name asynchronously, replacing the
// menu; the level then runs with whatever game type Game holds at that moment.
#include <string>

#include "platform/component.h"

namespace sk {

class LevelManagerUnlocked : public Component {
 public:
  int Level = 1;
  NodeHandle LockedImage;
  std::string LevelString;

  void Start() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;
  void LevelSelect(std::string_view name);
  void Levellocked();
  void Levelunlocked();
  bool IsLocked() const { return locked_; }

 private:
  void SetClickable(bool clickable);
  bool locked_ = false;
};

}  // namespace sk
