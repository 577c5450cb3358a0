/*
 * Runs the settings screen as a loop between button messages, stored keys and labels.
 * HandleMessage turns a message into a member call, and the handler of a stored toggle or choice
 * writes its key and then redraws its labels. Awake stores the first-run graphics levels and Start
 * reads the store back into sliders, labels and QualitySettings, so Start counts on Awake having
 * run. Update redraws the labels once the language differs from shownLanguage_. Full screen and
 * vertical sync stand apart: their state comes from Display and QualitySettings, not from the
 * store.
 */
#include "menus/options_menu.h"

#include "menus/language.h"
#include "menus/menu_nodes.h"
#include "menus/message_table.h"
#include "menus/quality_settings.h"
#include "platform/display.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/ui_navigator.h"
#include "platform/render/ui_slider.h"

namespace sk {
namespace {

// Fetched anew at each use and may be null, so every caller checks it before reading or writing.
KeyValueStore* Store() { return Engine::Current()->Store(); }

// The words of the three-way choices, lowest first: chosen in capitals, the others lower case.
// Turkish names both options low / medium / high; in English the shadow choices say what they do
// (the lowest stores "off").
struct ChoiceWords {
  // The index is the stored level, 0 to 2, so the order of the words must follow the numbers the
  // handlers save.
  const char* upper[3];
  const char* lower[3];
};
constexpr ChoiceWords kChoiceTurkish{{"DÜŞÜK", "ORTA", "YÜKSEK"}, {"düşük", "orta", "yüksek"}};
constexpr ChoiceWords kShadowsEnglish{{"OFF", "LOW", "HIGH"}, {"off", "low", "high"}};
constexpr ChoiceWords kTexturesEnglish{{"LOW", "MEDIUM", "HIGH"}, {"low", "medium", "high"}};

// No choice yet counts as English, the language the screens are authored in.
bool Turkish() { return CurrentLanguage() == E_Language::Turkish; }

// Writes the slider's field directly and skips a slider the scene does not have.
void SetSliderQuietly(UiSlider* s, float v) {
  // Reflecting the stored value must not echo back as a change.
  if (s) s->value = v;
}

}  // namespace

void OptionsMenu::Awake() {
  KeyValueStore* s = Store();
  if (!s) return;
  // A missing key reads as 0, which marks a first run. ShadowsOff and TexturesHigh save levels 0
  // and 2 as well as applying them, so Start finds them in the store. The flag then keeps later
  // runs from overwriting the player's own choice.
  optionsFirst = s->ReadInt("optionsFirstTime", 0, 0, 1);
  if (optionsFirst == 0) {
    ShadowsOff();
    TexturesHigh();
    s->SetInt("optionsFirstTime", 1);
    optionsFirst = 1;
  }
}

void OptionsMenu::Start() {
  KeyValueStore* s = Store();
  if (!s) return;
  // Only NormalDifficulty is read back; the handlers always write HardCoreDifficulty as its
  // opposite.
  ShowDifficulty(s->ReadInt("NormalDifficulty", 0, 0, 1) == 1);
  // The ranges are the sliders' own (nothing stored reads as 0, as before).
  sensitivityXValue = s->ReadFloat("XSensitivity", 0, 0, 10);
  sensitivityYValue = s->ReadFloat("YSensitivity", 0, 0, 10);
  mouseSmoothValue = s->ReadFloat("MouseSmoothing", 0, 0, 1);
  SetSliderQuietly(sensitivityXSlider.Get(), sensitivityXValue);
  SetSliderQuietly(sensitivityYSlider.Get(), sensitivityYValue);
  SetSliderQuietly(mouseSmoothSlider.Get(), mouseSmoothValue);
  ShowToggles();
  // SetShadows and SetTextures apply and label a level without saving it, so opening the screen
  // writes neither key.
  SetShadows(QualitySettings::ReadStoredLevel(*s, "Shadows"));
  SetTextures(QualitySettings::ReadStoredLevel(*s, "Textures"));
}

// Any language but Turkish gets the English words.
const char* OptionsMenu::StateWord(bool on) const {
  if (Turkish()) return on ? kOn : kOff;
  return on ? kOnEnglish : kOffEnglish;
}

void OptionsMenu::ShowToggles() {
  KeyValueStore* s = Store();
  if (!s) return;
  // Recorded only once a store is there; until then Update sees a difference and tries again on
  // the next frame.
  shownLanguage_ = static_cast<int>(CurrentLanguage());
  const QualitySettings& q = QualitySettings::Of();
  SetNodeText(fullscreentext, StateWord(Display::Current().FullScreen()));
  SetNodeText(vsynctext, StateWord(q.vSyncCount > 0));
  // These keys must match the ones the toggle handlers pass to FlipStored, or a label would show
  // another option's state.
  const std::pair<const char*, NodeHandle> toggles[] = {
      {"ShowHUD", showhudtext},       {"ToolTips", tooltipstext},
      {"Inverted", invertmousetext},  {"MotionBlur", motionblurtext},
      {"AmbientOcclusion", ambientocclusiontext}, {"CameraEffects", cameraeffectstext}};
  for (const auto& [key, label] : toggles) SetNodeText(label, StateWord(s->ReadInt(key, 0, 0, 1) == 1));
}

void OptionsMenu::Update() {
  // The language buttons sit on this screen: relabel the states in the new language.
  if (shownLanguage_ != static_cast<int>(CurrentLanguage())) {
    // Only the words change here: ShowChoice is called directly, so the graphics levels are not
    // applied again.
    ShowToggles();
    if (KeyValueStore* s = Store()) {
      ShowChoice(s->GetInt("Shadows", 0), true);
      ShowChoice(s->GetInt("Textures", 0), false);
    }
  }
  // While a rebinding screen listens for a key, Delete is a key like any other (it refuses it).
  if (Input::Current().GetButtonDown(E_VirtualButton::Delete) && !UiNavigator::Of().Held()) DeleteAsk();
}

// Wiping everything is one key away on a keyboard: it always asks first.
void OptionsMenu::DeleteAsk() {
  if (!deleteConfirm.Get()) {
    LogWarning("OptionsMenu: no delete confirmation dialog in this scene; nothing erased");
    return;
  }
  ShowNode(deleteConfirm, true);
}

void OptionsMenu::DeleteYes() {
  if (!IsNodeShown(deleteConfirm)) return;  // only the dialog's own Yes erases
  // Closing the dialog first means a second DeleteYes finds it hidden and returns.
  ShowNode(deleteConfirm, false);
  if (KeyValueStore* s = Store()) {
    // This removes optionsFirstTime too, so the next Awake counts as a first run and stores the
    // default graphics levels again.
    s->DeleteAll();
    s->RequestSavePoint();
  }
  Input::Current().SetBindings(InputBindings::Defaults());  // the stored controls went too
  LogInfo("Deleted");
}

void OptionsMenu::DeleteNo() { ShowNode(deleteConfirm, false); }

void OptionsMenu::HandleMessage(MessageId id, const MessageArg& arg) {
  // Built on the first message and kept, so the names are interned once. Operations in the table
  // take no argument; the sliders need a value and are matched by hand below.
  static const MessageTable<OptionsMenu> table{
      {"FullScreen", &OptionsMenu::FullScreen},         {"ShowHUD", &OptionsMenu::ShowHUD},
      {"ToolTips", &OptionsMenu::ToolTips},             {"NormalDifficulty", &OptionsMenu::NormalDifficulty},
      {"HardcoreDifficulty", &OptionsMenu::HardcoreDifficulty}, {"ShadowsOff", &OptionsMenu::ShadowsOff},
      {"ShadowsLow", &OptionsMenu::ShadowsLow},         {"ShadowsHigh", &OptionsMenu::ShadowsHigh},
      {"vsync", &OptionsMenu::vsync},                   {"InvertMouse", &OptionsMenu::InvertMouse},
      {"MotionBlur", &OptionsMenu::MotionBlur},         {"AmbientOcclusion", &OptionsMenu::AmbientOcclusion},
      {"CameraEffects", &OptionsMenu::CameraEffects},   {"TexturesLow", &OptionsMenu::TexturesLow},
      {"TexturesMed", &OptionsMenu::TexturesMed},       {"TexturesHigh", &OptionsMenu::TexturesHigh},
      {"DeleteAsk", &OptionsMenu::DeleteAsk},           {"DeleteYes", &OptionsMenu::DeleteYes},
      {"DeleteNo", &OptionsMenu::DeleteNo}};
  if (table.Dispatch(*this, id)) return;
  static const MessageId kX = Intern("SensitivityXSlider"), kY = Intern("SensitivityYSlider"),
                         kSmooth = Intern("SensitivitySmoothing");
  // The kind is checked before arg.f is read. A SensitivityXSlider message carrying 3.5 misses the
  // table, passes this check and calls SensitivityXSlider(3.5).
  if (arg.kind != MessageArg::E_Kind::Float) return;
  if (id == kX) SensitivityXSlider(arg.f);
  else if (id == kY) SensitivityYSlider(arg.f);
  else if (id == kSmooth) SensitivitySmoothing(arg.f);
}

// The host owns the window: it switches at the next frame and remembers the choice.
void OptionsMenu::FullScreen() {
  Display& d = Display::Current();
  const bool on = !d.FullScreen();
  d.RequestFullScreen(on);
  // Labelled from the requested value, because the display still reports the old state until the
  // switch happens.
  SetNodeText(fullscreentext, StateWord(on));
}

void OptionsMenu::vsync() {
  QualitySettings& q = QualitySettings::Of();
  // Any count above 0 is on, so 2 goes to 0, and 0 goes to 1.
  q.vSyncCount = q.vSyncCount > 0 ? 0 : 1;
  SetNodeText(vsynctext, StateWord(q.vSyncCount > 0));
}

// The field and the stored key change together, and Start reads the key back within 0 to 10.
void OptionsMenu::SensitivityXSlider(float value) {
  sensitivityXValue = value;
  if (KeyValueStore* s = Store()) s->SetFloat("XSensitivity", value);
}
void OptionsMenu::SensitivityYSlider(float value) {
  sensitivityYValue = value;
  if (KeyValueStore* s = Store()) s->SetFloat("YSensitivity", value);
}
void OptionsMenu::SensitivitySmoothing(float value) {
  mouseSmoothValue = value;
  if (KeyValueStore* s = Store()) s->SetFloat("MouseSmoothing", value);
}

// Flips a stored 0 or 1 and writes the label from the new value. A key never stored counts as off,
// so the first press saves 1 and shows the "on" word. Without a store the label stays as it was.
void OptionsMenu::FlipStored(const char* key, NodeHandle label) {
  KeyValueStore* s = Store();
  if (!s) return;
  bool on = s->ReadInt(key, 0, 0, 1) != 1;
  s->SetInt(key, on ? 1 : 0);
  s->RequestSavePoint();
  SetNodeText(label, StateWord(on));
}

void OptionsMenu::ShowHUD() { FlipStored("ShowHUD", showhudtext); }
void OptionsMenu::ToolTips() { FlipStored("ToolTips", tooltipstext); }
void OptionsMenu::InvertMouse() { FlipStored("Inverted", invertmousetext); }
void OptionsMenu::MotionBlur() { FlipStored("MotionBlur", motionblurtext); }
void OptionsMenu::AmbientOcclusion() { FlipStored("AmbientOcclusion", ambientocclusiontext); }
void OptionsMenu::CameraEffects() { FlipStored("CameraEffects", cameraeffectstext); }

// Exactly one of the two underlines is asked to show, whichever was shown before.
void OptionsMenu::ShowDifficulty(bool normal) {
  ShowNode(difficultynormaltextLINE, normal);
  ShowNode(difficultyhardcoretextLINE, !normal);
}

// Both keys are written together so they stay opposites. Without a store the underline still
// moves, but nothing is remembered.
void OptionsMenu::NormalDifficulty() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("NormalDifficulty", 1);
    s->SetInt("HardCoreDifficulty", 0);
    s->RequestSavePoint();
  }
  ShowDifficulty(true);
}

