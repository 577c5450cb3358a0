#include "hud/hud_registration.h"

#include "hud/game_gui.h"
#include "hud/gui_manager.h"
#include "hud/sprite_ui.h"
#include "platform/component_registry.h"
#include "platform/render/render_types.h"

namespace sk {

void RegisterHudComponents() {
  auto& r = ComponentRegistry::Get();
  // ZeroLocation is read as its number (-1 lower-left, 1 upper-left): names map to 0, 1, ...
  r.RegisterEnum<SpriteUI::E_ScreenOrientation>({"Portrait", "Landscape"});
  r.Register<SpriteUI>("SpriteUI")
      .Field("material", &SpriteUI::material)
      .Field("sortingOrder", &SpriteUI::sortingOrder)
      .Field("DrawDepth", &SpriteUI::DrawDepth)
      .Field("UILayer", &SpriteUI::UILayer)
      .Field("ZeroLocation", &SpriteUI::ZeroLocation)
      .Field("ScreenOrientation", &SpriteUI::ScreenOrientation)
      .Field("AtlasWidth", &SpriteUI::AtlasWidth)
      .Field("AtlasHeight", &SpriteUI::AtlasHeight);
  r.Register<GuiManager>("GuiManager")
      .Field("DefaultSpriteUI", &GuiManager::DefaultSpriteUI)
      .Field("startAlpha", &GuiManager::startAlpha)
      .Field("fadeDuration", &GuiManager::fadeDuration)
      .Field("fadeIntoScene", &GuiManager::fadeIntoScene)
      .Field("alphaColor", &GuiManager::alphaColor)
      .Field("SaveGame", &GuiManager::SaveGame)
      .Field("mobileInput", &GuiManager::mobileInput)
      .Field("ShopUi", &GuiManager::ShopUi)
      .Field("backText", &GuiManager::backText)
      .Field("Audio", &GuiManager::Audio);
  r.Register<GameGui>("GameGui").Field("CurrentHp", &GameGui::CurrentHp).Field("TotalHp", &GameGui::TotalHp);
}

}  // namespace sk
