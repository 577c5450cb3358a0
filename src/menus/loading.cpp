#include "menus/loading.h"

#include <cmath>

#include "menus/language.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_label.h"
#include "platform/scene_manager.h"

namespace sk {
namespace {
// The screen's word in the player's language; before any choice, the scene's English.
std::string_view LoadingText() {
  return CurrentLanguage() == E_Language::Turkish ? "Yükleniyor..." : "Loading...";
}
}  // namespace

int Loading::sceneToLoad = -1;
int Loading::loadingSceneIndex = 1;
Loading::E_ThreadPriority Loading::backgroundLoadingPriority = Loading::E_ThreadPriority::Normal;

float Loading::SliceFor(E_ThreadPriority priority) {
  switch (priority) {
    case E_ThreadPriority::Low: return 0.001f;
    case E_ThreadPriority::BelowNormal: return 0.002f;
    case E_ThreadPriority::Normal: return 0.004f;
    case E_ThreadPriority::High: return 0.008f;
  }
  return 0.004f;
}

void Loading::LoadScene(int levelNum) {
  sceneToLoad = levelNum;
  backgroundLoadingPriority = E_ThreadPriority::High;
  Engine* e = Engine::Current();
  e->Scenes().asyncSliceSeconds = SliceFor(backgroundLoadingPriority);
  e->Scenes().LoadScene(loadingSceneIndex);
}

void Loading::Start() {
  SceneManager& scenes = Engine::Current()->Scenes();
  int target = sceneToLoad;
  // The target is taken: a later pass through this scene must not load it again.
  sceneToLoad = -1;
  if (target < 0) {
    // A game flow passing through on its way to a scene: load that one here, with the bar, rather
    // than show an empty bar for a frame and stall on the change behind it.
    std::string next = scenes.TakeFollowUp();
    if (next.empty()) return;
    target = scenes.BuildIndexOf(next);
    if (target < 0) {
      scenes.LoadScene(next);  // not in the build list: the engine loads it as it was asked to
      return;
    }
  }
  if (UiImage* f = fadeOverlay.Get()) {
    f->Node().SetActive(true);
    f->alpha = 1;
  }
  previousScene_ = scenes.ActiveSceneName();
  StartRoutine(LoadRoutine(target));
}

bool Loading::LoadDone() const {
  return operation_ && !operation_->Failed() && operation_->Progress() >= kActivationProgress;
}

TimedRoutine Loading::LoadRoutine(int target) {
  if (UiImage* icon = loadingIcon.Get()) icon->Node().SetActive(true);
  if (UiImage* bar = progressBar.Get()) bar->SetFillAmount(0);
  if (UiLabel* text = loadingText.Get()) text->SetText(LoadingText());
  co_await NextFrame();

  if (UiImage* f = fadeOverlay.Get()) f->CrossFadeAlpha(0, fadeDuration, false);
  SceneManager& scenes = Engine::Current()->Scenes();
  scenes.asyncSliceSeconds = SliceFor(loadThreadPriority);
  if (loadSceneMode == E_LoadSceneMode::Additive) {
    // Scenes replace each other on this engine: the new one takes over as in single mode.
    Log("Loading: no additive scenes, loading \"%s\" in single mode", scenes.SceneName(target).c_str());
    loadSceneMode = E_LoadSceneMode::Single;
  }
  operation_ = scenes.LoadSceneAsync(scenes.SceneName(target));
  operation_->allowSceneActivation = false;
  float lastProgress = 0;
  while (!LoadDone()) {
    if (operation_->Failed()) co_return;  // the engine logged why; the screen stays
    float p = operation_->Progress();
    if (std::fabs(p - lastProgress) > 1e-6f) {
      if (UiImage* bar = progressBar.Get()) bar->SetFillAmount(p);
      lastProgress = p;
    }
    co_await NextFrame();
  }

  if (UiImage* icon = loadingIcon.Get()) icon->Node().SetActive(false);
  if (UiImage* bar = progressBar.Get()) bar->SetFillAmount(1);
  if (UiLabel* text = loadingText.Get()) text->SetText(LoadingText());
  co_await WaitForSeconds(waitOnLoadEnd);

  if (UiImage* f = fadeOverlay.Get()) f->CrossFadeAlpha(1, fadeDuration, false);
  co_await WaitForSeconds(fadeDuration);
  operation_->allowSceneActivation = true;
}

}  // namespace sk
