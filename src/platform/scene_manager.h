#pragma once
// Scenes by name or build index. content/scenes/build.json lists the scene names in build order.
// A scene change (LoadScene) is requested now and happens at the end of the frame (a second
// request in the same frame follows at the end of the next frame): the nodes of
// the old scene that do not survive scene loads are destroyed, the new scene's nodes are built,
// and the level clock restarts. LoadSceneAsync spreads the work over frames (read, parse, then
// build the nodes a few at a time within a time slice), so Progress() rises step by step while the
// frame keeps running; the switch itself still happens at an end of frame. A scene file that is
// missing or malformed does not load: the error names the file and the JSON pointer, and the old
// scene stays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component_registry.h"
#include "platform/data_value.h"

namespace sk {

class Engine;

class SceneLoadOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  const std::string& Error() const { return error_; }
  const std::string& SceneName() const { return name_; }
  // While false, a finished load waits (progress 0.9) before switching scenes.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string name_;
  std::string path_;
  int stage_ = 0;  // 0 read, 1 parse, 2 build, 3 ready, 4 done
  std::string text_;
  DataValue doc_;
  size_t nextNode_ = 0;
  std::vector<std::unique_ptr<SceneNode>> staged_;
  std::unique_ptr<ReadContext> ctx_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  int SceneCount() const { return static_cast<int>(buildList_.size()); }
  std::string SceneName(int buildIndex) const;
  int BuildIndexOf(std::string_view name) const;  // -1 when not in the build list

  // Requests a change at the end of this frame. False (one log line) for an unknown scene.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  SceneLoadOperation* LoadSceneAsync(std::string_view name);
  // A scene opened on the way to another (a loading screen) takes over the change requested
  // behind it, to make it itself: the name, or empty when no lone change waits.
  std::string TakeFollowUp();
  // Loads right away (host start-up, tests). False with LastError() when the scene is bad.
  bool LoadSceneNow(std::string_view name);

  const std::string& ActiveSceneName() const { return active_; }
  int ActiveSceneIndex() const { return BuildIndexOf(active_); }
  const std::string& LastError() const { return lastError_; }
  int LoadCount() const { return loadCount_; }

  // Budget of one async build step in seconds of a typical machine, spent as a fixed count of
  // nodes (at least one per step) so that loads are deterministic.
  float asyncSliceSeconds = 0.004f;

  void BeginFrame();
  void EndOfFrame();

 private:
  std::string PathOf(std::string_view name) const;
  bool Step(SceneLoadOperation& op, bool untilBuilt);
  void Activate(SceneLoadOperation& op);
  void Fail(SceneLoadOperation& op, std::string error);
  void Retire();

  Engine& engine_;
  std::vector<std::string> buildList_;
  std::string active_;
  std::string lastError_;
  std::unique_ptr<SceneLoadOperation> pending_;  // sync request or async load in flight
  bool pendingSync_ = false;
  std::vector<std::unique_ptr<SceneLoadOperation>> retired_;
  std::vector<std::string> queued_;  // sync requests made in the same frame, in order
  int loadCount_ = 0;
};

}  // namespace sk
