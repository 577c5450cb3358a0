/*
 * Tells the component registry which menu types exist, under which names, and which of their
 * members can be filled by name. RegisterMenuComponents is the entry point: it installs the shop
 * and HUD words, then runs the four group functions unless an earlier call already did. Each field
 * pairs a string with a member pointer, and the two must be kept in step by hand. Enums are
 * registered ahead of the types whose fields use them.
 */
#include "menus/menu_registration.h"

#include "menus/button_settings.h"
#include "player/on_screen_controls.h"
#include "menus/check_options.h"
#include "menus/comix_level.h"
#include "menus/earn_coins.h"
#include "menus/frame_rate.h"
#include "menus/hud_words.h"
#include "menus/key_binding_slot.h"
#include "menus/key_bindings_menu.h"
#include "menus/language_select.h"
#include "menus/language_select_main_menu.h"
#include "menus/level_manager_unlocked.h"
#include "menus/load_button.h"
#include "menus/load_next_level_continue.h"
#include "menus/loading.h"
#include "menus/localized_text.h"
#include "menus/main_menu.h"
#include "menus/main_menu_old.h"
#include "menus/menu_command.h"
#include "menus/options_menu.h"
#include "menus/pause_menu_settings.h"
#include "menus/paused.h"
#include "menus/proverb_script.h"
#include "menus/shop_words.h"
#include "menus/translations.h"
#include "menus/translations_chapters.h"
#include "menus/translations_comics.h"
#include "menus/translations_coming_soon.h"
#include "menus/translations_dojo.h"
#include "menus/translations_in_game.h"
#include "menus/translations_score.h"
#include "menus/translations_support.h"
#include "menus/translations_tutorial.h"
#include "menus/translations_watch.h"
#include "menus/ui_touch_input.h"
#include "menus/volume_settings.h"
#include "platform/component_registry.h"

