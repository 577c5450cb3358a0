#pragma once
// The HUD's full-screen effects as the camera and body pieces use them (GuiManager, a layer
// above): the black fade layer and the blood splash on the screen. GuiManager registers itself
// while it lives; with none (menus, tests) the calls are skipped.
namespace sk {

class IScreenEffects {
 public:
  virtual ~IScreenEffects() = default;
  // Fades the black layer towards opacity `to` over `duration` seconds.
  virtual void FadeOut(float duration, float to) = 0;
  // Fades the black layer back to clear over its default duration.
  virtual void FadeIn() = 0;
  virtual void ShowBloodSplash() = 0;

  static IScreenEffects* Instance() { return s_instance; }
  static void SetInstance(IScreenEffects* screen) { s_instance = screen; }

 private:
  inline static IScreenEffects* s_instance = nullptr;
};

}  // namespace sk
