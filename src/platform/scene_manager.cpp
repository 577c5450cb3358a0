#include "platform/scene_manager.h"

#include <unistd.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  std::string file = engine.Res().ContentDir() + "/scenes/build.json";
  std::string text, error;
  DataValue doc;
  if (::access(file.c_str(), F_OK) != 0) return;  // no build list: scenes load by name only
  if (!ReadTextFile(file, text, &error)) {
    Log("%s", error.c_str());
    return;
  }
  if (!ParseJson(text, file, doc, error)) {
    Log("%s", error.c_str());
    return;
  }
  const DataValue* scenes = doc.Find("scenes");
  if (!scenes || !scenes->IsArray()) {
    Log("%s: at /scenes: expected an array of scene names", file.c_str());
    return;
  }
  for (const DataValue& s : scenes->Items())
    if (s.IsString()) buildList_.push_back(s.AsString());
}

SceneManager::~SceneManager() = default;

void SceneManager::Retire() {
  // An operation handed out stays valid for the engine's life: a loading screen may still poll
  // it in the frame its scene is replaced. Loads are rare, so the list stays short.
  if (pending_) retired_.push_back(std::move(pending_));
}

std::string SceneManager::SceneName(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= SceneCount()) return {};
  return buildList_[buildIndex];
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SceneManager::PathOf(std::string_view name) const { return engine_.Res().Resolve("scenes", name, ".json"); }

bool SceneManager::LoadScene(std::string_view name) {
  std::string path = PathOf(name);
  if (path.empty()) {
    Log("scene \"%.*s\" not found", static_cast<int>(name.size()), name.data());
    return false;
  }
  if (pending_ && pendingSync_ && !pending_->done_) {
    // A second request in the same frame ("Loading", then the target) follows the first.
    queued_.push_back(std::string(name));
    return true;
  }
  queued_.clear();
  Retire();
  pending_ = std::make_unique<SceneLoadOperation>();
  pending_->name_ = std::string(name);
  pending_->path_ = path;
  pendingSync_ = true;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log("scene build index %d out of range (%d scenes)", buildIndex, SceneCount());
    return false;
  }
  return LoadScene(buildList_[buildIndex]);
}

std::string SceneManager::TakeFollowUp() {
  // Only a lone request: a chain of them stays the engine's to run in order.
  if (!pending_ || !pendingSync_ || pending_->done_ || pending_->stage_ != 0 || !queued_.empty()) return {};
  std::string name = pending_->name_;
  Retire();
  return name;
}

SceneLoadOperation* SceneManager::LoadSceneAsync(std::string_view name) {
  std::string path = PathOf(name);
  queued_.clear();
  Retire();
  pending_ = std::make_unique<SceneLoadOperation>();
  pending_->name_ = std::string(name);
  pending_->path_ = path;
  pendingSync_ = false;
  if (path.empty()) Fail(*pending_, "scene \"" + std::string(name) + "\" not found");
  return pending_.get();
}

void SceneManager::Fail(SceneLoadOperation& op, std::string error) {
  op.failed_ = true;
  op.done_ = true;
  op.error_ = std::move(error);
  op.staged_.clear();
  op.stage_ = 4;
  lastError_ = op.error_;
  Log("scene \"%s\" not loaded: %s", op.name_.c_str(), op.error_.c_str());
}

// Advances a load. With `untilBuilt` the whole build runs now; otherwise one stage, and the node
// build for about asyncSliceSeconds. The slice is a count of nodes, not a reading of the clock,
// so a load takes the same frames on every machine and a replayed run stays the same run.
bool SceneManager::Step(SceneLoadOperation& op, bool untilBuilt) {
  constexpr float kNodesBuiltPerSecond = 4000;  // a typical node with its components
  size_t slice = static_cast<size_t>(std::max(1.0f, asyncSliceSeconds * kNodesBuiltPerSecond));
  size_t built = 0;
  do {
    switch (op.stage_) {
      case 0:
        if (std::string error; !ReadTextFile(op.path_, op.text_, &error)) {
          Fail(op, error);
          return false;
        }
        op.stage_ = 1;
        op.progress_ = 0.1f;
        break;
      case 1: {
        std::string error;
        if (!ParseJson(op.text_, op.path_, op.doc_, error)) {
          Fail(op, error);
          return false;
        }
        op.text_.clear();
        const DataValue* nodes = op.doc_.Find("nodes");
        if (!op.doc_.IsObject() || !nodes || !nodes->IsArray()) {
          Fail(op, op.path_ + ": at /nodes: expected an array of nodes");
          return false;
        }
        op.ctx_ = std::make_unique<ReadContext>(op.path_);
        op.stage_ = 2;
        op.progress_ = 0.2f;
        break;
      }
      case 2: {
        const DataValue& nodes = *op.doc_.Find("nodes");
        size_t total = nodes.Items().size();
        while (op.nextNode_ < total) {
          ReadContext::Scope a(*op.ctx_, "nodes");
          ReadContext::Scope b(*op.ctx_, op.nextNode_);
          std::unique_ptr<SceneNode> node = engine_.Res().BuildNode(nodes.Items()[op.nextNode_], *op.ctx_);
          if (!node) {
            Fail(op, op.ctx_->Error());
            return false;
          }
          op.staged_.push_back(std::move(node));
          ++op.nextNode_;
          op.progress_ = 0.2f + 0.7f * static_cast<float>(op.nextNode_) / static_cast<float>(total);
          if (!untilBuilt && ++built >= slice) return false;
        }
        if (!op.ctx_->ResolveRefs()) {
          Fail(op, op.ctx_->Error());
          return false;
        }
        op.stage_ = 3;
        op.progress_ = 0.9f;
        return true;
      }
      case 3:
        return true;
      default:
        return false;
    }
  } while (untilBuilt);
  return false;
}

void SceneManager::Activate(SceneLoadOperation& op) {
  engine_.UnloadSceneNodes(op.name_);
  for (auto& node : op.staged_) engine_.Adopt(std::move(node));
  op.staged_.clear();
  op.doc_ = DataValue();
  op.stage_ = 4;
  op.progress_ = 1.0f;
  op.done_ = true;
  active_ = op.name_;
  ++loadCount_;
  engine_.AfterSceneChange();
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  SceneLoadOperation op;
  op.name_ = std::string(name);
  op.path_ = PathOf(name);
  if (op.path_.empty()) {
    Fail(op, "scene \"" + std::string(name) + "\" not found");
    return false;
  }
  if (!Step(op, true)) return false;
  Activate(op);
  return true;
}

void SceneManager::BeginFrame() {
  // Async loads advance one slice per frame, at the frame's start.
  if (pending_ && !pendingSync_ && !pending_->done_ && pending_->stage_ < 3) Step(*pending_, false);
}

void SceneManager::EndOfFrame() {
  if (!pending_ || pending_->done_) return;
  SceneLoadOperation& op = *pending_;
  if (pendingSync_) {
    if (Step(op, true)) Activate(op);
    if (!queued_.empty()) {
      std::string next = queued_.front();
      queued_.erase(queued_.begin());
      std::vector<std::string> rest;
      rest.swap(queued_);
      LoadScene(next);
      for (const std::string& r : rest) queued_.push_back(r);
    }
    return;
  }
  if (op.stage_ == 3 && op.allowSceneActivation) {
    // The operation object stays alive for one more frame so pollers see IsDone().
    Activate(op);
  }
}

}  // namespace sk
