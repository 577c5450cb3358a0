#pragma once
// The settings screen: every option is stored in the KeyValueStore, graphics options are applied
// at once (QualitySettings), and each option's labels show its state in the player's language —
// toggles as "açık" / "kapalı" (English "on" / "off"), three-way choices with the chosen word in
// capitals and its underline shown; a language change relabels them on the next frame. The
// "Delete" button (the Delete key) only asks: the confirmation dialog's Yes wipes the whole store
// (progress, settings, language); without a dialog in the scene nothing is wiped.
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class UiSlider;

class OptionsMenu : public Component {
 public:
  // Difficulty choice.
  NodeHandle difficultynormaltext, difficultyhardcoretext, difficultynormaltextLINE, difficultyhardcoretextLINE;
  // Toggle state labels.
  NodeHandle fullscreentext, showhudtext, tooltipstext, vsynctext, invertmousetext, motionblurtext,
      ambientocclusiontext, cameraeffectstext;
  // Three-way choices: labels and underlines, lowest first.
  NodeHandle shadowofftext, shadowlowtext, shadowhightext, shadowofftextLINE, shadowlowtextLINE, shadowhightextLINE;
  NodeHandle texturelowtext, texturemedtext, texturehightext, texturelowtextLINE, texturemedtextLINE,
      texturehightextLINE;
  ComponentRef<UiSlider> sensitivityXSlider, sensitivityYSlider, mouseSmoothSlider;
  float sensitivityXValue = 0, sensitivityYValue = 0, mouseSmoothValue = 0;
  int optionsFirst = 0;
  NodeHandle deleteConfirm;  // the "erase everything?" dialog

  void Awake() override;
  void Start() override;
  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void FullScreen();
  void SensitivityXSlider(float value);
  void SensitivityYSlider(float value);
  void SensitivitySmoothing(float value);
  void ShowHUD();
  void ToolTips();
  void NormalDifficulty();
  void HardcoreDifficulty();
  void ShadowsOff();
  void ShadowsLow();
  void ShadowsHigh();
  void vsync();
  void InvertMouse();
  void MotionBlur();
  void AmbientOcclusion();
  void CameraEffects();
  void TexturesLow();
  void TexturesMed();
  void TexturesHigh();
  void DeleteAsk();
  void DeleteYes();
  void DeleteNo();

  static constexpr const char* kOn = "açık";
  static constexpr const char* kOff = "kapalı";
  static constexpr const char* kOnEnglish = "on";
  static constexpr const char* kOffEnglish = "off";

 private:
  void FlipStored(const char* key, NodeHandle label);
  void ShowToggles();
  const char* StateWord(bool on) const;
  void ShowDifficulty(bool normal);
  void ShowChoice(int chosen, bool shadows);
  void SetShadows(int level);
  void SetTextures(int level);
  int shownLanguage_ = -1;  // the language the labels were last written in
};

}  // namespace sk
