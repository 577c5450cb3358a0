/*
 * Tells the component registry which HUD component types exist and which of their members can be
 * set by name. Each type is registered under a string, and its fields are chained onto that call
 * as name and member pointer pairs. Enumerations are listed as names in numeric order.
 */
#include "hud/hud_registration.h"

#include "hud/game_gui.h"
#include "hud/gui_manager.h"
#include "hud/hud_caption.h"
#include "hud/sprite_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/component_registry.h"
#include "player/on_screen_controls.h"
#include "platform/render/render_types.h"

namespace sk {

void RegisterHudComponents() {
  auto& r = ComponentRegistry::Get();
  // ZeroLocation is read as its number (-1 lower-left, 1 upper-left): names map to 0, 1, ...
  r.RegisterEnum<SpriteUI::E_ScreenOrientation>({"Portrait", "Landscape"});
  // Renaming a member is harmless as long as its string stays; changing a string changes the name
  // the data must use.
  r.Register<SpriteUI>("SpriteUI")
      .Field("material", &SpriteUI::material)
      .Field("sortingOrder", &SpriteUI::sortingOrder)
      .Field("DrawDepth", &SpriteUI::DrawDepth)
      .Field("UILayer", &SpriteUI::UILayer)
      .Field("ZeroLocation", &SpriteUI::ZeroLocation)
      .Field("ScreenOrientation", &SpriteUI::ScreenOrientation)
      .Field("AtlasWidth", &SpriteUI::AtlasWidth)
      .Field("AtlasHeight", &SpriteUI::AtlasHeight);
  // Fields without Required() may be left unset, so code using them has to cope with that.
  r.Register<GuiManager>("GuiManager")
      .Field("DefaultSpriteUI", &GuiManager::DefaultSpriteUI).Required().Kind<SpriteUI>()
      .Field("startAlpha", &GuiManager::startAlpha)
      .Field("fadeDuration", &GuiManager::fadeDuration)
      .Field("fadeIntoScene", &GuiManager::fadeIntoScene)
      .Field("alphaColor", &GuiManager::alphaColor)
      .Field("SaveGame", &GuiManager::SaveGame).Required()
      .Field("SaveFailed", &GuiManager::SaveFailed)
      .Field("mobileInput", &GuiManager::mobileInput).Required().Kind<OnScreenControls>()
      .Field("ShopUi", &GuiManager::ShopUi)
      .Field("backText", &GuiManager::backText)
      .Field("Notices", &GuiManager::Notices).Required()
      .Field("Audio", &GuiManager::Audio).Required().Kind<AudioSource>();
  // Names are matched by position, so this list must follow the order of E_Element: "Joystick" is
  // fifth and stands for 4.
  r.RegisterEnum<HudCaption::E_Element>(
      {"ButtonX", "ButtonY", "ButtonRoll", "ButtonUse", "Joystick", "ButtonShop", "ButtonInGameMenu"});
  // The same rule holds here: Above is 0 and Right is 3.
  r.RegisterEnum<HudCaption::E_Side>({"Above", "Below", "Left", "Right"});
  // Only the settings are registered; base_ and composed_ are working state that Prompt fills from
  // the label.
  r.Register<HudCaption>("HudCaption")
      .Field("element", &HudCaption::element)
      .Field("side", &HudCaption::side)
      .Field("gap", &HudCaption::gap);
  r.Register<GameGui>("GameGui").Field("CurrentHp", &GameGui::CurrentHp).Field("TotalHp", &GameGui::TotalHp);
}

}  // namespace sk
