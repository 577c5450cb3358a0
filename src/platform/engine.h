#pragma once
// The engine: owns the live scene (root nodes), the lifecycle dispatcher, the routine and
// delayed-call schedulers, the clocks, resources, scene loading, the key-value store and the
// engine systems (physics, clip players, audio, ...). One Engine is current at a time; game code
// reaches it through the static accessors of the concept headers (Time, Resources, ...).
//
// Frame order of Tick(), the only entry point a host calls per frame (it never blocks):
//   1. time advances (unscaled frame time clamped to 1/3 s); Start of components enabled since
//      the last frame
//   2. physics steps while scaled time owes 0.02 s: FixedUpdate of every live component, then
//      each system's FixedStep (collision bookkeeping, trigger enter/exit)
//   3. systems' BeforeUpdate (menu focus turns the frame's keys into widget presses), then Update
//      (a component enabled during this frame gets Start first)
//   4. routines waiting for the next frame or for elapsed seconds; due delayed calls
//   5. systems' Animate (clip players advance and write poses)
//   6. LateUpdate
//   7. systems' Render (headless: bookkeeping the game can observe; the host draws after Tick)
//   8. routines waiting for the end of the frame; destroyed objects are freed; the store
//      commits the frame's writes; a requested scene change happens.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/dispatcher.h"
#include "platform/game_time.h"
#include "platform/invoke_scheduler.h"
#include "platform/routine_scheduler.h"

namespace sk {

class SceneNode;
class Component;
class KeyValueStore;
class Resources;
class SceneManager;

struct EngineConfig {
  std::string contentDir;    // empty: the build's content folder
  std::string generatedDir;  // empty: the build's generated content folder
  uint64_t seed = 1;
};

// An engine-wide service that takes part in the frame (physics, clips, audio, render state).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep() {}
  // After the physics steps, before any Update: input consumers that must act first.
  virtual void BeforeUpdate() {}
  virtual void Animate(float /*deltaTime*/) {}
  virtual void Render() {}
  virtual void EndOfFrame() {}
  // Called before the nodes of the old scene are destroyed by a scene change.
  virtual void BeforeSceneChange() {}
  // Called once the old scene's nodes are gone, before `scene`'s are adopted and awake: the one
  // moment between two scenes, where a replay of the coming one can set the state it starts from.
  virtual void BetweenScenes(const std::string& /*scene*/) {}
};

// Stands in for the host inside a running game: while set, each frame's input and unscaled time
// come from it (a recording played back) instead of the host's, at the very start of Tick.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  // Feeds this frame's input and returns the time the frame is to advance by.
  virtual float BeginFrame(float hostDeltaTime) = 0;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  // The current engine's store; null without an engine.
  static KeyValueStore* CurrentStore();

  void Tick(float unscaledDeltaTime);

  // Nodes. A created node is live at once (under `parent`, or as a root).
  SceneNode* CreateNode(std::string_view name, SceneNode* parent = nullptr);
  // Makes a node built off-scene (a loader's staged tree) part of the live scene.
  SceneNode* Adopt(std::unique_ptr<SceneNode> node, SceneNode* parent = nullptr);
  void Destroy(SceneNode* node);  // at the end of the frame
  void Destroy(Component* component);
  int RootCount() const { return static_cast<int>(roots_.size()); }
  SceneNode* Root(int i) const { return roots_[i].get(); }
  // First live node with this name (roots and below), null when none.
  SceneNode* FindNode(std::string_view name) const;

  GameClock& Clock() { return clock_; }
  Dispatcher& Lifecycle() { return dispatcher_; }
  RoutineScheduler& Routines() { return routines_; }
  InvokeScheduler& Invokes() { return invokes_; }
  Resources& Res() { return *resources_; }
  SceneManager& Scenes() { return *scenes_; }

  KeyValueStore* Store() const { return store_.get(); }
  // Installs `store` and hands back the one it replaces (a replay sets the player's saves aside
  // and gives them back after).
  std::unique_ptr<KeyValueStore> SetStore(std::unique_ptr<KeyValueStore> store);

  // Non-owning; its owner clears it before it goes. Null: the host's input and time.
  void SetFrameSource(FrameSource* source) { frameSource_ = source; }

  // The system of type T, created on first use; systems live as long as the engine.
  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    systems_.push_back({std::type_index(typeid(T)), std::move(owned)});
    return ref;
  }
  template <class T>
  T* FindSystem() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  void RequestQuit(int exitCode = 0) { quitRequested_ = true; exitCode_ = exitCode; }
  bool QuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }

  // Scene change support (SceneManager): destroys every root not marked to survive; `nextScene`
  // is the scene about to be adopted.
  void UnloadSceneNodes(const std::string& nextScene = {});
  void AfterSceneChange();

 private:
  friend class SceneNode;
  void RemoveRoot(SceneNode* node);
  std::unique_ptr<SceneNode> TakeRoot(SceneNode* node);
  void AddRoot(std::unique_ptr<SceneNode> node);
  void FreeNode(SceneNode* node);
  static void MarkAdopted(SceneNode& n, bool adopted);
  static void MarkPendingDestroy(SceneNode& n);
  void FlushDestroyed();

  struct SystemSlot {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };

  Engine* previous_ = nullptr;
  GameClock clock_;
  Dispatcher dispatcher_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::vector<std::unique_ptr<SceneNode>> roots_;
  std::vector<NodeHandle> destroyNodes_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<SystemSlot> systems_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<KeyValueStore> store_;
  FrameSource* frameSource_ = nullptr;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

}  // namespace sk
