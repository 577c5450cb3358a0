#pragma once
// GuiControls: the pictures of the on-screen controls on the HUD batch: the stick (base and hat),
// the light-attack, heavy-attack, roll and use buttons, the in-game menu button, and a highlight
// over each while it is held. The pictures slide in from the screen edges when the HUD shows and
// out when it hides, and the attack buttons trade places with the use button when the hero
// stands by a lever. They only show where the controls are: the touches themselves are taken
// by the platform's widgets and the player's touch areas.
//
// A plain object owned by the GuiManager; its slides and fades run on the manager's component.
// Positions are lower-left corners in screen pixels, from Game (the element corners when no Game
// exists, as in a test scene).
#include <cstdint>

#include "platform/math3d.h"
#include "player/player_controls.h"
#include "platform/routine.h"

namespace sk {

class GuiManager;
class SoundClip;
class SpriteUI;
struct SpriteQuad;

class GuiControls {
 public:
  using E_ButtonsName = PlayerControls::E_ButtonsName;

  static constexpr float kDepth = 9;
  static constexpr float kSlideTime = 0.1f;
  static constexpr float kSwapDelay = 0.2f;
  static constexpr float kFadeTime = 0.2f;

  bool On = false;  // press and release notices are ignored while false
  const SoundClip* ButtonSounds[1] = {nullptr};  // kept for scene data; the click comes from GuiManager

  void Start(GuiManager& manager);
  bool Started() const { return manager_ != nullptr; }
  void Reset();
  void ResetControls();
  void Show();
  void Hide();
  void FadeIn();
  void FadeOut();
  void SwitchToUseMode();
  void SwitchToCombatMode();
  void ShowForCustomize();
  void HideAfterCustomize();
  void JoystickDown();
  void JoystickUpdate(Vec2 offset);
  void JoystickUp();
  void ButtonDown(E_ButtonsName button);
  void ButtonUp(E_ButtonsName button);

  // Where the pictures go: Game's positions, or the elements' own corners without a Game.
  static Vec2 ButtonXPosition();
  static Vec2 ButtonOPosition();
  static Vec2 ButtonRPosition();
  static Vec2 JoystickPosition();
  static Vec2 JoystickHatPosition();
  // The off-screen parking places: sticks left of the screen, buttons right of it.
  static Vec2 StickPark(const SpriteQuad* quad, float bottom);
  static Vec2 ButtonPark(const SpriteQuad* quad, float bottom);

 private:
  SpriteUI& Ui() const;
  static bool HeroInUseMode();
  // Slides (or with time 0 jumps) the quad's corner, replacing any slide already under way.
  void Slide(SpriteQuad* quad, Vec2 corner, float time = kSlideTime, float delay = 0);
  void ParkStick(float time);
  void ParkCombatButtons(float time);
  void HideButtonHighlights();
  SpriteQuad* HighlightOf(E_ButtonsName button) const;

  GuiManager* manager_ = nullptr;
  SpriteUI* ui_ = nullptr;
};

}  // namespace sk
