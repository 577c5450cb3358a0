/*
 * Runs the score screen from entry to exit. Start adjusts the score for difficulty, has Layout
 * build the quads and starts the fade; Layout calls BuildTable, which turns the game's statistics
 * into digits. LateUpdate carries the fade forward frame by frame and calls Layout again when the
 * screen size changes, so state that must outlast a rebuild is kept in members such as
 * currentAlpha and loadingShown_. Leaving by either button goes through a routine that fades out,
 * waits and hands over, with leaving_ barring a second exit.
 */
#include "shop/score_manager.h"

#include <climits>
#include <cstdlib>

#include "hud/gui_elements.h"
#include "hud_layout/hud_screen.h"
#include "hud/sprite_ui.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_field.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"
#include "shop/gui_score_table.h"
#include "shop/shop_quads.h"
#include "world/game.h"
#include "world/level_replay.h"

namespace sk {
namespace {
constexpr const char* kAtlas = "Gui/ScoreScreen";  // painted by tools/scoregen
// The doubled last letter is part of the message text, so senders must spell it the same way for
// HandleMessage to match it.
const MessageId kLoadNextLevell = Intern("LoadNextLevell");
const MessageId kWatchAgain = Intern("WatchAgain");

void EnsureAtlasMaterial() {
  MaterialTable& table = RenderWorld::Of().Materials();
  if (table.Find(kAtlas)) return;
  MaterialDef def;
  def.name = kAtlas;
  def.mainTexture = kAtlas;
  def.blend = E_BlendMode::Alpha;
  def.lit = false;
  table.Define(def);
}

// `count` digits of a column's size in row `row`, digit 0 at the column's left edge and each
// further digit one width to its left; glyph 0 of the strip at `cell`.
void AddColumnDigits(SpriteUI& ui, GuiNumbers& numbers, const GuiScoreTable::Column& column, int row, int count,
                     const GuiScoreTable::Cell& cell, float depth) {
  const int left = GuiScoreTable::Left(column), w = GuiScoreTable::DigitWidth(column);
  // The screen part is left at zero because the rectangle serves just to turn the atlas cell into
  // texture coordinates.
  const GuiRect r{0, 0, 0, 0, cell.left, cell.lower, cell.width, cell.height};
  // BuildTable runs again after a resize, when RemoveAllElements has taken the old quads, so their
  // pointers must go before new ones are added.
  numbers.Sprites.clear();
  numbers.UvLeft = r.UvLeft();
  numbers.UvTop = r.UvTop();
  numbers.UvWidth = r.UvWidth();
  numbers.UvHeight = r.UvHeight();
  const float fw = static_cast<float>(w), fh = static_cast<float>(GuiScoreTable::DigitHeight(column));
  const float bottom = static_cast<float>(GuiScoreTable::Bottom(column, row));
  for (int k = 0; k < count; ++k)
    numbers.Sprites.push_back(ui.AddElement({static_cast<float>(left - k * w), bottom}, fw, fh, depth, cell.left,
                                            cell.lower, cell.width, cell.height));
}

// The minus sign of a points row: the atlas cell after glyph 9, anchored at the column's left.
void AddMinus(SpriteUI& ui, GuiNumbers& numbers, const GuiScoreTable::Column& column, int row, float depth) {
  const GuiScoreTable::Cell& cell = GuiScoreTable::GuiScoreNumbers;
  // The resting place is kept because ShowNumbers moves the sign to suit the number of digits
  // shown and measures from here each time.
  numbers.MinusLeftScreen = GuiScoreTable::Left(column);
  numbers.MinusBottomScreen = GuiScoreTable::Bottom(column, row);
  numbers.Minus = ui.AddElement({static_cast<float>(numbers.MinusLeftScreen), static_cast<float>(numbers.MinusBottomScreen)},
                                static_cast<float>(GuiScoreTable::DigitWidth(column)),
                                static_cast<float>(GuiScoreTable::DigitHeight(column)), depth,
                                cell.left + 10 * cell.width, cell.lower, cell.width, cell.height);
  ui.HideQuad(numbers.Minus);
}

KeyValueStore* Store() { return Engine::CurrentStore(); }
}  // namespace

void ScoreManager::Awake() { Audio = Node().GetComponent<AudioSource>(); }

void ScoreManager::HandleMessage(MessageId id, const MessageArg&) {
  if (id == kLoadNextLevell) LoadNextLevell();
  if (id == kWatchAgain) WatchAgain();
}

const SoundClip* ScoreManager::ControlSound() const {
  if (ControlSounds.empty()) return nullptr;
  return ControlSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(ControlSounds.size())))];
}

void ScoreManager::PlayButtonSound() {
  if (Audio) Audio->PlayOneShot(ControlSound());
}