void OptionsMenu::HardcoreDifficulty() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("NormalDifficulty", 0);
    s->SetInt("HardCoreDifficulty", 1);
    s->RequestSavePoint();
  }
  ShowDifficulty(false);
}

// Rewrites all three labels and underlines, so the earlier choice needs no separate clearing. With
// chosen 1 and shadows true in English, the labels read "off", "LOW", "high" and only the middle
// underline shows.
void OptionsMenu::ShowChoice(int chosen, bool shadows) {
  // ApplyShadows and ApplyTextures refuse the same levels, so a bad stored number changes neither
  // the graphics nor the labels.
  if (chosen < 0 || chosen > 2) return;
  const NodeHandle labels[3] = {shadows ? shadowofftext : texturelowtext, shadows ? shadowlowtext : texturemedtext,
                                shadows ? shadowhightext : texturehightext};
  const NodeHandle lines[3] = {shadows ? shadowofftextLINE : texturelowtextLINE,
                               shadows ? shadowlowtextLINE : texturemedtextLINE,
                               shadows ? shadowhightextLINE : texturehightextLINE};
  const ChoiceWords& words = Turkish() ? kChoiceTurkish : shadows ? kShadowsEnglish : kTexturesEnglish;
  for (int i = 0; i < 3; ++i) {
    SetNodeText(labels[i], i == chosen ? words.upper[i] : words.lower[i]);
    ShowNode(lines[i], i == chosen);
  }
}

