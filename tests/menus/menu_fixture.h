#pragma once
// Menu tests: a fresh engine with an in-memory store, every component type the menu scenes use,
// and a Game whose flows only record what was asked (no scene is loaded by them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ads_registration.h"
#include "menus/menu_registration.h"
#include "platform/audio/audio_components.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/scene_node.h"
#include "player/player_effects_registration.h"
#include "player/player_registration.h"
#include "world/game.h"
#include "world/world_registration.h"

namespace sk::test {

class RecordingGame : public Game {
 public:
  std::vector<std::string> calls;
  void LoadMainMenu() override { calls.push_back("LoadMainMenu"); }
  void StartNewGame(E_GameDifficulty d) override {
    static const char* const kNames[] = {"Easy", "Normal", "Hard"};
    calls.push_back(std::string("StartNewGame ") + kNames[static_cast<int>(d)]);
  }
  void ResumeSinglePlayer() override { calls.push_back("ResumeSinglePlayer"); }
  void StartChapterMode(int index) override { calls.push_back("StartChapterMode " + std::to_string(index)); }
  void ResumeSurvivalMode() override { calls.push_back("ResumeSurvivalMode"); }
  void StartSurvivalMode() override { calls.push_back("StartSurvivalMode"); }
  void LoadNextLevel(std::string_view next, int zone) override {
    calls.push_back("LoadNextLevel " + std::string(next) + " " + std::to_string(zone));
  }
  void Save_Save() override { calls.push_back("Save_Save"); }
  std::string Last() const { return calls.empty() ? std::string() : calls.back(); }
};

inline void RegisterEverything() {
  RegisterPhysicsComponents();
  RegisterAudioComponents();
  RegisterRenderComponents();
  RegisterWorldComponents();
  RegisterPlayerComponents();
  RegisterPlayerEffectsComponents();
  RegisterMenuComponents();
  RegisterAdsComponents();
}

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    RegisterEverything();
    engine = std::make_unique<Engine>();
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
    game = engine->CreateNode("Game")->AddComponent<RecordingGame>();
  }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->Tick(dt);
  }
  // Runs frames until `seconds` of real time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  KeyValueStore& Store() { return *engine->Store(); }
  SceneNode* Node(const char* name) { return engine->CreateNode(name); }
  static void Send(SceneNode* n, const char* message, const MessageArg& arg = {}) { n->SendMessage(Intern(message), arg); }
  Input& In() { return Input::Current(); }
  // A tap (finger down in one frame, up in the next) at a screen pixel.
  void Tap(Vec2 at) {
    In().Feed(InputEvent::Finger(InputEvent::E_Kind::FingerDown, 7, at));
    Frames(1);
    In().Feed(InputEvent::Finger(InputEvent::E_Kind::FingerUp, 7, at));
    Frames(1);
  }

  LogCapture log;
  std::unique_ptr<Engine> engine;
  RecordingGame* game = nullptr;
};

}  // namespace sk::test
