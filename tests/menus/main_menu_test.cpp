/*
 * Builds the main menus and the chapter buttons on bare nodes, sends them their button messages by
 * name and reads back what is shown, stored or recorded. Calls into the game end in the fixture's
 * RecordingGame, so a test compares the last recorded call and no scene is loaded. Menus are
 * created inactive, wired and only then activated, because waking reads the fields. Tests that
 * need an empty store per case replace the whole engine; the fixture's game pointer belongs to the
 * old one and must not be used after that.
 */
#include "menus/button_settings.h"
#include "menus/level_manager_unlocked.h"
#include "menus/main_menu.h"
#include "menus/main_menu_old.h"
#include "menu_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"

namespace sk::test {
namespace {

// MakeMenu and Start are separate steps so that a test can change the nodes between them, as the
// music test does when it hides Particles before the menu wakes.
class MainMenuTest : public MenuTest {
 protected:
  // A menu whose references all point at plain nodes.
  MainMenu* MakeMenu() {
    SceneNode* root = Node("Menu");
    root->SetActive(false);  // fields first, then Awake
    menu = root->AddComponent<MainMenu>();
    // The list's type is spelled out because nested braces can't be deduced. Each node bears the
    // name of its entry, and the tests find it again by that name, so renaming one here breaks the
    // lookups below.
    for (auto [field, name] : std::initializer_list<std::pair<NodeHandle MainMenu::*, const char*>>{
             {&MainMenu::ResumeGameButton, "Resume"}, {&MainMenu::ResumeSurvivalButton, "ResumeSurvival"},
             {&MainMenu::ComingSoon, "ComingSoon"},
             {&MainMenu::areYouSure, "areYouSure"}, {&MainMenu::playCampaign, "playCampaign"},
             {&MainMenu::startANewGame, "startANewGame"}, {&MainMenu::startNewGame, "startNewGame"},
             {&MainMenu::Particles, "Particles"},
             {&MainMenu::PanelControls, "PanelControls"}, {&MainMenu::PanelVideo, "PanelVideo"},
             {&MainMenu::PanelGame, "PanelGame"}, {&MainMenu::PanelKeyBindings, "PanelKeyBindings"},
             {&MainMenu::PanelMovement, "PanelMovement"}, {&MainMenu::PanelCombat, "PanelCombat"},
             {&MainMenu::PanelGeneral, "PanelGeneral"}, {&MainMenu::lineControls, "lineControls"},
             {&MainMenu::lineVideo, "lineVideo"}, {&MainMenu::lineGame, "lineGame"},
             {&MainMenu::lineKeyBindings, "lineKeyBindings"}, {&MainMenu::lineMovement, "lineMovement"},
             {&MainMenu::lineCombat, "lineCombat"}, {&MainMenu::lineGeneral, "lineGeneral"}}) {
      SceneNode* n = Node(name);
      menu->*field = n->Handle();
    }
    SceneNode* music = Node("Music");
    // Only the node is set; Get() finds the AudioSource on it later, so the source may be added
    // afterwards.
    menu->Music.node = music->Handle();
    music->AddComponent<AudioSource>();
    return menu;
  }
  void Start() {
    menu->Node().SetActive(true);
    Frames(1);
  }
  bool Shown(const char* name) { return engine->FindNode(name)->ActiveSelf(); }
  // Owned by the engine through its node, so it is good only until that engine is replaced or
  // MakeMenu runs again.
  MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, StoryButtonsCallTheirFlows) {
  // The last field says whether the button leaves the "ResumeGameButtonCheck" mark; only the hard
  // game does.
  struct Case {
    const char* op;
    const char* call;
    bool resumeCheckStored;
  } cases[] = {
      {"StartResumeGame", "ResumeSinglePlayer", false},
      {"StartNewEasyGame", "StartNewGame Easy", false},
      {"StartNewNormalGame", "StartNewGame Normal", false},
      {"StartNewHardGame", "StartNewGame Hard", true},
  };
  MakeMenu();
  Start();
  for (const Case& c : cases) {
    // Clears what the previous button stored, so a mark found below was set by this one.
    Store().DeleteAll();
    Send(&menu->Node(), c.op);
    EXPECT_EQ(game->Last(), c.call) << c.op;
    EXPECT_EQ(Store().HasKey("ResumeGameButtonCheck"), c.resumeCheckStored) << c.op;
    if (c.resumeCheckStored) {
      EXPECT_EQ(Store().GetString("ResumeGameButtonCheck"), "Active");
    }
  }
}

// Each resume entry follows the slot its flow really loads: the story resume loads the
// SinglePlayer slot, the survival resume the Survival slot. The hard-game mark and a chapter
// save open nothing to resume.
TEST_F(MainMenuTest, ResumeEntriesFollowTheSlotsTheyLoad) {
  // A slot counts only when its value says so: a story save of 0 is present, yet expected to show
  // no resume entry, just like an absent one.
  struct Case {
    bool mark;
    int chapterSave, storySave, survivalSave;  // -1: absent
    bool story, survival;
  } cases[] = {
      {false, -1, -1, -1, false, false}, {true, 1, -1, -1, false, false}, {false, -1, 1, -1, true, false},
      {false, -1, 0, -1, false, false},  {false, -1, -1, 1, false, true}, {true, -1, 1, 1, true, true},
  };
  for (const Case& c : cases) {
    // Saves from the previous case must not linger, and the menu has to wake again with this
    // case's store already filled.
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    if (c.mark) Store().SetString("ResumeGameButtonCheck", "Active");
    if (c.chapterSave >= 0) Store().SetInt("ChapterOnlySaveExist", c.chapterSave);
    if (c.storySave >= 0) Store().SetInt("SinglePlayerSaveExist", c.storySave);
    if (c.survivalSave >= 0) Store().SetInt("SurvivalSaveExist", c.survivalSave);
    MakeMenu();
    Start();
    EXPECT_EQ(Shown("Resume"), c.story) << c.mark << c.chapterSave << c.storySave << c.survivalSave;
    EXPECT_EQ(Shown("ResumeSurvival"), c.survival) << c.mark << c.chapterSave << c.storySave << c.survivalSave;
  }
}

TEST_F(MainMenuTest, DialogsShowAndHideTheirPanels) {
  // What each operation does to (areYouSure, playCampaign, startANewGame, startNewGame):
  // '1' shown, '0' hidden, '-' left as it was. Each runs from all shown and from all hidden.
  struct Case {
    const char* op;
    const char* effect;
  } cases[] = {
      {"PlayCampaign", "01--"},   {"NewGame", "-01-"},        {"StartNewGame", "-001"},
      {"DisableNewGame", "--0-"}, {"DisablePlayCampaign", "-00-"}, {"AreYouSure", "100-"},
      {"No", "0-0-"},             {"StartNewGameNo", "-00-"}, {"StartNewGameYes", "--0-"},
      {"DisableAll", "000-"},
  };
  const char* panels[] = {"areYouSure", "playCampaign", "startANewGame", "startNewGame"};
  MakeMenu();
  Start();
  for (const Case& c : cases) {
    // Both starts are needed to prove a '-': from all shown alone, an operation that wrongly shows
    // a panel would go unnoticed. AreYouSure, "100-", must give shown, hidden, hidden, shown from
    // the first start, and shown, hidden, hidden, hidden from the second.
    for (bool startShown : {true, false}) {
      for (const char* p : panels) engine->FindNode(p)->SetActive(startShown);
      Send(&menu->Node(), c.op);
      for (int i = 0; i < 4; ++i) {
        bool want = c.effect[i] == '-' ? startShown : c.effect[i] == '1';
        EXPECT_EQ(Shown(panels[i]), want) << c.op << " from " << (startShown ? "shown" : "hidden") << ": " << panels[i];
      }
    }
  }
}

TEST_F(MainMenuTest, SettingsPanelsShowOnlyTheirOwnInTheirGroup) {
  // The panels form two independent groups. VideoPanel must leave only PanelVideo and lineVideo
  // shown among the first eight names, and must not touch the six of the other group.
  struct Case {
    const char* op;
    const char* panel;
    const char* line;
  } cases[] = {{"ControlsPanel", "PanelControls", "lineControls"}, {"VideoPanel", "PanelVideo", "lineVideo"},
               {"GamePanel", "PanelGame", "lineGame"}, {"KeyBindingsPanel", "PanelKeyBindings", "lineKeyBindings"},
               {"MovementPanel", "PanelMovement", "lineMovement"}, {"CombatPanel", "PanelCombat", "lineCombat"},
               {"GeneralPanel", "PanelGeneral", "lineGeneral"}};
  const char* groupA[] = {"PanelControls", "PanelVideo", "PanelGame", "PanelKeyBindings",
                          "lineControls", "lineVideo", "lineGame", "lineKeyBindings"};
  const char* groupB[] = {"PanelMovement", "PanelCombat", "PanelGeneral", "lineMovement", "lineCombat", "lineGeneral"};
  MakeMenu();
  Start();
  for (const Case& c : cases) {
    // Everything starts shown, so a hidden node was hidden by the operation, and a node of the
    // other group that is still shown was left alone.
    for (const char* n : groupA) engine->FindNode(n)->SetActive(true);
    for (const char* n : groupB) engine->FindNode(n)->SetActive(true);
    Send(&menu->Node(), c.op);
    bool inA = std::string_view(c.panel) == "PanelControls" || std::string_view(c.panel) == "PanelVideo" ||
               std::string_view(c.panel) == "PanelGame" || std::string_view(c.panel) == "PanelKeyBindings";
    // When the operation belongs to the other group, !inA makes every node here expected as shown.
    // The string_view makes == compare the characters; two plain const char* would compare
    // addresses.
    for (const char* n : groupA)
      EXPECT_EQ(Shown(n), !inA || n == std::string_view(c.panel) || n == std::string_view(c.line)) << c.op << " " << n;
    for (const char* n : groupB)
      EXPECT_EQ(Shown(n), inA || n == std::string_view(c.panel) || n == std::string_view(c.line)) << c.op << " " << n;
  }
}

TEST_F(MainMenuTest, MusicFadesInParticlesFollowAndComingSoonShowsForASecond) {
  MakeMenu();
  // Hidden before the menu wakes, so that their appearance can only come from the menu.
  engine->FindNode("Particles")->SetActive(false);
  engine->FindNode("ComingSoon")->SetActive(false);
  Start();
  AudioSource* music = menu->Music.Get();
  EXPECT_LT(music->volume, 0.2f);
  // Six frames in, the volume is on its way between 0.2 and 1, and the particles must still wait;
  // they are expected once the fade is complete.
  Seconds(0.1f);
  EXPECT_GT(music->volume, 0.2f);
  EXPECT_LT(music->volume, 1.0f);
  EXPECT_FALSE(Shown("Particles"));
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
  EXPECT_TRUE(Shown("Particles"));

  Send(&menu->Node(), "ComingSoonShow");
  EXPECT_TRUE(Shown("ComingSoon"));
  // 54 frames, just short of a second, and the notice is still up; the 12 frames after that take
  // it past the second, and it must be gone.
  Seconds(0.9f);
  EXPECT_TRUE(Shown("ComingSoon"));
  Seconds(0.2f);
  EXPECT_FALSE(Shown("ComingSoon"));
}

TEST_F(MainMenuTest, YesQuitsTheGame) {
  MakeMenu();
  Start();
  Send(&menu->Node(), "Yes");
  // Quitting only raises a request on the engine, so the test can go on and read it.
  EXPECT_TRUE(engine->QuitRequested());
}

class MainMenuOldTest : public MenuTest {
 protected:
  // Wires the menu while it is inactive, then wakes it. The overlay starts out active, so finding
  // it hidden afterwards proves that the menu hid it.
  MainMenuOld* Make() {
    SceneNode* n = Node("Menu");
    n->SetActive(false);
    old = n->AddComponent<MainMenuOld>();
    SceneNode* loading = Node("Loading");
    loading->AddComponent<UiImage>();
    old->Loading = loading->Handle();
    n->SetActive(true);
    Frames(1);
    return old;
  }
  MainMenuOld* old = nullptr;
};

TEST_F(MainMenuOldTest, ChaptersAndSurvivalGoThroughGame) {
  // Any state other than MainMenu will do; it makes the change on waking visible.
  game->SetGameState(E_GameState::Game);
  Make();
  EXPECT_EQ(game->GameState(), E_GameState::MainMenu);
  EXPECT_FALSE(engine->FindNode("Loading")->ActiveSelf());
  // The message argument must arrive unchanged, the index 0 included.
  for (int i : {0, 3, 6}) {
    Send(&old->Node(), "StartChapter", MessageArg(i));
    EXPECT_EQ(game->Last(), "StartChapterMode " + std::to_string(i));
  }
}

TEST_F(MainMenuOldTest, SurvivalFadesTheLoadingOverlayInBeforeStarting) {
  struct Case {
    const char* op;
    const char* call;
  } cases[] = {{"StartDojo", "StartSurvivalMode"}, {"StartResumeDojo", "ResumeSurvivalMode"}};
  for (const Case& c : cases) {
    // Leaves no call from the previous round, so the empty check below speaks for this one.
    game->calls.clear();
    Make();
    Send(&old->Node(), c.op);
    EXPECT_EQ(old->MenuState, MainMenuOld::E_MenuState::Busy);
    // The checks follow the sequence at 3, 9 and 27 frames after the button: the overlay is still
    // hidden, then shown with no call made yet, then fully opaque with the flow started. Starting
    // the flow before the fade ends would fail the middle one.
    Seconds(0.05f);
    EXPECT_FALSE(engine->FindNode("Loading")->ActiveSelf());
    Seconds(0.1f);
    UiImage* overlay = engine->FindNode("Loading")->GetComponent<UiImage>();
    EXPECT_TRUE(overlay->Node().ActiveSelf());
    EXPECT_TRUE(game->calls.empty()) << c.op;
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(overlay->alpha, 1.0f);
    EXPECT_EQ(game->Last(), c.call);
    // The next round creates nodes with the same names, and FindNode could return the old ones.
    // The frame afterwards lets the removal take effect.
    engine->Destroy(&old->Node());
    engine->Destroy(engine->FindNode("Loading"));
    Frames(1);
  }
}

class ChapterLockTest : public MenuTest {};

TEST_F(ChapterLockTest, ButtonsNeedTheReleasedLevel) {
  // A chapter is locked when it needs more than the stored level: 3 opens chapter 3 but not 4. An
  // absent key counts as level 1, so chapter 1 is open and 2 is not.
  struct Case {
    int stored;  // "Level", -1 absent
    int needs;
    bool locked;
  } cases[] = {{-1, 1, false}, {-1, 2, true}, {3, 3, false}, {3, 4, true}, {7, 7, false}, {0, 2, true}};
  for (const Case& c : cases) {
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    // The released level is static and survives the new engine; without this the case after {7, 7}
    // would begin at 7.
    ButtonSettings::SetReleasedLevel(1);
    if (c.stored >= 0) Store().SetInt("Level", c.stored);
    SceneNode* root = Node("Chapters");
    // Keeps the settings and the chapter button asleep until the level and the lock image are set;
    // activating the root wakes both.
    root->SetActive(false);
    root->AddComponent<ButtonSettings>()->releasedLevel = 1;
    SceneNode* buttonNode = engine->CreateNode("Chapter", root);
    auto* button = buttonNode->AddComponent<UiButton>();
    auto* chapter = buttonNode->AddComponent<LevelManagerUnlocked>();
    SceneNode* lock = engine->CreateNode("Lock", root);
    lock->SetActive(!c.locked);  // starts opposite to what is expected
    chapter->Level = c.needs;
    chapter->LockedImage = lock->Handle();
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(chapter->IsLocked(), c.locked) << c.stored << " " << c.needs;
    EXPECT_EQ(button->interactable, !c.locked);
    EXPECT_EQ(lock->ActiveSelf(), c.locked);
  }
  // Leaves the static value as the other tests in this process expect to find it.
  ButtonSettings::SetReleasedLevel(1);
}

// The outcome is the larger of the stored level and the scene's own: 2 and 5 give 5, 5 and 3 stay
// at 5, and with nothing stored the scene's 4 is taken. Both the static value and the store must
// agree on it.
TEST_F(ChapterLockTest, ALevelRaisesTheReleasedLevelButNeverLowersIt) {
  struct Case {
    int stored;
    int level;
    int after;
  } cases[] = {{-1, 4, 4}, {2, 5, 5}, {5, 3, 5}, {5, 5, 5}};
  for (const Case& c : cases) {
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    ButtonSettings::SetReleasedLevel(1);
    if (c.stored >= 0) Store().SetInt("Level", c.stored);
    // The field is set after the component joins an active node, so the check relies on the level
    // being read in the frame that follows and not while the component is added.
    Node("Level")->AddComponent<ButtonSettings>()->releasedLevel = c.level;
    Frames(1);
    EXPECT_EQ(ButtonSettings::ReleasedLevel(), c.after);
    EXPECT_EQ(Store().GetInt("Level"), c.after) << c.stored << " " << c.level;
  }
  ButtonSettings::SetReleasedLevel(1);
}

}  // namespace
}  // namespace sk::test
