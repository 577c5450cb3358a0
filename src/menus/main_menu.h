#pragma once
// The main menu: story entries (resume, new game at three difficulties), the survival resume, the dialogs around them,
// the coming-soon note, the settings sub-panels with their underlines, interface sounds, the
// particles that appear after a moment and the menu music fading in. It only toggles objects,
// plays sounds and calls Game's flows.
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class AudioSource;

class MainMenu : public Component {
 public:
  NodeHandle ResumeGameButton;
  NodeHandle ResumeSurvivalButton;  // shown when the survival slot holds a save
  NodeHandle CameraAnimator;  // the node whose clip player animates the menu camera
  NodeHandle ComingSoon;
  NodeHandle PanelControls, PanelVideo, PanelGame, PanelKeyBindings, PanelMovement, PanelCombat, PanelGeneral;
  NodeHandle lineControls, lineVideo, lineGame, lineKeyBindings, lineMovement, lineCombat, lineGeneral;
  NodeHandle hoverSound, sfxhoversound, clickSound;
  NodeHandle areYouSure, startANewGame, startNewGame, playCampaign;
  NodeHandle continueBtn, newGameBtn, loadGameBtn, easyBtn, normalBtn, hardBtn;
  NodeHandle Particles;
  float particleTime = 1;
  ComponentRef<AudioSource> Music;

  static constexpr float kMaxMusicVolume = 1.0f;
  static constexpr float kMusicFadeSpeed = 4;

  void Awake() override;
  void Start() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void StartResumeGame();
  void StartNewEasyGame();
  void StartNewNormalGame();
  void StartNewHardGame();
  void PlayCampaign();
  void NewGame();
  void StartNewGame();
  void DisableNewGame();
  void DisablePlayCampaign();
  void ComingSoonShow();
  void AreYouSure();
  void No();
  void Yes();
  void StartNewGameNo();
  void StartNewGameYes();
  void DisableAll();
  void GamePanel();
  void VideoPanel();
  void ControlsPanel();
  void KeyBindingsPanel();
  void MovementPanel();
  void CombatPanel();
  void GeneralPanel();
  void PlayHover();
  void PlaySFXHover();
  void PlayClick();

 private:
  // Hidden resume entries leave no hole: the column's shown entries close up from its top.
  void CloseUpColumn();
  TimedRoutine FadeInMusic();
  TimedRoutine ShowParticles();
  TimedRoutine ShowComingSoon();
  void ShowSettingsPanel(int group, int index);
};

}  // namespace sk
