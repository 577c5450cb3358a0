#pragma once
// ScoreManager: the score screen after a level (and at the end of chapter and survival runs). It
// applies the difficulty to Game's score, draws the level score, six rows of count and points
// (critical hits, knockdowns, broken blocks, blocked hits, injuries, deaths) and the final score
// as sprite digits on the HUD atlas, adds the level's statistics to the lifetime totals in the
// store, and on "Continue" fades to black and moves on: to the main menu after a chapter or
// survival run, else to the next level. One per score scene; everything it draws lives on its
// sprite batch. Opening it again adds the totals again, except on the return from watching the
// level again ("watch again", LevelReplay): the visit goes on where it was, nothing counted twice.
// The watch button shows while a level is kept to watch.
//
// Draw order: the screen's elements at depth 9, the black fade in front of them and the loading
// plate in front of the fade, so the plate shows on black while the next scene loads.
#include <vector>

#include "hud/gui_numbers.h"
#include "platform/component.h"
#include "platform/component_registry.h"
#include "platform/render/render_types.h"

namespace sk {

class AudioSource;
class SoundClip;
class SpriteUI;
struct SpriteQuad;

class ScoreManager : public Component {
 public:
  static constexpr int CritPoint = 25;
  static constexpr int KnockdownPoint = 50;
  static constexpr int BreakBlockPoint = 10;
  static constexpr int BlockedPoint = -5;
  static constexpr int InjuryPoint = -20;
  static constexpr int DeathPoint = -250;

  static constexpr float kDepth = 9;
  static constexpr float kFadeDepth = 8;
  static constexpr float kLoadingDepth = 7;

  // Scene data.
  ComponentRef<SpriteUI> DefaultSpriteUI;
  float startAlpha = 1;
  float fadeDuration = 1;
  bool fadeIntoScene = true;
  Color alphaColor = Color::Black();
  std::vector<const SoundClip*> ControlSounds;
  NodeHandle WatchAgainButton;

  // Fade state.
  float currentAlpha = 1;
  float currentDuration = 1;
  int fadeDirection = -1;  // -1 towards transparent, +1 towards black
  float targetAlpha = 0;
  float alphaDifference = 0;
  SpriteQuad* Fade = nullptr;

  AudioSource* Audio = nullptr;
  GuiNumbers Kills;  // the level score, row 0
  GuiNumbers CritCount, CritScore;
  GuiNumbers KnockCount, KnockScore;
  GuiNumbers BreakBlockCount, BreakBlockScore;
  GuiNumbers BlockedCount, BlockedScore;
  GuiNumbers InjuryCount, InjuryScore;
  GuiNumbers DeathCount, DeathScore;
  GuiNumbers FinalScore;
  SpriteQuad* Loading = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  // Draws |number| (capped at max) without leading zeros, and the group's minus sign before the
  // digits when number is negative.
  void ShowNumbers(GuiNumbers& numbers, int number, int max);
  void LoadNextLevell();  // the continue button
  void WatchAgain();      // the watch-again button
  void FadeIn();
  void FadeIn(float duration);
  void FadeIn(float duration, float to);
  void FadeOut();
  void FadeOut(float duration);
  void FadeOut(float duration, float to);
  void SetFadeOut(float alpha);
  void PlayButtonSound();
  const SoundClip* ControlSound() const;

  // The final score of these statistics: never below 0.
  static int FinalScoreOf(int score, int criticals, int knockdowns, int breakBlocks, int blockedHits, int injuries,
                          int deaths);
  bool Leaving() const { return leaving_; }

 private:
  // Every quad of the screen at the current size (again after a resize).
  void Layout();
  void BuildTable();
  void ShowLoading(bool shown);
  void AddToLifetimeTotals();
  TimedRoutine Leave();
  TimedRoutine LeaveToWatch();

  bool leaving_ = false;
  bool loadingShown_ = false;
  int layoutWidth_ = 0, layoutHeight_ = 0;
};

void RegisterScoreManagerComponent();

}  // namespace sk
