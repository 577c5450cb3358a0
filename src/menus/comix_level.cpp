/*
 * Runs a comic screen from its opening to the scene change. Start begins the music fade-in and
 * does the saving; Update counts towards the start button and watches for a tap. A tap and the
 * LoadNextLevelButton message both lead to Leave, guarded by leaving_, while LoadSceneNum goes
 * straight to LoadButton. fade_ keeps the running fade so that Leave can stop it.
 */
#include "menus/comix_level.h"

#include <algorithm>

#include "menus/load_button.h"
#include "menus/main_camera.h"
#include "menus/menu_nodes.h"
#include "menus/message_table.h"
#include "platform/audio/audio_source.h"
#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"
#include "world/achievements.h"
#include "world/game.h"

namespace sk {

void ComixLevel::Start() {
  fade_ = StartRoutine(FadeMusic(true));
  Game* g = Game::Instance();
  if (g && g->GameType() == E_GameType::SinglePlayer) g->Save_Save();
  if (g && g->CurrentLevel() == kLastComic) RecordStoryCompleted();
}

// Uses Game without a null check: Start calls this only after finding one.
void ComixLevel::RecordStoryCompleted() {
  KeyValueStore* s = Engine::Current()->Store();
  if (!s) return;
  E_GameDifficulty d = Game::Instance()->GameDifficulty;
  static constexpr const char* kKeys[3] = {"Easy", "Normal", "Hard"};
  // The clamp keeps the index inside the three keys.
  s->SetInt(kKeys[Clamp(static_cast<int>(d), 0, 2)], 1);
  s->RequestSavePoint();
  if (d == E_GameDifficulty::Easy) Achievements::UnlockAchievement(9);
  if (d == E_GameDifficulty::Hard) Achievements::UnlockAchievement(10);
  // Each term is 0 or 1, so the sum reaches 3 only when all three difficulties are recorded.
  if (s->ReadInt("Easy", 0, 0, 1) + s->ReadInt("Normal", 0, 0, 1) + s->ReadInt("Hard", 0, 0, 1) == 3) Achievements::UnlockAchievement(23);
}

void ComixLevel::Update() {
  if (Timer > kStartButtonDelay) {
    ShowNode(StartGameButton, true);
  } else {
    Timer += Time::DeltaTime();
    ShowNode(StartGameButton, false);
  }
  // The tap does not depend on Timer, so the player can leave before the button appears.
  if (!leaving_ && TappedGameObject()) StartRoutine(Leave());
}

bool ComixLevel::TappedGameObject() const {
  const Input& input = Input::Current();
  if (input.TouchCount() < 1 || input.GetTouch(0).phase != E_TouchPhase::Ended) return false;
  Camera* camera = FindMainCamera();
  PhysicsWorld* physics = PhysicsWorld::Current();
  if (!camera || !physics) return false;
  const RenderWorld& view = RenderWorld::Of();
  Vec3 origin, direction;
  camera->ScreenPointToRay(input.GetTouch(0).position, view.TargetWidth(), view.TargetHeight(), origin, direction);
  RaycastHit hit;
  constexpr float kUnlimited = 1e6f;
  // The mask admits all layers and the layer is compared on the hit itself, so a hit on something
  // else is no tap.
  if (!physics->Raycast(origin, direction, kUnlimited, ~0u, hit)) return false;
  return hit.node && hit.node->Layer() == GameID;
}

void ComixLevel::HandleMessage(MessageId id, const MessageArg& arg) {
  static const MessageId kLeave = Intern("LoadNextLevelButton"), kSceneNum = Intern("LoadSceneNum");
  if (id == kLeave) LoadNextLevelButton();
  else if (id == kSceneNum && arg.kind == MessageArg::E_Kind::Int) LoadSceneNum(arg.i);
}

void ComixLevel::LoadNextLevelButton() {
  if (!leaving_) StartRoutine(Leave());
}

void ComixLevel::LoadSceneNum(int num) { LoadButton::LoadSceneNum(num); }

// Moves the volume linearly, by 4 * 0.4 = 1.6 a second: the full 0.4 takes about 0.25 s, which
// fits in the 0.3 s that Leave waits.
TimedRoutine ComixLevel::FadeMusic(bool in) {
  AudioSource* music = Music.Get();
  if (!music) co_return;
  float step = kMusicFadeSpeed * MaxMusicVolume;
  music->volume = in ? 0 : MaxMusicVolume;
  for (;;) {
    co_await NextFrame();
    // The source may have gone during the wait, so it is looked up again after each frame.
    if (!(music = Music.Get())) co_return;
    float dt = Time::DeltaTime();
    music->volume = in ? std::min(music->volume + step * dt, MaxMusicVolume) : std::max(music->volume - step * dt, 0.0f);
    // Exact comparison works here because min and max return the limit itself once it is reached.
    if (music->volume == (in ? MaxMusicVolume : 0.0f)) co_return;
  }
}

TimedRoutine ComixLevel::Leave() {
  // Set ahead of the wait, so further taps during it do not start a second Leave.
  leaving_ = true;
  StopRoutine(fade_);  // the fade-in must not fight the fade-out
  fade_ = StartRoutine(FadeMusic(false));
  co_await WaitForSeconds(kLeaveDelay);
  Game* g = Game::Instance();
  if (!g) co_return;
  switch (g->GameType()) {
    case E_GameType::Tutorial: g->LoadMainMenu(); break;
    case E_GameType::FirstTimeTutorial: g->StartNewGame(g->GameDifficulty); break;
    default: g->LoadNextLevel(NextLevel, 0); break;
  }
}

}  // namespace sk
