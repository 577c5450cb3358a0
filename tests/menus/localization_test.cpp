/*
 * Checks the Turkish and English texts of the menus and the HUD. Template helpers build a screen
 * from a component's own Rows() table, so one routine covers every table type passed to it. The
 * other tests put a value under "Language" in the store, run frames and read the labels, or send a
 * button's message and read the store back. The stored value for Turkish is "Turkçe", with a plain
 * u; the correctly spelled "Türkçe" counts as unknown, so the two must not be swapped in these
 * tests.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "hud/hud_words.h"
#include "menus/earn_coins.h"
#include "menus/hud_words.h"
#include "menus/language.h"
#include "menus/language_select.h"
#include "menus/language_select_main_menu.h"
#include "menus/localized_text.h"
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
#include "menu_fixture.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_label.h"
#include "platform/scene_manager.h"

namespace sk::test {
namespace {

// Builds a screen: one label per row of T's table, wired into a T on the root.
template <class T>
T* MakeScreen(Engine& engine, std::vector<UiLabel*>& labels) {
  SceneNode* root = engine.CreateNode("Screen");
  T* t = root->AddComponent<T>();
  // Labels are collected in row order, so labels[i] belongs to Rows()[i]; CheckTable relies on
  // that pairing.
  for (const auto& row : T::Rows()) {
    SceneNode* n = engine.CreateNode(row.label, root);
    UiLabel* l = n->AddComponent<UiLabel>();
    // A text found in no table, so a label that was never written can be told from a translated
    // one.
    l->text = "authored";
    // The row holds a pointer to a member of T, which lets the loop fill each handle field without
    // naming it.
    t->*row.field = n->Handle();
    labels.push_back(l);
  }
  return t;
}

// Checks the table by itself first, then what Apply writes from it. The expected count is fixed by
// the caller, so adding or removing a row means changing the number there too.
template <class T>
void CheckTable(const char* type, size_t expectedCount) {
  SCOPED_TRACE(type);
  auto rows = T::Rows();
  EXPECT_EQ(rows.size(), expectedCount);
  std::set<std::string> labels;
  const TypeDesc* desc = ComponentRegistry::Get().Find(type);
  // A failed ASSERT returns from this function only; the caller still goes on to the next table.
  ASSERT_NE(desc, nullptr);
  for (const auto& row : rows) {
    // insert reports false for a label already in the set. Labels double as scene field names, so
    // two rows with one name would compete for a single field.
    EXPECT_TRUE(labels.insert(row.label).second) << "label twice: " << row.label;
    EXPECT_STRNE(row.turkish, "") << row.label;
    EXPECT_STRNE(row.english, "") << row.label;
    EXPECT_NE(desc->FindField(row.label), nullptr) << "no scene field for " << row.label;
  }
  // Every label gets its own text in each language.
  Engine engine;
  engine.SetStore(std::make_unique<MemoryKeyValueStore>());
  std::vector<UiLabel*> widgets;
  T* screen = MakeScreen<T>(engine, widgets);
  // Apply is called directly and no frame runs, so the stored language plays no part here.
  screen->Apply(E_Language::Turkish);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(widgets[i]->text, rows[i].turkish);
  // English goes over the same widgets, which also proves that a second call replaces the first
  // one's text.
  screen->Apply(E_Language::English);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(widgets[i]->text, rows[i].english);
}

class LocalizationTest : public MenuTest {};

TEST_F(LocalizationTest, EveryScreenHasEveryLabelInBothLanguages) {
  CheckTable<Translations>("Translations", 28);
  CheckTable<TranslationsChapters>("TranslationsChapters", 7);
  CheckTable<TranslationsComics>("TranslationsComics", 31);
  CheckTable<TranslationsComingSoon>("TranslationsComingSoon", 3);
  CheckTable<TranslationsDojo>("TranslationsDojo", 4);
  CheckTable<TranslationsInGame>("TranslationsInGame", 15);
  CheckTable<TranslationsScore>("TranslationsScore", 11);
  CheckTable<TranslationsSupport>("TranslationsSupport", 3);
  CheckTable<TranslationsTutorial>("TranslationsTutorial", 7);
  CheckTable<TranslationsWatch>("TranslationsWatch", 1);
  CheckTable<EarnCoins>("EarnCoins", 8);
}

TEST_F(LocalizationTest, SomeTextsAsTheGameShowsThem) {
  struct Case {
    const char* label;
    const char* turkish;
    const char* english;
  } cases[] = {{"story", "HİKAYE MODU", "STORY MODE"},
               {"arena", "ARENA MODU", "SURVIVAL MODE"},
               {"langtur", "Türkçe", "Türkçe"},
               {"exittext", "Çıkıs ?", "Exit Game?"}};
  for (const Case& c : cases) {
    // Without this flag a renamed label would match no row, and its texts would go unchecked
    // without a failure.
    bool found = false;
    for (const auto& row : Translations::Rows())
      if (std::string_view(row.label) == c.label) {
        found = true;
        EXPECT_STREQ(row.turkish, c.turkish);
        EXPECT_STREQ(row.english, c.english);
      }
    EXPECT_TRUE(found) << c.label;
  }
  EXPECT_STREQ(TranslationsSupport::Rows()[1].english, "By Clicking On Ads ") << "the trailing blank is part of it";
  // Fixed positions pin the order of the rows as well as their texts; index 10 of the score table
  // is the last of its 11 rows.
  EXPECT_STREQ(TranslationsComics::Rows()[23].label, "proverb112");
  EXPECT_STREQ(TranslationsComics::Rows()[23].turkish, "- Türk Atasözü");
  EXPECT_STREQ(TranslationsScore::Rows()[10].label, "watchagainbutton");
  EXPECT_STREQ(TranslationsScore::Rows()[10].turkish, "Tekrar İzle");
  EXPECT_STREQ(TranslationsScore::Rows()[10].english, "Watch again");
}

TEST_F(LocalizationTest, StoredLanguagePicksTheTextEveryFrame) {
  std::vector<UiLabel*> labels;
  MakeScreen<TranslationsDojo>(*engine, labels);
  // The steps share one screen and run in order, so each starts from the text the last one left.
  // "Türkçe" and "english" therefore still show "authored", while "Deutsch" shows the English text
  // of the step before it.
  struct Step {
    const char* stored;  // nullptr: key absent
    const char* start;   // expected text of the first label after a frame
  } steps[] = {{nullptr, "authored"},       {"Türkçe", "authored"}, {"english", "authored"},
               {"Turkçe", "Başlıyor!"},     {"English", "Dojo Starting!"},
               {"Deutsch", "Dojo Starting!"},  // an unknown value changes nothing
               {"Turkçe", "Başlıyor!"}};
  for (const Step& s : steps) {
    if (s.stored) Store().SetString("Language", s.stored);
    else Store().DeleteKey("Language");
    Frames(1);
    EXPECT_EQ(labels[0]->text, s.start) << (s.stored ? s.stored : "(none)");
  }
}

TEST_F(LocalizationTest, TranslationWritesButtonsAndExtraCaptionsToo) {
  SceneNode* root = Node("Menu");
  auto* tr = root->AddComponent<Translations>();
  SceneNode* b = Node("Exit");
  auto* button = b->AddComponent<UiButton>();
  button->text = "EXIT";
  // Only this handle is set. The others stay empty, so the frame below also covers a menu that is
  // wired in part, and a target that is a button rather than a label.
  tr->exit = b->Handle();
  SceneNode* extra = Node("Easy");
  auto* label = extra->AddComponent<UiLabel>();
  label->text = "Easy";
  // This component carries its own two texts, for a caption that has no row in the table.
  auto* lt = extra->AddComponent<LocalizedText>();
  lt->turkish = "Kolay";
  lt->english = "Easy";
  Store().SetString("Language", "Turkçe");
  Frames(1);
  EXPECT_EQ(button->text, "ÇIKIS");
  EXPECT_EQ(label->text, "Kolay");
}

TEST_F(LocalizationTest, LanguageQuestionOnlyOnTheFirstStart) {
  // A scratch content tree: Start and MainMenu only.
  auto dir = std::filesystem::temp_directory_path() / ("sk-lang-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes" / "build.json") << R"({"scenes": ["Start", "MainMenu"]})";
  std::ofstream(dir / "scenes" / "Start.json")
      << R"({"nodes": [{"name": "Language", "components": [{"type": "LanguageSelect"}]}]})";
  std::ofstream(dir / "scenes" / "MainMenu.json") << R"({"nodes": [{"name": "Menu"}]})";
  EngineConfig config;
  config.contentDir = dir.string();
  // The cast gives the list a single element type; a bare nullptr beside string literals would not
  // compile. Any stored value skips the question, even "Klingon", because what counts is that the
  // key exists.
  for (const char* stored : {static_cast<const char*>(nullptr), "English", "Turkçe", "Klingon"}) {
    Engine e(config);
    e.SetStore(std::make_unique<MemoryKeyValueStore>());
    if (stored) e.Store()->SetString("Language", stored);
    ASSERT_TRUE(e.Scenes().LoadSceneNow("Start"));
    // Several frames leave room for the component to start and for the scene switch it asks for.
    for (int i = 0; i < 3; ++i) e.Tick(1.0f / 60);
    EXPECT_EQ(e.Scenes().ActiveSceneName(), stored ? "MainMenu" : "Start") << (stored ? stored : "(none)");
    if (stored) continue;
    // The buttons store the exact values and move on.
    e.FindNode("Language")->SendMessage(Intern("TurkceButton"));
    EXPECT_EQ(e.Store()->GetString("Language"), "Turkçe");
    for (int i = 0; i < 2; ++i) e.Tick(1.0f / 60);
    EXPECT_EQ(e.Scenes().ActiveSceneName(), "MainMenu");
  }
  // Each engine is local to its round of the loop, so none is left using these files.
  std::filesystem::remove_all(dir);
}

TEST_F(LocalizationTest, MainMenuButtonsOnlyStoreTheChoice) {
  SceneNode* n = Node("Menu");
  n->AddComponent<LanguageSelectMainMenu>();
  struct Case {
    const char* op;
    const char* stored;
  } cases[] = {{"EnglishButton", "English"}, {"TurkceButton", "Turkçe"}};
  for (const Case& c : cases) {
    Send(n, c.op);
    EXPECT_EQ(Store().GetString("Language"), c.stored);
    // No frame runs after the button, so the new language has to be readable from the store at
    // once.
    EXPECT_EQ(CurrentLanguage(), std::string_view(c.stored) == "English" ? E_Language::English : E_Language::Turkish);
  }
  // Unlike the first-start screen, whose buttons move on to MainMenu, these must leave the scene
  // alone.
  EXPECT_EQ(engine->Scenes().LoadCount(), 0);
}

// The HUD's words in the stored language: the dojo's and the in-game tables' texts as they are,
// the game's own in capitals, the combos' names a word a line; English before any choice.
TEST_F(LocalizationTest, TheHudSpeaksTheStoredLanguage) {
  // Makes HudWord answer from the translated tables; the null source at the end undoes it, so
  // later tests in this process don't inherit it.
  InstallHudWords();
  struct Case {
    E_HudWord word;
    const char* turkish;
    const char* english;
  } cases[] = {{E_HudWord::Fallen, "YENİLDİN", "YOU HAVE FALLEN"},
               {E_HudWord::DojoStart, "Başlıyor!", "Dojo Starting!"},
               {E_HudWord::AreaClear, "Ortalık Temiz!", "Clear Enemies!"},
               {E_HudWord::Hit, "VURUŞ", "HIT"},
               {E_HudWord::Hits, "VURUŞ", "HITS"},
               {E_HudWord::Saving, "Kaydediliyor...", "Saving..."},
               {E_HudWord::Stick, "çubuk", "stick"},
               {E_HudWord::Combo1, "YÜKSELEN\nKILIÇ", "RISING\nBLADE"},
               {E_HudWord::Combo4, "ŞİMŞEK\nADIMI", "THUNDER\nSTEP"},
               {E_HudWord::Combo6, "EJDER\nDÜŞÜŞÜ", "DRAGON\nFALL"}};
  // "Deutsch" is expected to give English here, whereas a menu label keeps whatever text it had.
  for (const char* stored : {"Turkçe", "English", "Deutsch"}) {
    Store().SetString("Language", stored);
    for (const Case& c : cases)
      EXPECT_EQ(HudWord(c.word), std::string_view(stored) == "Turkçe" ? c.turkish : c.english)
          << stored << " " << static_cast<int>(c.word);
  }
  EXPECT_EQ(HudWord(ComboWord(7)), HudWord(E_HudWord::Combo1)) << "an unknown combo is the first";
  SetHudWordSource(nullptr);
}

TEST_F(LocalizationTest, CapitalsTheTurkishWay) {
  // The language decides the letter i: Turkish turns i into İ and ı into I, so "iris" gives "IRIS"
  // only with the flag off. The signs guard the Latin-1 range, where ÷ lies 0x20 above × just as
  // small letters lie above their capitals; a blanket shift would turn one into the other. Empty
  // text stays empty.
  struct Case {
    const char* text;
    bool turkish;
    const char* capitals;
  } cases[] = {{"Kılıç", true, "KILIÇ"},        {"ışık iğne", true, "IŞIK İĞNE"}, {"çöğüş", true, "ÇÖĞÜŞ"},
               {"Rising blade", false, "RISING BLADE"}, {"iris", false, "IRIS"},  {"façade à", false, "FAÇADE À"},
               {"5 × 3 ÷ 1…", true, "5 × 3 ÷ 1…"},  {"", true, ""}};
  for (const Case& c : cases) EXPECT_EQ(Capitals(c.text, c.turkish), c.capitals) << c.text;
}

}  // namespace
}  // namespace sk::test