// A shadow level carries more than shadows: ApplyShadows also sets antialiasing and view scale, so
// level 0 gives no samples and 0.7, level 2 four samples and 1.
void OptionsMenu::SetShadows(int level) {
  QualitySettings::Of().ApplyShadows(level);
  ShowChoice(level, true);
}

void OptionsMenu::SetTextures(int level) {
  // The texture limit runs the other way from the level: level 0 sets masterTextureLimit to 2,
  // level 2 sets it to 0.
  QualitySettings::Of().ApplyTextures(level);
  ShowChoice(level, false);
}

// Like the other five level handlers, saves the number if there is a store and applies it either
// way.
void OptionsMenu::ShadowsOff() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("Shadows", 0);
    s->RequestSavePoint();
  }
  SetShadows(0);
}
void OptionsMenu::ShadowsLow() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("Shadows", 1);
    s->RequestSavePoint();
  }
  SetShadows(1);
}
void OptionsMenu::ShadowsHigh() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("Shadows", 2);
    s->RequestSavePoint();
  }
  SetShadows(2);
}
// Texture levels start at low, not off, so 0 here still means textures are drawn.
void OptionsMenu::TexturesLow() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("Textures", 0);
    s->RequestSavePoint();
  }
  SetTextures(0);
}
void OptionsMenu::TexturesMed() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("Textures", 1);
    s->RequestSavePoint();
  }
  SetTextures(1);
}
void OptionsMenu::TexturesHigh() {
  if (KeyValueStore* s = Store()) {
    s->SetInt("Textures", 2);
    s->RequestSavePoint();
  }
  SetTextures(2);
}

}  // namespace sk