int ScoreManager::FinalScoreOf(int score, int criticals, int knockdowns, int breakBlocks, int blockedHits,
                               int injuries, int deaths) {
  // Summed in 64 bits so that no product or partial sum overflows before the clamp. The penalty
  // constants are negative, so they are added too: score 1000 with 2 criticals and 1 death gives
  // 1000 + 50 - 250 = 800.
  long long total = static_cast<long long>(score) + static_cast<long long>(deaths) * DeathPoint +
                    static_cast<long long>(injuries) * InjuryPoint + static_cast<long long>(blockedHits) * BlockedPoint +
                    static_cast<long long>(breakBlocks) * BreakBlockPoint +
                    static_cast<long long>(knockdowns) * KnockdownPoint + static_cast<long long>(criticals) * CritPoint;
  if (total < 0) return 0;
  return total > 2147483647LL ? 2147483647 : static_cast<int>(total);
}

void ScoreManager::Start() {
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui) {
    Log("ScoreManager: no DefaultSpriteUI set on \"%s\"; the score screen stays empty", Node().Name().c_str());
    return;
  }
  EnsureAtlasMaterial();
  ui->SetMaterial(kAtlas);

  LevelReplay& replay = LevelReplay::Of();
  // Kept for the end of Start, where a return from watching must not add the statistics to the
  // stored totals again. The difficulty factor below applies on either kind of visit.
  const bool returning = replay.TakeReturn();  // Game holds the level's end again, as on arrival
  if (SceneNode* watch = WatchAgainButton.Get()) watch->SetActive(replay.HasLevel());
  Game* game = Game::Instance();
  if (!game) Log("ScoreManager: no Game; the score screen shows zeros");
  if (game) {
    // Must come before Layout, which reads the score for the table. The cast drops the fraction:
    // 1001 becomes 750 on Easy, from 750.75, and 1501 on Hard, from 1501.5. Other difficulties
    // keep the score.
    if (game->GameDifficulty == E_GameDifficulty::Easy)
      game->SetScore(static_cast<int>(static_cast<float>(game->Score()) * 0.75f));
    else if (game->GameDifficulty == E_GameDifficulty::Hard)
      game->SetScore(static_cast<int>(static_cast<float>(game->Score()) * 1.5f));
  }
  // Set before Layout, which paints the fade quad with this alpha; the screen thus opens at
  // startAlpha and FadeIn begins from there.
  currentAlpha = startAlpha;
  Layout();
  if (fadeIntoScene) FadeIn(fadeDuration, 0);

  if (!returning) AddToLifetimeTotals();
}

void ScoreManager::Layout() {
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui) return;
  ui->RemoveAllElements();
  ui->UpdateUISize();
  layoutWidth_ = HudScreen::Width();
  layoutHeight_ = HudScreen::Height();
  GuiScore::Instance()->Sprite = shop::AddRect(*ui, *GuiScore::Instance(), kDepth);
  GuiScoreContinue::Instance()->Sprite = shop::AddRect(*ui, *GuiScoreContinue::Instance(), kDepth);
  GuiScoreWatchAgain::Instance()->Sprite = shop::AddRect(*ui, *GuiScoreWatchAgain::Instance(), kDepth);
  if (!LevelReplay::Of().HasLevel()) ui->HideQuad(GuiScoreWatchAgain::Instance()->Sprite);
  BuildTable();

  Fade = ui->AddElement({0, 0}, static_cast<float>(layoutWidth_), static_cast<float>(layoutHeight_), kFadeDepth,
                        GuiScoreTable::GuiScoreBlack.left, GuiScoreTable::GuiScoreBlack.lower,
                        GuiScoreTable::GuiScoreBlack.width, GuiScoreTable::GuiScoreBlack.height);
  ui->SetQuadColor(Fade, alphaColor.WithAlpha(currentAlpha));
  if (currentAlpha == 0) ui->HideQuad(Fade);
  Loading = shop::AddRect(*ui, *GuiScoreLoading::Instance(), kLoadingDepth);
  GuiScoreLoading::Instance()->Sprite = Loading;
  // The flag, not the old quad, remembers whether the plate was up, so a resize while leaving
  // keeps it.
  if (!loadingShown_) ui->HideQuad(Loading);
}

