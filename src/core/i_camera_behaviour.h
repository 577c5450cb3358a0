#pragma once
// The level camera (CameraBehaviour, src/player): the agent asks it for a shake when the hero
// is hurt by the environment.
#include <string_view>

namespace sk {

class ICameraBehaviour {
 public:
  virtual ~ICameraBehaviour() = default;
  virtual void PlayCameraAnim(std::string_view animName, bool overrideBehaviour, bool fade) = 0;
  // The shake of a landed combo step, level 0 to 2 (the melee attack state); default: none.
  virtual void ComboShake(int /*comboLevel*/) {}

  static ICameraBehaviour* Instance() { return s_instance; }
  static void SetInstance(ICameraBehaviour* camera) { s_instance = camera; }

 private:
  inline static ICameraBehaviour* s_instance = nullptr;
};

}  // namespace sk
