#include "world/level_replay.h"

#include <cinttypes>

#include "platform/display.h"
#include "platform/input/gamepad.h"
#include "platform/input/scancode.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_widget.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "platform/state_hash.h"
#include "world/mission.h"

namespace sk {
namespace {
constexpr size_t kRecordingReserve = size_t{1} << 18;  // some ten minutes of quiet frames
}

LevelReplay::LevelReplay() {
  // Input first among the systems: its end of frame closes the recorded frame before this one
  // hashes the state that frame left.
  if (Engine* e = Engine::Current()) e->System<Input>();
}

LevelReplay::~LevelReplay() {
  // The engine is going while a watch runs: the player's saves were committed when it began.
  if (playerStore_) playerStore_->Flush();
}

LevelReplay& LevelReplay::Of() {
  static LevelReplay fallback;  // no engine: nothing kept, nothing to watch
  Engine* e = Engine::Current();
  return e ? e->System<LevelReplay>() : fallback;
}

const std::string& LevelReplay::LevelName() const {
  static const std::string none;
  return kept_ ? kept_->start.scene : none;
}

int64_t LevelReplay::LevelFrames() const { return kept_ ? kept_->replay.FrameCount() : 0; }

bool LevelReplay::TakeReturn() {
  bool r = returning_;
  returning_ = false;
  return r;
}

bool LevelReplay::Watch() {
  Engine* e = Engine::Current();
  if (!e || !kept_ || phase_ != E_Phase::None) return false;
  Game::ClearInstances();
  if (!e->Scenes().LoadScene(kept_->start.scene)) return false;
  phase_ = E_Phase::Loading;
  skipRequested_ = false;
  return true;
}

void LevelReplay::BeginRecording(Engine& engine, const std::string& scene) {
  Input& input = engine.System<Input>();
  recording_.scene = scene;
  recording_.clock = engine.Clock();
  recording_.random = Random::StateWord();
  if (!recording_.input) recording_.input = std::make_unique<Input>(input);
  else *recording_.input = input;
  Game* game = Game::Instance();
  recording_.hasGame = game != nullptr;
  if (game) recording_.game = *game;
  recording_.store.clear();
  if (const KeyValueStore* saves = engine.Store())
    for (const auto& [key, value] : saves->Values()) recording_.store.emplace_back(key, value);

  ReplayHeader header;
  header.seed = recording_.random;
  header.width = input.ScreenWidth();
  header.height = input.ScreenHeight();
  header.scene = scene;
  header.hashInterval = kHashInterval;
  recorder_ = std::make_unique<InputRecorder>(header, kRecordingReserve);
  input.SetRecorder(recorder_.get(), E_RecordingSlot::Game);
  missionSeen_ = false;
}

void LevelReplay::KeepRecording(Engine& engine) {
  if (!recorder_) return;
  engine.System<Input>().SetRecorder(nullptr, E_RecordingSlot::Game);
  std::unique_ptr<InputRecorder> done = std::move(recorder_);
  if (!missionSeen_ || done->Frames() == 0) return;
  auto kept = std::make_unique<Kept>();
  std::string error;
  if (!kept->replay.Parse(done->Finish(), "the recording of " + recording_.scene, error)) {
    Log("watch again: %s; the level is not kept", error.c_str());
    return;
  }
  kept->start = std::move(recording_);
  recording_ = Start{};
  if (Game* game = Game::Instance()) {
    kept->hasGame = true;
    kept->gameAtEnd = *game;
  }
  kept_ = std::move(kept);
}

void LevelReplay::BetweenScenes(const std::string& scene) {
  Engine* e = Engine::Current();
  if (!e) return;
  switch (phase_) {
    case E_Phase::Loading:
      if (scene == kept_->start.scene) {
        StartPlayback(*e);
        return;
      }
      phase_ = E_Phase::None;  // another scene came first: the watch is off, nothing was touched
      break;
    case E_Phase::Playing:
      if (scene == kept_->start.scene) return;  // the level restarting, as it did when played
      EndPlayback(*e);
      BeginRecording(*e, scene);
      return;
    case E_Phase::Leaving:
      EndPlayback(*e);
      BeginRecording(*e, scene);
      return;
    case E_Phase::None: break;
  }
  if (recorder_ && scene == recording_.scene) return;  // a reload goes on with the same recording
  KeepRecording(*e);
  BeginRecording(*e, scene);
}

void LevelReplay::StartPlayback(Engine& engine) {
  Input& input = engine.System<Input>();
  input.SetRecorder(nullptr, E_RecordingSlot::Game);
  recorder_.reset();
  liveWidth_ = input.ScreenWidth();
  liveHeight_ = input.ScreenHeight();

  const Start& s = kept_->start;
  liveClock_ = engine.Clock();
  engine.Clock() = s.clock;
  Random::Seed(s.random);
  input.CopyStateFrom(*s.input);
  if (Game* game = Game::Instance(); game && s.hasGame) static_cast<GameData&>(*game) = s.game;
  // The level plays on a copy of the saves it began with; the player's are set aside untouched.
  playerStore_ = engine.SetStore(MemoryStoreOf(s.store));

  input.SetPlayback(this);
  engine.SetFrameSource(this);
  phase_ = E_Phase::Playing;
  played_ = 0;
  divergedAt_ = -1;
  skipRequested_ = false;
}

void LevelReplay::EndPlayback(Engine& engine) {
  // The run's clocks go on from where the watch began, by as much as the watch took: frame
  // counts and time since start never run backwards.
  GameClock& c = engine.Clock();
  const GameClock& from = kept_->start.clock;
  c.frameCount = liveClock_.frameCount + (c.frameCount - from.frameCount);
  c.time = liveClock_.time + (c.time - from.time);
  c.unscaledTime = liveClock_.unscaledTime + (c.unscaledTime - from.unscaledTime);
  Input& input = engine.System<Input>();
  input.SetPlayback(nullptr);
  engine.SetFrameSource(nullptr);
  // What the recording held is let go; the screen is the window's again.
  input.ReleaseAll();
  if (liveWidth_ > 0 && liveHeight_ > 0) input.FeedRecorded(InputEvent::Screen(liveWidth_, liveHeight_));
  if (playerStore_) engine.SetStore(std::move(playerStore_));  // the playback's copy goes
  // The one choice the host, not the level, may have made meanwhile (F11): kept as the window is.
  if (const Display* display = engine.FindSystem<Display>(); display && engine.Store()) {
    const int full = display->FullScreen() ? 1 : 0;
    if (engine.Store()->GetInt(Display::kFullScreenKey, 0) != full) engine.Store()->SetInt(Display::kFullScreenKey, full);
  }
  if (Game* game = Game::Instance(); game && kept_->hasGame) static_cast<GameData&>(*game) = kept_->gameAtEnd;
  phase_ = E_Phase::None;
  returning_ = true;
  skipArea_.Reset();
  skipBar_ = NodeHandle();
}

void LevelReplay::ShowSkipBar(Engine& engine) {
  SceneNode* bar = engine.Res().Instantiate(kSkipBarTemplate);
  if (!bar) {
    Log("watch again: no template \"%s\"; Esc and pad B still leave", kSkipBarTemplate);
    return;
  }
  bar->SetOutsideGame(true);
  skipBar_ = bar;
  skipArea_ = bar->GetComponent<UiWidget>();
}

bool LevelReplay::OnSkipBar(Vec2 position) const {
  const UiWidget* area = skipArea_.Get();
  return area && area->ScreenRect(liveWidth_, liveHeight_).Contains(position);
}

float LevelReplay::BeginFrame(float hostDeltaTime) {
  Engine* e = Engine::Current();
  if (!e || phase_ == E_Phase::None) return hostDeltaTime;
  if (phase_ == E_Phase::Leaving) return 0;  // the level's last frame stands still
  if (phase_ != E_Phase::Playing) return hostDeltaTime;
  if (skipRequested_ || played_ >= kept_->replay.FrameCount()) {
    // Out of the level: the score screen, on the playback's saves until the scenes switch.
    phase_ = E_Phase::Leaving;
    Game::ClearInstances();
    e->Scenes().LoadScene(kScoreScene);
    return 0;
  }
  if (played_ == 0) ShowSkipBar(*e);
  Input& input = e->System<Input>();
  const float dt = kept_->replay.FeedFrame(played_, input, true);
  ++played_;
  // What the cameras see depends on the screen's aspect: the recorded one, whatever the window.
  RenderWorld::Of().SetTargetSize(input.ScreenWidth(), input.ScreenHeight());
  return dt;
}

void LevelReplay::EndOfFrame() {
  Engine* e = Engine::Current();
  if (!e) return;
  if (phase_ == E_Phase::None) {
    if (!recorder_) return;
    if (Mission::Instance()) missionSeen_ = true;
    const int64_t f = recorder_->Frames();
    if (f > 0 && f % kHashInterval == 0) recorder_->AddHash(f, StateHash(*e));
    return;
  }
  if (phase_ != E_Phase::Playing || played_ == 0 || divergedAt_ >= 0) return;
  uint64_t stored = 0;
  if (!kept_->replay.StoredHash(played_, stored)) return;
  const uint64_t hash = StateHash(*e);
  if (hash == stored) return;
  divergedAt_ = played_;
  Log("watch again: the replay of \"%s\" parts from the level at frame %" PRId64 " (state %016" PRIx64
      ", played %016" PRIx64 ")",
      kept_->start.scene.c_str(), played_, stored, hash);
}

void LevelReplay::OnLiveInput(const InputEvent& event) {
  using K = InputEvent::E_Kind;
  switch (event.kind) {
    case K::KeyDown:
      if (event.code == kScanEscape) Skip();
      break;
    case K::PadButtonDown:
      if (event.code == kPadB) Skip();
      break;
    case K::FingerDown:
    case K::MouseButtonDown:
      if (OnSkipBar(event.position)) Skip();
      break;
    case K::ScreenSize:
      if (event.code > 0 && event.device > 0) {
        liveWidth_ = event.code;
        liveHeight_ = static_cast<int>(event.device);
      }
      break;
    default: break;
  }
}

}  // namespace sk