void ScoreManager::BuildTable() {
  SpriteUI& ui = *DefaultSpriteUI.Get();
  const auto& C = GuiScoreTable::Count;
  const auto& S = GuiScoreTable::Score;
  const auto& cell = GuiScoreTable::GuiScoreNumbers;
  Game* game = Game::Instance();
  const int score = game ? game->Score() : 0;
  AddColumnDigits(ui, Kills, S, 0, 5, cell, kDepth);
  ShowNumbers(Kills, score, 99999);

  struct Row {
    GuiNumbers* count;
    GuiNumbers* points;
    int row;
    int value;
    int point;
  };
  // The order matters: the total below passes rows[0] to rows[5] by position to FinalScoreOf.
  // Table rows 2 to 4 earn points and 6 to 8 cost them; nothing is drawn in row 5.
  const Row rows[] = {
      {&CritCount, &CritScore, 2, game ? game->NumberOfCriticals : 0, CritPoint},
      {&KnockCount, &KnockScore, 3, game ? game->NumberOfKnockdowns : 0, KnockdownPoint},
      {&BreakBlockCount, &BreakBlockScore, 4, game ? game->NumberOfBreakBlocks : 0, BreakBlockPoint},
      {&BlockedCount, &BlockedScore, 6, game ? game->NumberOfBlockedHits : 0, BlockedPoint},
      {&InjuryCount, &InjuryScore, 7, game ? game->NumberOfInjuries : 0, InjuryPoint},
      {&DeathCount, &DeathScore, 8, game ? game->NumberOfDeath() : 0, DeathPoint},
  };
  for (const Row& r : rows) {
    AddColumnDigits(ui, *r.count, C, r.row, 3, cell, kDepth);
    AddColumnDigits(ui, *r.points, S, r.row, 4, cell, kDepth);
    if (r.point < 0) AddMinus(ui, *r.points, S, r.row, kDepth);
    ShowNumbers(*r.count, r.value, 999);
    // The sign is carried in the product: 3 injuries at -20 give -60, which ShowNumbers draws as
    // 60 with the minus; 0 injuries give 0 and no minus.
    ShowNumbers(*r.points, static_cast<int>(static_cast<long long>(r.value) * r.point), 9999);
  }

  // Computed from the full values, not the capped digits, so a count above 999 still enters the
  // total whole.
  const int total = FinalScoreOf(score, rows[0].value, rows[1].value, rows[2].value, rows[3].value, rows[4].value,
                                 rows[5].value);
  AddColumnDigits(ui, FinalScore, GuiScoreTable::Final, 0, 5, GuiScoreTable::GuiScoreNumbersFinal, kDepth);
  ShowNumbers(FinalScore, total, 99999);
}

void ScoreManager::AddToLifetimeTotals() {
  KeyValueStore* store = Store();
  Game* game = Game::Instance();
  if (!store || !game) return;
  // Totals stop at the top of the range; a damaged stored total reads as the nearest valid one.
  auto add = [store](const char* key, int value) {
    // A negative count adds nothing, so it cannot lower the stored total.
    store->SetInt(key, SaturatingAdd(store->ReadInt(key, 0, 0, INT_MAX), value > 0 ? value : 0));
  };
  add("uniqueSkillCount", game->NumberOfCriticals);
  add("koCount", game->NumberOfKnockdowns);
  add("breakBlockCount", game->NumberOfBreakBlocks);
  add("blockedHits", game->NumberOfBlockedHits);
  add("injuries", game->NumberOfInjuries);
  add("death", game->NumberOfDeath());
  store->RequestSavePoint();  // the level's end is a safe point
}

void ScoreManager::ShowNumbers(GuiNumbers& numbers, int number, int max) {
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui) return;
  // Widened first, since the magnitude of the lowest int does not fit in an int.
  long long magnitude = std::llabs(static_cast<long long>(number));
  const int v = static_cast<int>(magnitude < max ? magnitude : max);
  numbers.Show(*ui, v, max);
  if (!numbers.Minus) return;
  if (number >= 0) {
    ui->HideQuad(numbers.Minus);
    return;
  }
  int shown = 1;
  // Counts the digits of v, stopping at the number of digit quads: 250 reaches 10 and 100 but not
  // 1000, so shown is 3.
  for (long long p = 10; shown < static_cast<int>(numbers.Sprites.size()) && v >= p; p *= 10) ++shown;
  const float w = numbers.Minus->width;
  // Digit 0 sits at the column's left edge and higher digits to its left, so with 3 digits the
  // highest is 2 widths over and the sign goes 3 widths over, right beside it.
  ui->UpdateSpriteSize(numbers.Minus,
                       {static_cast<float>(numbers.MinusLeftScreen) - static_cast<float>(shown) * w,
                        static_cast<float>(numbers.MinusBottomScreen)},
                       w, numbers.Minus->height);
  ui->ShowQuad(numbers.Minus);
}

void ScoreManager::FadeIn() { FadeIn(fadeDuration, 0); }
void ScoreManager::FadeIn(float duration) { FadeIn(duration, 0); }
void ScoreManager::FadeIn(float duration, float to) {
  // The whole distance to cover; LateUpdate takes the share DeltaTime / currentDuration of it per
  // frame. From 0.5 to 0 over 2 seconds, the alpha falls by 0.25 a second. Nothing is drawn here.
  alphaDifference = Clamp01(currentAlpha - to);
  fadeDirection = -1;
  currentDuration = duration;
  targetAlpha = to;
}
void ScoreManager::FadeOut() { FadeOut(fadeDuration, 1); }
void ScoreManager::FadeOut(float duration) { FadeOut(duration, 1); }
void ScoreManager::FadeOut(float duration, float to) {
  alphaDifference = Clamp01(to - currentAlpha);
  fadeDirection = 1;
  currentDuration = duration;
  targetAlpha = to;
}

