#pragma once
// The pause component of the in-game menu, as the HUD's menu button reaches it. The menus sit in
// a layer above the HUD and register their pause component here while it exists.
namespace sk {

class IGuiPause {
 public:
  virtual ~IGuiPause() = default;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  static IGuiPause* Instance() { return s_instance; }
  static void SetInstance(IGuiPause* pause) { s_instance = pause; }

 private:
  inline static IGuiPause* s_instance = nullptr;
};

}  // namespace sk
