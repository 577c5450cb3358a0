/*
 * Checks how player settings travel between widgets, the key-value store and the engine. A test
 * first puts values in the store, then builds a component with its nodes wired, and reads back
 * labels, quality settings, render settings or mixer levels. Operations are sent as named messages
 * to the component's node, the same way for toggles, choices and sliders. Quality settings are
 * reached through a shared accessor, so tests that need a known starting value write one before
 * the component starts. Tests that loop over start-up cases build a new engine and store for each
 * case, so nothing stored by one case reaches the next.
 */
#include <cmath>
#include <functional>

#include "menus/check_options.h"
#include "menus/frame_rate.h"
#include "menus/options_menu.h"
#include "menus/quality_settings.h"
#include "platform/display.h"
#include "menus/volume_settings.h"
#include "menu_fixture.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_label.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"

namespace sk::test {
namespace {

// Tests here fill the store first and call Make afterwards, because the component reads its stored
// values while it starts. Make itself stores the language, so that key is present in each of these
// tests that uses it.
class OptionsTest : public MenuTest {
 protected:
  // The settings screen with a label for every state text and an underline for every choice.
  // The state words are checked in Turkish unless a test says otherwise.
  OptionsMenu* Make(const char* language = "Turkçe") {
    Store().SetString("Language", language);
    SceneNode* root = Node("Options");
    // The node stays inactive while the handles below are filled in, so the component does not
    // start with empty references.
    root->SetActive(false);
    options = root->AddComponent<OptionsMenu>();
    // Takes a pointer to a handle member, so one helper can create a node, give it a label and
    // assign it to whichever field is named. The text starts as "?", which no expected caption
    // equals, so a label the menu failed to write shows up.
    auto labelled = [&](NodeHandle OptionsMenu::*field, const char* name) {
      SceneNode* n = Node(name);
      n->AddComponent<UiLabel>()->text = "?";
      options->*field = n->Handle();
    };
    auto plain = [&](NodeHandle OptionsMenu::*field, const char* name) { options->*field = Node(name)->Handle(); };
    labelled(&OptionsMenu::showhudtext, "showhud");
    labelled(&OptionsMenu::tooltipstext, "tooltips");
    labelled(&OptionsMenu::invertmousetext, "invert");
    labelled(&OptionsMenu::motionblurtext, "blur");
    labelled(&OptionsMenu::ambientocclusiontext, "ao");
    labelled(&OptionsMenu::cameraeffectstext, "camfx");
    labelled(&OptionsMenu::fullscreentext, "fullscreen");
    labelled(&OptionsMenu::vsynctext, "vsync");
    labelled(&OptionsMenu::shadowofftext, "shadow0");
    labelled(&OptionsMenu::shadowlowtext, "shadow1");
    labelled(&OptionsMenu::shadowhightext, "shadow2");
    labelled(&OptionsMenu::texturelowtext, "texture0");
    labelled(&OptionsMenu::texturemedtext, "texture1");
    labelled(&OptionsMenu::texturehightext, "texture2");
    plain(&OptionsMenu::shadowofftextLINE, "shadow0line");
    plain(&OptionsMenu::shadowlowtextLINE, "shadow1line");
    plain(&OptionsMenu::shadowhightextLINE, "shadow2line");
    plain(&OptionsMenu::texturelowtextLINE, "texture0line");
    plain(&OptionsMenu::texturemedtextLINE, "texture1line");
    plain(&OptionsMenu::texturehightextLINE, "texture2line");
    plain(&OptionsMenu::difficultynormaltextLINE, "normalline");
    plain(&OptionsMenu::difficultyhardcoretextLINE, "hardline");
    // The question starts closed, so a test that finds it shown knows that the menu opened it.
    SceneNode* dialog = Node("deleteConfirm");
    dialog->SetActive(false);
    options->deleteConfirm = dialog->Handle();
    SceneNode* slider = Node("sensX");
    // The reference holds a node handle and is used like a pointer to the slider on that node. The
    // maximum of 10 leaves room for the 3.5 that a test stores as sensitivity.
    options->sensitivityXSlider.node = slider->Handle();
    slider->AddComponent<UiSlider>()->maxValue = 10;
    // Everything is wired by now, so activation and the one frame after it let the menu read the
    // store and write its labels before a test looks.
    root->SetActive(true);
    Frames(1);
    return options;
  }
  // The name must belong to a node that Make gave a label: neither the node nor the component is
  // checked for null here.
  std::string Text(const char* name) { return engine->FindNode(name)->GetComponent<UiLabel>()->text; }
  bool Shown(const char* name) { return engine->FindNode(name)->ActiveSelf(); }
  OptionsMenu* options = nullptr;
};

// With no "optionsFirstTime" in the store the menu writes its own defaults, shadows 0 and textures
// 2, and applies them. The quality settings begin at 4 cascades and texture limit 2, so the zeros
// expected below can't be leftovers.
TEST_F(OptionsTest, FirstStartTurnsShadowsOffAndTexturesHigh) {
  QualitySettings::Of().shadowCascades = 4;
  QualitySettings::Of().masterTextureLimit = 2;
  Make();
  EXPECT_EQ(Store().GetInt("optionsFirstTime"), 1);
  // The fallback of -1 tells a stored 0 from a missing key, which would otherwise read the same.
  EXPECT_EQ(Store().GetInt("Shadows", -1), 0);
  EXPECT_EQ(Store().GetInt("Textures", -1), 2);
  EXPECT_EQ(QualitySettings::Of().shadowCascades, 0);
  EXPECT_EQ(QualitySettings::Of().shadowDistance, 0);
  EXPECT_EQ(QualitySettings::Of().masterTextureLimit, 0);
  // The chosen level is written in capitals and the others in lower case. In Turkish, shadow level
  // 0 uses the same word as the low texture level.
  EXPECT_EQ(Text("shadow0"), "DÜŞÜK");
  EXPECT_EQ(Text("shadow1"), "orta");
  EXPECT_EQ(Text("texture2"), "YÜKSEK");
  EXPECT_EQ(Text("texture0"), "düşük");
  EXPECT_TRUE(Shown("shadow0line"));
  EXPECT_FALSE(Shown("shadow2line"));
  EXPECT_TRUE(Shown("texture2line"));
}

// The flag marks this as a later start, so the stored levels win over the defaults. Shadow level 2
// becomes 4 cascades at distance 500, and texture level 1 becomes limit 1.
TEST_F(OptionsTest, LaterStartsReflectWhatIsStored) {
  Store().SetInt("optionsFirstTime", 1);
  Store().SetInt("Shadows", 2);
  Store().SetInt("Textures", 1);
  Store().SetInt("MotionBlur", 1);
  Store().SetInt("NormalDifficulty", 1);
  Store().SetFloat("XSensitivity", 3.5f);
  Make();
  EXPECT_EQ(Store().GetInt("Shadows"), 2) << "no defaults over a stored choice";
  EXPECT_EQ(QualitySettings::Of().shadowCascades, 4);
  EXPECT_EQ(QualitySettings::Of().shadowDistance, 500);
  EXPECT_EQ(QualitySettings::Of().masterTextureLimit, 1);
  EXPECT_EQ(Text("shadow2"), "YÜKSEK");
  EXPECT_EQ(Text("texture1"), "ORTA");
  EXPECT_EQ(Text("blur"), OptionsMenu::kOn);
  // "AmbientOcclusion" was not stored above, so this also covers a missing key being shown as off.
  EXPECT_EQ(Text("ao"), OptionsMenu::kOff);
  EXPECT_TRUE(Shown("normalline"));
  EXPECT_FALSE(Shown("hardline"));
  EXPECT_FLOAT_EQ(options->sensitivityXSlider->value, 3.5f);
}

// Each operation is sent twice from a store without its key: the first send must give 1 and the
// second 0, with the label following each time.
TEST_F(OptionsTest, TogglesFlipTheirStoredValueAndLabel) {
  struct Case {
    const char* op;
    // The key is listed apart from the operation because the two can differ: "InvertMouse" is
    // stored as "Inverted".
    const char* key;
    const char* label;
  } cases[] = {{"ShowHUD", "ShowHUD", "showhud"},       {"ToolTips", "ToolTips", "tooltips"},
               {"InvertMouse", "Inverted", "invert"},   {"MotionBlur", "MotionBlur", "blur"},
               {"AmbientOcclusion", "AmbientOcclusion", "ao"}, {"CameraEffects", "CameraEffects", "camfx"}};
  Make();
  for (const Case& c : cases) {
    Send(&options->Node(), c.op);
    EXPECT_EQ(Store().GetInt(c.key, -1), 1) << c.op;
    EXPECT_EQ(Text(c.label), "açık") << c.op;
    Send(&options->Node(), c.op);
    EXPECT_EQ(Store().GetInt(c.key, -1), 0) << c.op;
    EXPECT_EQ(Text(c.label), "kapalı") << c.op;
  }
  // Full screen and vsync are the platform's flags, not keys.
  // Full screen is asked of the host, which switches the window at the next frame.
  bool full = Display::Current().FullScreen();
  Send(&options->Node(), "FullScreen");
  // Starts at the current state, so if no new value is handed back the comparison below fails.
  // From a window, full is false and asked must come back true.
  bool asked = full;
  EXPECT_TRUE(Display::Current().TakeRequest(asked));
  EXPECT_EQ(asked, !full);
  // The label already shows the requested state, although the host has not switched the window
  // yet.
  EXPECT_EQ(Text("fullscreen"), full ? "kapalı" : "açık");
  EXPECT_FALSE(Store().HasKey("FullScreen"));
}

// Each choice must store its level, apply it, and move both the underline and the capitals to the
// chosen entry. The texture limit runs against the level: low is 2, medium 1 and high 0.
TEST_F(OptionsTest, ChoicesStoreApplyAndRelabel) {
  struct Case {
    const char* op;
    const char* key;
    int value;
    int cascades;  // -1: not a shadow choice
    float distance;
    int textureLimit;  // -1: not a texture choice
    int samples;       // the edges' anti-aliasing a shadow choice brings (the lowest levels none)
    float viewScale;   // the views' size on a software rasteriser (the highest level full)
  } cases[] = {{"ShadowsOff", "Shadows", 0, 0, 0, -1, 0, 0.7f},  {"ShadowsLow", "Shadows", 1, 2, 75, -1, 0, 0.85f},
               {"ShadowsHigh", "Shadows", 2, 4, 500, -1, 4, 1},  {"TexturesLow", "Textures", 0, -1, 0, 2, 0, 0},
               {"TexturesMed", "Textures", 1, -1, 0, 1, 0, 0},   {"TexturesHigh", "Textures", 2, -1, 0, 0, 0, 0}};
  Make();
  for (const Case& c : cases) {
    Send(&options->Node(), c.op);
    EXPECT_EQ(Store().GetInt(c.key, -1), c.value) << c.op;
    const QualitySettings& q = QualitySettings::Of();
    // The -1 in cascades or textureLimit says which group a row belongs to. The fields of the
    // other group are fillers and are not compared.
    if (c.cascades >= 0) {
      EXPECT_EQ(q.shadowCascades, c.cascades) << c.op;
      EXPECT_EQ(q.shadowDistance, c.distance) << c.op;
      // The renderer is given the stored level itself, while the quality settings get cascades and
      // a distance derived from it.
      EXPECT_EQ(RenderWorld::Of().ShadowQuality(), c.value) << c.op;
      EXPECT_EQ(RenderWorld::Of().AntiAliasing(), c.samples) << c.op;
      EXPECT_EQ(RenderWorld::Of().ViewScale(), c.viewScale) << c.op;
    } else {
      EXPECT_EQ(q.masterTextureLimit, c.textureLimit) << c.op;
    }
    const char* prefix = c.cascades >= 0 ? "shadow" : "texture";
    // Goes through all three entries, so an old mark that was not removed fails too. After
    // ShadowsLow the value is 1: "shadow1line" is shown and "shadow1" reads "ORTA", while entries
    // 0 and 2 have no line and lower-case text.
    for (int i = 0; i < 3; ++i) {
      std::string name = prefix + std::to_string(i);
      bool chosen = i == c.value;
      EXPECT_EQ(Shown((name + "line").c_str()), chosen) << c.op << " " << name;
      std::string text = Text(name.c_str());
      EXPECT_EQ(text == "DÜŞÜK" || text == "ORTA" || text == "YÜKSEK", chosen) << c.op << " " << text;
    }
  }
}

// The difficulty is held in two keys, and each choice has to write both. If only the chosen key
// were written, switching back would leave both at 1.
TEST_F(OptionsTest, DifficultyKeysAreOpposites) {
  Make();
  Send(&options->Node(), "HardcoreDifficulty");
  EXPECT_EQ(Store().GetInt("NormalDifficulty", -1), 0);
  EXPECT_EQ(Store().GetInt("HardCoreDifficulty", -1), 1);
  EXPECT_TRUE(Shown("hardline"));
  Send(&options->Node(), "NormalDifficulty");
  EXPECT_EQ(Store().GetInt("NormalDifficulty", -1), 1);
  EXPECT_EQ(Store().GetInt("HardCoreDifficulty", -1), 0);
  EXPECT_FALSE(Shown("hardline"));
}

TEST_F(OptionsTest, SlidersStoreTheirValues) {
  Make();
  // The new value travels as the message argument, so no widget has to move. Make wires a slider
  // for X only; the Y and smoothing handlers must work without one.
  Send(&options->Node(), "SensitivityXSlider", MessageArg(4.25f));
  Send(&options->Node(), "SensitivityYSlider", MessageArg(1.5f));
  Send(&options->Node(), "SensitivitySmoothing", MessageArg(0.3f));
  EXPECT_FLOAT_EQ(Store().GetFloat("XSensitivity"), 4.25f);
  EXPECT_FLOAT_EQ(Store().GetFloat("YSensitivity"), 1.5f);
  EXPECT_FLOAT_EQ(Store().GetFloat("MouseSmoothing"), 0.3f);
}

// Delete only opens the question; No keeps everything, Yes wipes progress, settings and the
// language. A Yes that did not come from the open dialog wipes nothing.
TEST_F(OptionsTest, DeleteAsksFirstAndOnlyYesWipes) {
  Make();
  // Stands for the player's progress. It is written after Make, and "Language" was stored by Make,
  // so the wipe can be checked on a progress key and a settings key.
  Store().SetInt("SinglePlayerMoney", 900);
  // Press and release get a frame each, so the menu sees the key go down and the next press counts
  // as a new one.
  auto press = [&](InputEvent down, InputEvent up) {
    In().Feed(down);
    Frames(1);
    In().Feed(up);
    Frames(1);
  };
  Send(&options->Node(), "DeleteYes");
  EXPECT_TRUE(Store().HasKey("SinglePlayerMoney")) << "no dialog open";
  press(InputEvent::Key(kScanBackspace, true), InputEvent::Key(kScanBackspace, false));
  press(InputEvent::PadButton(3, kPadBack, true), InputEvent::PadButton(3, kPadBack, false));
  EXPECT_FALSE(Shown("deleteConfirm")) << "Backspace and pad Back never ask";
  press(InputEvent::Key(kScanDelete, true), InputEvent::Key(kScanDelete, false));
  EXPECT_TRUE(Shown("deleteConfirm"));
  EXPECT_TRUE(Store().HasKey("SinglePlayerMoney")) << "asking erases nothing";
  Send(&options->Node(), "DeleteNo");
  EXPECT_FALSE(Shown("deleteConfirm"));
  EXPECT_TRUE(Store().HasKey("Language"));
  press(InputEvent::Key(kScanDelete, true), InputEvent::Key(kScanDelete, false));
  Send(&options->Node(), "DeleteYes");
  EXPECT_FALSE(Shown("deleteConfirm"));
  EXPECT_FALSE(Store().HasKey("Language"));
  EXPECT_FALSE(Store().HasKey("SinglePlayerMoney"));
  // With this flag gone too, the next start of the settings screen counts as a first start and
  // writes the defaults again.
  EXPECT_FALSE(Store().HasKey("optionsFirstTime"));
  // DeleteYes was sent twice, but the first time no dialog was open, so one line in the log means
  // that one was refused.
  EXPECT_EQ(log.Count("Deleted"), 1);
}

// English players read English states; the stored values do not change with the language, and
// a language change relabels the open screen.
TEST_F(OptionsTest, StatesSpeakThePlayersLanguage) {
  // Without this flag the first-start defaults would replace texture level 1 with 2, and the
  // captions checked below would be wrong.
  Store().SetInt("optionsFirstTime", 1);
  Store().SetInt("Shadows", 0);
  Store().SetInt("Textures", 1);
  Store().SetInt("MotionBlur", 1);
  Make("English");
  EXPECT_EQ(Text("blur"), "on");
  EXPECT_EQ(Text("ao"), "off");
  // English calls shadow level 0 "OFF", while Turkish shows "DÜŞÜK" for the same stored 0. The
  // words depend on the language and on the setting, not on the level alone.
  EXPECT_EQ(Text("shadow0"), "OFF");
  EXPECT_EQ(Text("shadow2"), "high");
  EXPECT_EQ(Text("texture1"), "MEDIUM");
  EXPECT_EQ(Text("texture0"), "low");
  Send(&options->Node(), "ToolTips");
  EXPECT_EQ(Text("tooltips"), "on");
  EXPECT_EQ(Store().GetInt("ToolTips"), 1);
  Store().SetString("Language", "Turkçe");
  // No message is sent to the menu: it has to notice the changed key by itself within this frame.
  Frames(1);
  EXPECT_EQ(Text("blur"), "açık");
  EXPECT_EQ(Text("tooltips"), "açık");
  EXPECT_EQ(Text("shadow0"), "DÜŞÜK");
  EXPECT_EQ(Text("texture1"), "ORTA");
  EXPECT_EQ(Store().GetInt("Shadows"), 0);
}

// Numbers outside 0 to 2 are reported and leave the texture limit alone. Text and NaN are reported
// as well, but count as level 0 and so set limit 2.
TEST_F(OptionsTest, AStoredGraphicsLevelThatIsNoLevelIsSaidAndLeavesTheSetting) {
  const struct {
    const char* what;
    std::function<void(KeyValueStore&)> put;
  } cases[] = {
      {"99", [](KeyValueStore& s) { s.SetInt("Textures", 99); }},
      {"-1", [](KeyValueStore& s) { s.SetInt("Textures", -1); }},
      {"text", [](KeyValueStore& s) { s.SetString("Textures", "loud"); }},  // reads as 0 (low)
      {"NaN", [](KeyValueStore& s) { s.SetFloat("Textures", std::nanf("")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The store belongs to the engine, so both are replaced before the bad value is put in.
    // Store() then refers to the new one.
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    c.put(Store());
    // No level gives a limit of 5, so a 5 at the end proves that nothing was written.
    QualitySettings::Of().masterTextureLimit = 5;
    // Drops the lines of the previous case, since the count below expects exactly one.
    log.Clear();
    Node("Level")->AddComponent<CheckOptions>();
    Frames(1);
    EXPECT_EQ(log.Count("\"Textures\""), 1);
    const bool readAsLow = std::string(c.what) == "text" || std::string(c.what) == "NaN";
    EXPECT_EQ(QualitySettings::Of().masterTextureLimit, readAsLow ? 2 : 5);
  }
}

// CheckOptions applies the stored levels without the settings screen being present. A missing
// texture key counts as level 0 here and gives limit 2, unlike the first start of the settings
// screen, which stores level 2. Levels 3 and -4 are out of range and leave the limit at 5.
TEST_F(OptionsTest, LevelStartReappliesStoredShadowsAndTextures) {
  struct Case {
    int textures;  // -1: absent
    int limit;     // expected; the limit starts at 5 to show "unchanged"
  } cases[] = {{-1, 2}, {0, 2}, {1, 1}, {2, 0}, {3, 5}, {-4, 5}};
  for (const Case& c : cases) {
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    // In this table -1 means that the key is not written at all. A stored -1 is a different case:
    // the test above expects it to leave the limit unchanged.
    if (c.textures != -1) Store().SetInt("Textures", c.textures);
    Store().SetInt("Shadows", 1);
    QualitySettings::Of().masterTextureLimit = 5;
    Node("Level")->AddComponent<CheckOptions>();
    Frames(1);
    EXPECT_EQ(QualitySettings::Of().masterTextureLimit, c.limit) << c.textures;
    EXPECT_EQ(QualitySettings::Of().shadowCascades, 2);
    EXPECT_EQ(QualitySettings::Of().shadowDistance, 75);
  }
}

class FrameRateTest : public MenuTest {
 protected:
  // Builds the component with both toggles and a counter label inside its canvas. The canvas is a
  // node of its own, so hiding the counter does not switch off the component.
  FrameRate* Make() {
    SceneNode* root = Node("Fps");
    root->SetActive(false);
    rate = root->AddComponent<FrameRate>();
    SceneNode* mode = Node("ModeToggle");
    mode->AddComponent<UiToggle>();
    rate->fpsModeToggle.node = mode->Handle();
    SceneNode* counter = Node("CounterToggle");
    counter->AddComponent<UiToggle>();
    rate->fpsCounterToggle.node = counter->Handle();
    canvas = Node("Canvas");
    SceneNode* label = engine->CreateNode("Label", canvas);
    label->AddComponent<UiLabel>();
    rate->counterCanvas = canvas->Handle();
    rate->counterLabel = label->Handle();
    // No frame is run after this, and the tests read the results straight away, so activation
    // alone has to apply the stored modes.
    root->SetActive(true);
    return rate;
  }
  FrameRate* rate = nullptr;
  SceneNode* canvas = nullptr;
};

// Covers both stored words of each setting. The words are the saved format, so changing them in
// the code would lose the choices of existing players.
TEST_F(FrameRateTest, StoredModesApplyAtCreation) {
  struct Case {
    const char* mode;
    const char* counter;
    int target;
    bool toggleOn;
    bool canvasShown;
    const char* line;
  } cases[] = {{"AtmisFps", "Acik", 60, true, true, "60 Fps Mode Activated"},
               {"OtuzFps", "Kapali", -1, false, false, "30 Fps Mode Activated"}};
  for (const Case& c : cases) {
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    Store().SetString("FrameRateMode", c.mode);
    Store().SetString("FpsCounter", c.counter);
    log.Clear();
    Make();
    EXPECT_EQ(QualitySettings::Of().targetFrameRate, c.target) << c.mode;
    EXPECT_EQ(rate->fpsModeToggle->isOn, c.toggleOn);
    // The counter toggle and the canvas must agree, so one expected value serves for both.
    EXPECT_EQ(rate->fpsCounterToggle->isOn, c.canvasShown);
    EXPECT_EQ(canvas->ActiveSelf(), c.canvasShown);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

TEST_F(FrameRateTest, TogglesStoreAndTheCounterShowsFps) {
  Make();
  Send(&rate->Node(), "SetFpsModeOn", MessageArg(true));
  EXPECT_EQ(Store().GetString("FrameRateMode"), "AtmisFps");
  EXPECT_EQ(QualitySettings::Of().targetFrameRate, 60);
  Send(&rate->Node(), "SetFpsModeOn", MessageArg(false));
  EXPECT_EQ(Store().GetString("FrameRateMode"), "OtuzFps");
  EXPECT_EQ(QualitySettings::Of().targetFrameRate, -1);
  Send(&rate->Node(), "FpsCounter", MessageArg(true));
  EXPECT_EQ(Store().GetString("FpsCounter"), "Acik");
  // Two frames of 1/50 second each make the rate exactly 50, which fixes the text expected below.
  Frames(2, 1.0f / 50.0f);
  EXPECT_EQ(canvas->Find("Label")->GetComponent<UiLabel>()->text, "50 FPS");
  Send(&rate->Node(), "FpsCounter", MessageArg(false));
  EXPECT_EQ(Store().GetString("FpsCounter"), "Kapali");
  EXPECT_FALSE(canvas->ActiveSelf());
}

// Here the toggle is on before the component starts and no mode has been stored by the test. The
// toggle's state then decides, and the choice is saved as well as applied. Make is not used
// because it leaves the toggle off; the counter references stay empty, so start-up must cope with
// that.
TEST_F(FrameRateTest, AToggleAlreadyOnInTheSceneChoosesSixtyFps) {
  SceneNode* root = Node("Fps");
  root->SetActive(false);
  rate = root->AddComponent<FrameRate>();
  SceneNode* mode = Node("ModeToggle");
  mode->AddComponent<UiToggle>()->isOn = true;
  rate->fpsModeToggle.node = mode->Handle();
  root->SetActive(true);
  EXPECT_EQ(Store().GetString("FrameRateMode"), "AtmisFps");
  EXPECT_EQ(QualitySettings::Of().targetFrameRate, 60);
}

class VolumeTest : public MenuTest {
 protected:
  // Wires two sliders to the component by message name, the way a scene does. The component's node
  // is activated last, when both slider references are set.
  VolumeSettings* Make() {
    SceneNode* root = Node("Audio");
    root->SetActive(false);
    volume = root->AddComponent<VolumeSettings>();
    // Pairs each slider field with its node name, so one loop body wires both. The name also picks
    // the message that the slider sends.
    for (auto [field, name] : {std::pair{&VolumeSettings::musicSlider, "Music"}, std::pair{&VolumeSettings::sfxSlider, "Sfx"}}) {
      SceneNode* n = Node(name);
      n->SetActive(false);  // wired before its Awake
      auto* s = n->AddComponent<UiSlider>();
      s->message = std::string_view(name) == "Music" ? "SetMusicLvl" : "SetSfxLvl";
      // The range is in decibels, from -80 to 0, and it also limits stored values: -200 ends up as
      // -80 and 15 as 0.
      s->minValue = -80;
      s->maxValue = 0;
      s->target = root->Handle();
      (volume->*field).node = n->Handle();
      n->SetActive(true);
    }
    root->SetActive(true);
    Frames(1);
    return volume;
  }
  float Db(const char* group) {
    // Starts outside the range of the sliders, so a group that the mixer does not know returns 99
    // and fails the comparison.
    float db = 99;
    engine->System<AudioMixer>().GetFloat(group, db);
    return db;
  }
  VolumeSettings* volume = nullptr;
};

// A missing key means 0 dB, which is full level. The last row stores values beyond both ends and
// expects them limited to the range, in the mixer and on the music slider.
TEST_F(VolumeTest, StoredLevelsReachTheMixerGroupsInDecibels) {
  struct Case {
    float music, sfx;  // stored; NAN: absent
    float musicDb, sfxDb;
  } cases[] = {{NAN, NAN, 0, 0}, {-12, -30, -12, -30}, {-200, 15, -80, 0}};
  for (const Case& c : cases) {
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    if (!std::isnan(c.music)) Store().SetFloat("MusicVolume", c.music);
    if (!std::isnan(c.sfx)) Store().SetFloat("SFXVolume", c.sfx);
    Make();
    EXPECT_FLOAT_EQ(Db("Music"), c.musicDb) << c.music;
    EXPECT_FLOAT_EQ(Db("Sfx"), c.sfxDb) << c.sfx;
    EXPECT_FLOAT_EQ(volume->musicSlider->value, c.musicDb);
  }
}

TEST_F(VolumeTest, MovingASliderStoresAndAppliesAtOnce) {
  Make();
  // SetValue sends the slider's message to the component, which stores and applies the level
  // within this call. No frame is run before the checks.
  volume->sfxSlider->SetValue(-20);
  EXPECT_FLOAT_EQ(Store().GetFloat("SFXVolume"), -20);
  EXPECT_FLOAT_EQ(Db("Sfx"), -20);
  EXPECT_FLOAT_EQ(Db("Music"), 0) << "the other group keeps its level";
  volume->musicSlider->SetValue(-6.5f);
  EXPECT_FLOAT_EQ(Store().GetFloat("MusicVolume"), -6.5f);
  EXPECT_FLOAT_EQ(Db("Music"), -6.5f);
}

}  // namespace
}  // namespace sk::test
