#pragma once
// The in-game HUD as the hero's melee attack uses it: the name of a full combo, shown when its
// finishing blow lands. Registered by the HUD while it lives; with none, nothing is shown.
namespace sk {

class IHudComboMessage {
 public:
  virtual ~IHudComboMessage() = default;
  virtual void ShowComboMessage(int comboIndex) = 0;

  static IHudComboMessage* Instance() { return s_instance; }
  static void SetInstance(IHudComboMessage* hud) { s_instance = hud; }

 private:
  inline static IHudComboMessage* s_instance = nullptr;
};

}  // namespace sk