namespace sk {
namespace {

// Registers the menu screens and their buttons. The name "MainMenu" is also what
// RegisterMenuComponents looks up to see whether the work is done, so it must be changed in both
// places or in neither.
void RegisterMainMenu(ComponentRegistry& r) {
  // The strings are independent of the member names, so a member can be renamed in code while data
  // that uses the string keeps working. Mind startANewGame and startNewGame, which differ by one
  // letter and are separate nodes.
  r.Register<MainMenu>("MainMenu")
      .Field("ResumeGameButton", &MainMenu::ResumeGameButton)
      .Field("ResumeSurvivalButton", &MainMenu::ResumeSurvivalButton)
      .Field("CameraAnimator", &MainMenu::CameraAnimator)
      .Field("ComingSoon", &MainMenu::ComingSoon)
      .Field("PanelControls", &MainMenu::PanelControls)
      .Field("PanelVideo", &MainMenu::PanelVideo)
      .Field("PanelGame", &MainMenu::PanelGame)
      .Field("PanelKeyBindings", &MainMenu::PanelKeyBindings)
      .Field("PanelMovement", &MainMenu::PanelMovement)
      .Field("PanelCombat", &MainMenu::PanelCombat)
      .Field("PanelGeneral", &MainMenu::PanelGeneral)
      .Field("lineControls", &MainMenu::lineControls)
      .Field("lineVideo", &MainMenu::lineVideo)
      .Field("lineGame", &MainMenu::lineGame)
      .Field("lineKeyBindings", &MainMenu::lineKeyBindings)
      .Field("lineMovement", &MainMenu::lineMovement)
      .Field("lineCombat", &MainMenu::lineCombat)
      .Field("lineGeneral", &MainMenu::lineGeneral)
      .Field("hoverSound", &MainMenu::hoverSound)
      .Field("sfxhoversound", &MainMenu::sfxhoversound)
      .Field("clickSound", &MainMenu::clickSound)
      .Field("areYouSure", &MainMenu::areYouSure)
      .Field("startANewGame", &MainMenu::startANewGame)
      .Field("startNewGame", &MainMenu::startNewGame)
      .Field("playCampaign", &MainMenu::playCampaign)
      .Field("continueBtn", &MainMenu::continueBtn)
      .Field("newGameBtn", &MainMenu::newGameBtn)
      .Field("loadGameBtn", &MainMenu::loadGameBtn)
      .Field("easyBtn", &MainMenu::easyBtn)
      .Field("normalBtn", &MainMenu::normalBtn)
      .Field("hardBtn", &MainMenu::hardBtn)
      .Field("Particles", &MainMenu::Particles)
      .Field("particleTime", &MainMenu::particleTime)
      .Field("Music", &MainMenu::Music);
  // The list carries names without values, so its order has to follow the enum: Busy is 0 and
  // MainMenu is 1.
  r.RegisterEnum<MainMenuOld::E_MenuState>({"Busy", "MainMenu"});
  // Chapter may list fewer buttons than kChapterCount, because StartChaptersSubMenu also bounds
  // its loop by the size of the list.
  r.Register<MainMenuOld>("MainMenuOld")
      .Field("Chapters", &MainMenuOld::Chapters)
      .Field("ChaptersLocked", &MainMenuOld::ChaptersLocked)
      .Field("Loading", &MainMenuOld::Loading)
      .Field("Chapter", &MainMenuOld::Chapter)
      .Field("ChapterID", &MainMenuOld::ChapterID)
      .Field("MenuState", &MainMenuOld::MenuState);
  // The locked state is not a field: Start derives it from Level, so data states only the
  // requirement. LevelString is overwritten by each LevelSelect that goes through.
  r.Register<LevelManagerUnlocked>("LevelManagerUnlocked")
      .Field("Level", &LevelManagerUnlocked::Level)
      .Field("LockedImage", &LevelManagerUnlocked::LockedImage)
      .Field("LevelString", &LevelManagerUnlocked::LevelString);
  r.Register<ButtonSettings>("ButtonSettings").Field("releasedLevel", &ButtonSettings::releasedLevel);
  // hasIntArgument is separate from intArgument so that 0 can be sent as a real argument. When it
  // is false the string is tried, and an empty string means that the message goes out without an
  // argument.
  r.Register<MenuCommand>("MenuCommand")
      .Field("message", &MenuCommand::message)
      .Field("target", &MenuCommand::target)
      .Field("hasIntArgument", &MenuCommand::hasIntArgument)
      .Field("intArgument", &MenuCommand::intArgument)
      .Field("stringArgument", &MenuCommand::stringArgument)
      .Field("show", &MenuCommand::show)
      .Field("hide", &MenuCommand::hide);
  r.Register<UiTouchInput>("UiTouchInput");
}

// Registers the options, key binding, sound and pause components.
void RegisterSettings(ComponentRegistry& r) {
  // The difficulty, shadow and texture settings have one text field per choice and a matching LINE
  // field for each, so a new choice there needs both. The settings from fullscreentext to
  // cameraeffectstext have a single text field each.
  r.Register<OptionsMenu>("OptionsMenu")
      .Field("difficultynormaltext", &OptionsMenu::difficultynormaltext)
      .Field("difficultyhardcoretext", &OptionsMenu::difficultyhardcoretext)
      .Field("difficultynormaltextLINE", &OptionsMenu::difficultynormaltextLINE)
      .Field("difficultyhardcoretextLINE", &OptionsMenu::difficultyhardcoretextLINE)
      .Field("fullscreentext", &OptionsMenu::fullscreentext)
      .Field("showhudtext", &OptionsMenu::showhudtext)
      .Field("tooltipstext", &OptionsMenu::tooltipstext)
      .Field("vsynctext", &OptionsMenu::vsynctext)
      .Field("invertmousetext", &OptionsMenu::invertmousetext)
      .Field("motionblurtext", &OptionsMenu::motionblurtext)
      .Field("ambientocclusiontext", &OptionsMenu::ambientocclusiontext)
      .Field("cameraeffectstext", &OptionsMenu::cameraeffectstext)
      .Field("shadowofftext", &OptionsMenu::shadowofftext)
      .Field("shadowlowtext", &OptionsMenu::shadowlowtext)
      .Field("shadowhightext", &OptionsMenu::shadowhightext)
      .Field("shadowofftextLINE", &OptionsMenu::shadowofftextLINE)
      .Field("shadowlowtextLINE", &OptionsMenu::shadowlowtextLINE)
      .Field("shadowhightextLINE", &OptionsMenu::shadowhightextLINE)
      .Field("texturelowtext", &OptionsMenu::texturelowtext)
      .Field("texturemedtext", &OptionsMenu::texturemedtext)
      .Field("texturehightext", &OptionsMenu::texturehightext)
      .Field("texturelowtextLINE", &OptionsMenu::texturelowtextLINE)
      .Field("texturemedtextLINE", &OptionsMenu::texturemedtextLINE)
      .Field("texturehightextLINE", &OptionsMenu::texturehightextLINE)
      .Field("sensitivityXSlider", &OptionsMenu::sensitivityXSlider)
      .Field("sensitivityYSlider", &OptionsMenu::sensitivityYSlider)
      .Field("mouseSmoothSlider", &OptionsMenu::mouseSmoothSlider)
      .Field("deleteConfirm", &OptionsMenu::deleteConfirm);
  // Has no fields of its own here; each KeyBindingSlot points to it through its menu field.
  r.Register<KeyBindingsMenu>("KeyBindingsMenu");
  // Required and Kind qualify the field just before them, here menu, which has to be set and refer
  // to a KeyBindingsMenu. Inserting another field between them would move the conditions to that
  // one.
  r.Register<KeyBindingSlot>("KeyBindingSlot")
      .Field("action", &KeyBindingSlot::action)
      .Field("pad", &KeyBindingSlot::pad)
      .Field("menu", &KeyBindingSlot::menu)
      .Required()
      .Kind<KeyBindingsMenu>();
  r.Register<CheckOptions>("CheckOptions");
  r.Register<FrameRate>("FrameRate")
      .Field("fpsModeToggle", &FrameRate::fpsModeToggle)
      .Field("fpsCounterToggle", &FrameRate::fpsCounterToggle)
      .Field("counterCanvas", &FrameRate::counterCanvas)
      .Field("counterLabel", &FrameRate::counterLabel);
  r.Register<VolumeSettings>("VolumeSettings")
      .Field("musicSlider", &VolumeSettings::musicSlider)
      .Field("sfxSlider", &VolumeSettings::sfxSlider);
  // The four field names also occur in MainMenu; they are registered per type, so the two sets
  // stay apart.
  r.Register<PauseMenuSettings>("PauseMenuSettings")
      .Field("PanelGame", &PauseMenuSettings::PanelGame)
      .Field("PanelVideo", &PauseMenuSettings::PanelVideo)
      .Field("lineGame", &PauseMenuSettings::lineGame)
      .Field("lineVideo", &PauseMenuSettings::lineVideo);
  // Only the two panels and mobileInput are marked as required. mobileInput must also refer to an
  // OnScreenControls, which is why a header from the player directory is included here.
  r.Register<paused>("paused")
      .Field("newTimeScale", &paused::newTimeScale)
      .Field("pauseMenuUI", &paused::pauseMenuUI).Required()
      .Field("settingsMenuUI", &paused::settingsMenuUI).Required()
      .Field("mobileInput", &paused::mobileInput).Required().Kind<OnScreenControls>()
      .Field("hud", &paused::hud)
      .Field("timer", &paused::timer)
      .Field("hoverSound", &paused::hoverSound)
      .Field("sfxhoversound", &paused::sfxhoversound)
      .Field("clickSound", &paused::clickSound);
}

// Registers the components that lead from one scene to the next. The static members of Loading are
// left out, since they belong to the class and carry the target from the caller into the loading
// scene, not to one placed instance.
void RegisterSceneChain(ComponentRegistry& r) {
  // The order follows the enumerators, Single then Additive. Additive is accepted as a value, but
  // LoadRoutine logs it and goes on in single mode.
  r.RegisterEnum<Loading::E_LoadSceneMode>({"Single", "Additive"});
  // Listed from the smallest share of a frame to the largest: SliceFor gives 0.001, 0.002, 0.004
  // and 0.008 seconds in this order.
  r.RegisterEnum<Loading::E_ThreadPriority>({"Low", "BelowNormal", "Normal", "High"});
  // An instance starts with the initializers from the class, such as 0.25 seconds for fadeDuration
  // and High for loadThreadPriority, before a field is filled.
  r.Register<Loading>("Loading")
      .Field("loadingIcon", &Loading::loadingIcon)
      .Field("loadingText", &Loading::loadingText)
      .Field("progressBar", &Loading::progressBar)
      .Field("fadeOverlay", &Loading::fadeOverlay)
      .Field("waitOnLoadEnd", &Loading::waitOnLoadEnd)
      .Field("fadeDuration", &Loading::fadeDuration)
      .Field("loadSceneMode", &Loading::loadSceneMode)
      .Field("loadThreadPriority", &Loading::loadThreadPriority)
      .Field("audioListener", &Loading::audioListener);
  // Nothing to fill in: the scene index arrives as the message's integer argument.
  r.Register<LoadButton>("LoadButton");
  r.Register<ComixLevel>("ComixLevel")
      .Field("NextLevel", &ComixLevel::NextLevel)
      .Field("StartGameButton", &ComixLevel::StartGameButton)
      .Field("Timer", &ComixLevel::Timer)
      .Field("Music", &ComixLevel::Music);
  // No fields either, as the delay is a constant and the next level comes from Game.
  r.Register<loadNextLevel>("loadNextLevel");
  r.Register<ProverbScript>("ProverbScript").Field("ProverbList", &ProverbScript::ProverbList);
}

// Registers the language choice and the components that show texts in the chosen language.
void RegisterLocalization(ComponentRegistry& r) {
  r.Register<LanguageSelect>("LanguageSelect").Field("NextScene", &LanguageSelect::NextScene);
  r.Register<LanguageSelectMainMenu>("LanguageSelectMainMenu");
  // From here to EarnCoins each type registers itself through a static function that takes just
  // the name, so r is not passed along.
  Translations::Register("Translations");
  TranslationsChapters::Register("TranslationsChapters");
  TranslationsComics::Register("TranslationsComics");
  TranslationsComingSoon::Register("TranslationsComingSoon");
  TranslationsDojo::Register("TranslationsDojo");
  TranslationsInGame::Register("TranslationsInGame");
  TranslationsScore::Register("TranslationsScore");
  TranslationsSupport::Register("TranslationsSupport");
  TranslationsTutorial::Register("TranslationsTutorial");
  TranslationsWatch::Register("TranslationsWatch");
  EarnCoins::Register("EarnCoins");
  // Both texts should be filled: Update does not fall back from one to the other, so an empty one
  // blanks the caption in that language.
  r.Register<LocalizedText>("LocalizedText").Field("turkish", &LocalizedText::turkish).Field("english", &LocalizedText::english);
}

}  // namespace

void RegisterMenuComponents() {
  // The two word installs come before the check below, so they run again on each call, even when
  // the types are already registered.
  InstallShopWords();
  InstallHudWords();
  ComponentRegistry& r = ComponentRegistry::Get();
  // "MainMenu" stands for the whole set. It is the first type registered below, so finding it
  // means that an earlier call got past this point, and a repeated call registers nothing twice.
  if (r.Find("MainMenu")) return;
  RegisterMainMenu(r);
  RegisterSettings(r);
  RegisterSceneChain(r);
  RegisterLocalization(r);
}

}  // namespace sk
