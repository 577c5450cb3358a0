#pragma once
// GuiHud: the fight feedback of the in-game HUD: the health bar (its full length grows with the
// health upgrade, the fill is the health fraction of it), the chain of combo presses, the name of
// a finished combo, the pulsing hit streak, the coins counting up, and blood splashed over the
// screen when a body is cut apart. A plain object owned by the GuiManager, whose component runs
// its routines; made by GuiManager's start-up, its quads die with the HUD batch.
//
// While `On` is false (before the level starts, in the shop, in the in-game menu) health, hit,
// coin and blood updates are ignored; the combo chain still follows the presses.
#include <array>
#include <vector>

#include "core/actor_enums.h"
#include "hud/gui_numbers.h"
#include "hud/hud_words.h"
#include "platform/routine.h"

namespace sk {

class GuiManager;
class SpriteUI;
struct SpriteQuad;

class GuiHud {
 public:
  static constexpr int kComboQuads = 7;  // up to five presses between two caps
  static constexpr int kBloodQuads = 16;

  // The splash quads, free or on screen.
  struct BloodEffectsUI {
    static constexpr int MaxBloodTypes = 4;
    std::vector<SpriteQuad*> GuiSprites;
    std::vector<SpriteQuad*> GuiSpritesInUse;
    unsigned epoch = 0;  // rises when every splash is called back, so pending ones give up
  };

  std::array<SpriteQuad*, kComboQuads> SpriteComboProgress{};
  SpriteQuad* SpriteHealthBackground = nullptr;
  SpriteQuad* SpriteHealth = nullptr;
  SpriteQuad* SpriteHealthBar = nullptr;
  SpriteQuad* SpriteHitsMessage = nullptr;
  SpriteQuad* SpriteComboMessage = nullptr;
  GuiNumbers SpriteHitNumbers;
  GuiNumbers SpriteMoneyNumbers;  // no digits in a survival game
  // The words on the caption, the combo name and the saving plate, in the player's language.
  QuadText HitsWords, ComboWords, SavingWords;
  BloodEffectsUI BloodSplashes;
  bool On = false;
  bool ComboMessageOn = false;

  void Start(GuiManager& manager);
  bool Started() const { return manager_ != nullptr; }
  void Show();
  void Hide();
  void Reset();

  void SetHealthPercent(float current, float max);
  void ShowComboProgress(const std::vector<E_AttackType>& chain);
  void ShowComboMessage(int comboIndex);
  void SetHitsCount(int hits, bool blink);
  void SetMoney(int oldValue, int newValue);
  void ShowBloodSplash();
  // The words take what the quads' routines did this frame; GuiManager calls it after them.
  void FollowWords();

  // Full bar length in pixels at the current health upgrade.
  static float HealthBarLength();

 private:
  SpriteUI& Ui() const;
  bool IsShowing(SpriteQuad* quad) const;  // visible and not on its way out
  void FadeIn(SpriteQuad* quad, float time);
  void FadeOut(SpriteQuad* quad, float time);
  void Pulse(SpriteQuad* quad, float scale, float speed, int count, float decrease);
  void ShowHitDigit(int digit, int glyph, bool blink);
  void ReleaseAllBlood();

  TimedRoutine BlinkComboMessage(SpriteQuad* quad, float scale, float speed, int count, float decrease,
                                 float baseWidth, float baseHeight);
  TimedRoutine ShowNumbers(float from, float to, float time);
  TimedRoutine ShowBlood(Vec2 corner, int type);

  GuiManager* manager_ = nullptr;
  SpriteUI* ui_ = nullptr;
  RoutineId moneyRoutine_;
};

}  // namespace sk