void ScoreManager::SetFadeOut(float alpha) {
  // With the target equal to the current alpha LateUpdate finds no fade under way, so this also
  // ends a running one.
  currentAlpha = targetAlpha = alpha;
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui || !Fade) return;
  ui->SetQuadColor(Fade, alphaColor.WithAlpha(alpha));
  ui->HideQuad(Fade);
}

void ScoreManager::LateUpdate() {
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui || !Fade) return;
  // A window resized while the screen shows: every quad made again at the new size.
  if (HudScreen::Width() != layoutWidth_ || HudScreen::Height() != layoutHeight_) Layout();
  // The direction is part of the test, so a step that passes the target ends the fade instead of
  // turning it round.
  const bool underWay = (fadeDirection == 1 && currentAlpha < targetAlpha) || (fadeDirection == -1 && currentAlpha > targetAlpha);
  if (underWay) {
    // A duration of 0 or less jumps to the target in one frame and avoids dividing by zero.
    currentAlpha = currentDuration > 0
                       ? currentAlpha + alphaDifference * static_cast<float>(fadeDirection) * (Time::DeltaTime() / currentDuration)
                       : targetAlpha;
    currentAlpha = Clamp01(currentAlpha);
  }
  if (currentAlpha >= 0 && currentAlpha <= 1) ui->SetQuadColor(Fade, alphaColor.WithAlpha(currentAlpha));
  if (currentAlpha != 0)
    ui->ShowQuad(Fade);
  else
    ui->HideQuad(Fade);
}

void ScoreManager::Update() {
  if (Input::Current().GetButtonDown(E_VirtualButton::Continue)) LoadNextLevell();
}

void ScoreManager::LoadNextLevell() {
  // One way out: a second press while leaving would load the next scene twice.
  if (leaving_) return;
  // Set before the routine starts and shared with WatchAgain, so either exit blocks the other.
  leaving_ = true;
  PlayButtonSound();
  StartRoutine(Leave());
}

void ScoreManager::ShowLoading(bool shown) {
  // Recorded even when there is no quad yet, because Layout reads it when it makes one.
  loadingShown_ = shown;
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui || !Loading) return;
  if (shown) ui->ShowQuad(Loading);
  else ui->HideQuad(Loading);
}

void ScoreManager::WatchAgain() {
  if (leaving_ || !LevelReplay::Of().HasLevel()) return;
  leaving_ = true;
  PlayButtonSound();
  StartRoutine(LeaveToWatch());
}

TimedRoutine ScoreManager::LeaveToWatch() {
  FadeOut(fadeDuration, 1);
  co_await WaitForSeconds(1);
  ShowLoading(true);
  // On success leaving_ stays true, so further presses do nothing. On failure the steps below undo
  // the exit: plate off, fade back in, and the flag cleared so that both buttons work again.
  if (LevelReplay::Of().Watch()) co_return;
  Log("ScoreManager: the level \"%s\" cannot be watched again", LevelReplay::Of().LevelName().c_str());
  ShowLoading(false);
  FadeIn(fadeDuration, 0);
  leaving_ = false;
}

TimedRoutine ScoreManager::Leave() {
  FadeOut(fadeDuration, 1);
  co_await WaitForSeconds(1);
  ShowLoading(true);
  // Assets no longer referenced: sounds and templates stay cached for the run; nothing to release.
  Game* game = Game::Instance();
  if (!game) {
    Log("ScoreManager: no Game to continue with");
    co_return;
  }
  if (game->GameType() == E_GameType::ChapterOnly || game->GameType() == E_GameType::Survival)
    game->LoadMainMenu();
  else
    game->LoadNextLevel(game->NextLevelToLoad, 0);
}

void RegisterScoreManagerComponent() {
  // Just the members under scene data in the class are registered; the fade state and the quads
  // are left to the code.
  ComponentRegistry::Get()
      .Register<ScoreManager>("ScoreManager")
      .Field("DefaultSpriteUI", &ScoreManager::DefaultSpriteUI)
      .Field("startAlpha", &ScoreManager::startAlpha)
      .Field("fadeDuration", &ScoreManager::fadeDuration)
      .Field("fadeIntoScene", &ScoreManager::fadeIntoScene)
      .Field("alphaColor", &ScoreManager::alphaColor)
      .Field("ControlSounds", &ScoreManager::ControlSounds)
      .Field("WatchAgainButton", &ScoreManager::WatchAgainButton);
}

}  // namespace sk
