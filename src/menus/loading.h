#pragma once
// The loading screen. Loading::LoadScene(index) remembers the target and opens this scene; when
// it starts it shows the bar, fades the overlay out, loads the target asynchronously with the bar
// following the progress, then fades the overlay in and lets the new scene take over. In single
// mode the new scene may only activate at the end, so a load that stalls below 90 % keeps the
// bar where it is and never switches. Opened with no target (a game flow passing through it on
// its way to a scene) it takes over the scene change requested behind it and loads that.
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class UiImage;
class UiLabel;
class AudioListener;
class SceneLoadOperation;

class Loading : public Component {
 public:
  enum class E_LoadSceneMode { Single, Additive };
  // Background loading priority: how much of each frame the async build may take.
  enum class E_ThreadPriority { Low, BelowNormal, Normal, High };

  ComponentRef<UiImage> loadingIcon;
  ComponentRef<UiLabel> loadingText;
  ComponentRef<UiImage> progressBar;
  ComponentRef<UiImage> fadeOverlay;
  float waitOnLoadEnd = 0.25f;
  float fadeDuration = 0.25f;
  E_LoadSceneMode loadSceneMode = E_LoadSceneMode::Single;
  E_ThreadPriority loadThreadPriority = E_ThreadPriority::High;
  ComponentRef<AudioListener> audioListener;

  static constexpr float kActivationProgress = 0.9f;

  // Shared between the caller and the loading scene.
  static int sceneToLoad;        // -1: nothing to load
  static int loadingSceneIndex;  // build index of the loading scene
  static E_ThreadPriority backgroundLoadingPriority;

  static void LoadScene(int levelNum);
  // The time slice per frame the engine's async build gets at each priority, seconds.
  static float SliceFor(E_ThreadPriority priority);

  void Start() override;

  SceneLoadOperation* Operation() const { return operation_; }
  const std::string& PreviousScene() const { return previousScene_; }

 private:
  TimedRoutine LoadRoutine(int target);
  bool LoadDone() const;
  SceneLoadOperation* operation_ = nullptr;
  std::string previousScene_;
};

}  // namespace sk
