#pragma once
// The shop screen as the HUD drives it. The shop sits in a layer above the HUD, so it installs a
// maker here at start-up; each GuiManager makes its own shop view with it, and without one the
// shop calls do nothing.
#include <memory>

namespace sk {

class GuiManager;

class IGuiShop {
 public:
  using Factory = std::unique_ptr<IGuiShop> (*)();

  virtual ~IGuiShop() = default;
  virtual void Start(GuiManager& manager) = 0;
  virtual void Show() = 0;
  virtual void Hide(bool ok) = 0;
  virtual void Reset() = 0;
  virtual void ShowShopInfo(bool showBuy, int index) = 0;
  virtual void HideShopInfo(bool ok) = 0;

  static void SetFactory(Factory factory) { s_factory = factory; }
  static Factory GetFactory() { return s_factory; }

 private:
  inline static Factory s_factory = nullptr;
};

}  // namespace sk
