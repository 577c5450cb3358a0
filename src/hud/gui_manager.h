#pragma once
// GuiManager: the one entry point through which the game talks to the in-game HUD (one per
// level). It owns the HUD's sprite batch reference, a full-screen black fade layer, the centred
// message quad and the three views: GuiControls (the control pictures), GuiHud (the fight
// feedback) and the shop view (installed by the shop layer, IGuiShop). Everyone else calls the
// manager, which forwards; every timed effect of the HUD runs on this component, so it stops
// with it.
//
// It registers itself as Instance(), as Game's and the mission's HUD (GameLinks::hud), as the
// melee attack's combo-name display, as the hero's HUD (PlayerHud) and as the camera's and body
// pieces' screen effects (IScreenEffects) while it exists, and clears them when it goes or when Game
// clears the scene singletons before a scene change.
#include <memory>
#include <vector>

#include "anim/i_hud_combo_message.h"
#include "core/actor_enums.h"
#include "hud/gui_controls.h"
#include "hud/gui_hud.h"
#include "hud/hud_words.h"
#include "hud/quad_routines.h"
#include "hud/sprite_ui.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/render/render_types.h"
#include "player/i_player_hud.h"
#include "player/i_screen_effects.h"
#include "world/game_links.h"

namespace sk {

class AudioSource;
class IGuiShop;

class GuiManager : public Component,
                   public GameHud,
                   public IHudComboMessage,
                   public PlayerHud,
                   public IScreenEffects {
 public:
  enum class E_HudMessageType : int32_t { E_NONE, E_DEATH, E_DOJO_START, E_AREA_CLEAR, E_GO, E_NEW_COMBO };

  struct MessageUI {
    SpriteQuad* MessageSprite = nullptr;
    E_HudMessageType CurrentMessage = E_HudMessageType::E_NONE;
    QuadText Words;  // the banner's words, in the player's language
  };

  static constexpr Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr float kFadeDepth = 10;
  static constexpr float kMessageDepth = 3;

  GuiManager();
  ~GuiManager() override;

  // Scene data.
  ComponentRef<SpriteUI> DefaultSpriteUI;
  float startAlpha = 1;
  float fadeDuration = 1;
  bool fadeIntoScene = true;
  Color alphaColor = Color::Black();
  NodeHandle SaveGame;     // the saving indicator
  NodeHandle SaveFailed;   // shown while saves keep failing (Game::SaveFailing); optional
  NodeHandle mobileInput;  // the combat group of on-screen controls
  NodeHandle ShopUi;       // the shop's scene controls
  NodeHandle backText;     // shown while a shop item's details are open
  // The level's notices on the widget overlay (saving, the support note): widgets draw over every
  // sprite, so they step aside while the shop covers the screen.
  NodeHandle Notices;
  ComponentRef<AudioSource> Audio;

  // Fade layer state.
  SpriteQuad* Fade = nullptr;
  float currentAlpha = 1;
  float currentDuration = 1;
  int fadeDirection = -1;  // 1 towards opaque, -1 towards clear
  float targetAlpha = 0;
  float alphaDifference = 0;

  GuiControls Controls;
  GuiHud Hud;
  std::unique_ptr<IGuiShop> Shop;
  MessageUI Message;

  static GuiManager* Instance();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Fades of the black layer: over a duration, towards a target opacity.
  void FadeIn() override;
  void FadeIn(float duration) override;
  void FadeIn(float duration, float to);
  void FadeOut() override;
  void FadeOut(float duration);
  void FadeOut(float duration, float to) override;

  void ShowMessage(E_HudMessageType type);
  void ShowMessage(E_Message message) override;
  void SetHealthPercent(float current, float max) override;
  void ShowComboProgress(const std::vector<E_AttackType>& chain) override;
  void ShowComboMessage(int comboIndex) override;
  void SetHitsCount(int hits) override;
  void SetMoney(int oldValue, int newValue) override;
  void ShowBloodSplash() override;
  void ShowSaveProgress() override;
  void ShowNumbers(const GuiNumbers& numbers, int number, int max);
  void Reset() override;
  void PlayButtonSound() override;
  void SetFPS(int) {}

  void ShowShop() override;
  void HideShop(bool saveResult) override;
  void ShowShopInfo(bool showBuy, int index) override;
  void HideShopInfo(bool ok) override;
  void ShowIngameMenu() override;
  void HideIngameMenu();
  // The pause menu opened or closed (by the pause picture, Esc, P or pad Start, or its own
  // buttons): the HUD and the control pictures leave and come back with it.
  void OnPaused();
  void OnResumed();

  void JoystickDown();
  void JoystickUp();
  void JoystickUpdate(Vec2 offset);
  void ButtonDown(GuiControls::E_ButtonsName button) override;
  void ButtonUp(GuiControls::E_ButtonsName button) override;
  void ResetControls() override;
  void ShowControlsForCustomize(bool show);
  void UpdateControlsForCustomize();
  void SwitchToUseMode();
  void SwitchToCombatMode();

  QuadRoutines& Routines() { return routines_; }
  bool Started() const { return started_; }

 private:
  TimedRoutine SaveProgress();
  void FitFadeToScreen(SpriteUI& ui);
  // The screen changed size: every quad is made anew for it and what was showing shows again.
  void Relayout(SpriteUI& ui);
  void BuildQuads(SpriteUI& ui);
  static void SetActive(NodeHandle& node, bool active);
  void Unregister();

  QuadRoutines routines_;
  RoutineId saveRoutine_;
  bool started_ = false;
  bool saveFailedShown_ = false;
  int laidOutWidth_ = 0, laidOutHeight_ = 0;
};

void RegisterGuiManagerComponent();

}  // namespace sk
