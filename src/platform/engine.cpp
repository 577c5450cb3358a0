/*
 * Runs each frame as a fixed run of phases over one shared clock and owns the node tree they act
 * on. Destroy marks and queues an object, and FlushDestroyed frees it near the end of Tick. Scene
 * unloading and the destructor skip the queue and call FreeNode directly. The queues hold handles,
 * so an object that has already gone by another path resolves to null and is passed over.
 * CreateNode and prebuilt trees both go through Adopt, which tells the dispatcher about a node
 * only when it joins the live scene.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
Engine* g_current = nullptr;
// Live engines, so that one dying out of order never leaves another pointing at it.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> live;
  return live;
}
}  // namespace

Engine* Engine::Current() { return g_current; }
KeyValueStore* Engine::CurrentStore() { return g_current ? g_current->Store() : nullptr; }

// Becomes current before the resources and scene manager are built, so code they run can already
// reach this engine through Current().
Engine::Engine(const EngineConfig& config) : previous_(g_current) {
  g_current = this;
  LiveEngines().push_back(this);
  Random::Seed(config.seed);
  roots_.reserve(256);
  destroyNodes_.reserve(256);
  destroyComponents_.reserve(64);
  resources_ = std::make_unique<Resources>(config.contentDir, config.generatedDir);
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Nodes first (their OnDestroy may still use systems and the store), then systems. Shutting
  // down is a scene change for the systems: trigger contacts end silently.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->BeforeSceneChange();
  while (!roots_.empty()) FreeNode(roots_.back().get());
  scenes_.reset();
  if (store_) store_->Flush();
  systems_.clear();
  store_.reset();
  resources_.reset();
  if (g_current == this) g_current = previous_;
  auto& live = LiveEngines();
  // With engines A, B and C made in that order, ending B leaves C current and changes C's
  // previous_ from B to A, so ending C later restores A.
  for (Engine* e : live)
    if (e->previous_ == this) e->previous_ = previous_;
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// After the swap the parameter holds the old store, which is null if none was installed.
std::unique_ptr<KeyValueStore> Engine::SetStore(std::unique_ptr<KeyValueStore> store) {
  std::swap(store_, store);
  return store;
}

void Engine::Tick(float unscaledDeltaTime) {
  GameClock& c = clock_;
  if (frameSource_) unscaledDeltaTime = frameSource_->BeginFrame(unscaledDeltaTime);
  // 1. Time; starts.
  float raw = unscaledDeltaTime < 0 ? 0 : unscaledDeltaTime;
  // The clamp feeds both clocks: after a 2 s stall, unscaledTime moves by 1/3 s too.
  c.unscaledDeltaTime = std::min(raw, 1.0f / 3.0f);
  c.deltaTime = c.unscaledDeltaTime * c.timeScale;
  c.time += c.deltaTime;
  c.unscaledTime += c.unscaledDeltaTime;
  c.timeSinceLevelLoad += c.deltaTime;
  ++c.frameCount;
  routines_.SetClock(c.time, c.frameCount);
  scenes_->BeginFrame();
  dispatcher_.RunStarts();

  // 2. Physics steps.
  c.fixedAccumulator += c.deltaTime;
  int steps = 0;
  // The tolerance lets a step run when float sums land just short of the step length. At 60 frames
  // a second the first frame owes 0.0167 s and runs none, then the next five run one each, the
  // last at almost exactly 0.02. The scale is tested on each pass, so a FixedUpdate that sets it
  // to 0 ends the stepping.
  while (c.fixedAccumulator >= c.fixedDeltaTime - 1e-6f && c.timeScale > 0) {
    // At scale 2 a clamped frame owes about 33 steps: 17 run and the remaining 0.33 s is dropped.
    if (steps == c.maxStepsPerFrame) {
      c.fixedAccumulator = 0;  // too far behind: drop the debt instead of spiralling
      break;
    }
    c.inFixedStep = true;
    dispatcher_.RunStarts();
    dispatcher_.RunPhase(kPhaseFixedUpdate);
    // Loops over systems go by index because a system may create another through System<T>(),
    // which can reallocate the vector.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep();
    c.inFixedStep = false;
    c.fixedAccumulator -= c.fixedDeltaTime;
    ++steps;
  }

  // 3. Update.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->BeforeUpdate();
  dispatcher_.RunStarts();
  dispatcher_.RunPhase(kPhaseUpdate);

  // 4. Routines and delayed calls.
  routines_.ResumeTimed(c.time, c.frameCount);
  invokes_.RunDue(c.time);

  // 5. Clip players.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Animate(c.deltaTime);

  // 6. LateUpdate.
  dispatcher_.RunStarts();
  dispatcher_.RunPhase(kPhaseLateUpdate);

  // 7. Render state.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();

  // 8. End of frame.
  routines_.ResumeEndOfFrame();
  // Comes after the end-of-frame routines and before the commit, so what those routines destroy
  // goes in this frame and store writes made in OnDestroy are committed with it.
  FlushDestroyed();
  dispatcher_.Compact();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->EndOfFrame();
  if (store_) store_->Commit();
  scenes_->EndOfFrame();
}

SceneNode* Engine::CreateNode(std::string_view name, SceneNode* parent) {
  auto node = std::make_unique<SceneNode>(name);
  return Adopt(std::move(node), parent);
}

SceneNode* Engine::Adopt(std::unique_ptr<SceneNode> node, SceneNode* parent) {
  SceneNode* raw = node.get();
  raw->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(node));
  } else {
    roots_.push_back(std::move(node));
  }
  raw->MarkWorldDirty();
  // Needs the parent link set above; a root counts as having an active parent.
  raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  // Under a parent that is not adopted yet the node stays unannounced; adopting the top of that
  // tree marks the whole subtree.
  bool live = parent ? parent->adopted_ : true;
  if (live) {
    MarkAdopted(*raw, true);
    dispatcher_.NodeActivationChanged(*raw);
  }
  return raw;
}

void Engine::MarkAdopted(SceneNode& n, bool adopted) {
  n.adopted_ = adopted;
  for (int i = 0; i < n.ChildCount(); ++i) MarkAdopted(*n.Child(i), adopted);
}

void Engine::MarkPendingDestroy(SceneNode& n) {
  n.pendingDestroy_ = true;
  for (int i = 0; i < n.ChildCount(); ++i) MarkPendingDestroy(*n.Child(i));
}

// The whole subtree is marked but only its top is queued, so destroying a descendant afterwards
// does nothing.
void Engine::Destroy(SceneNode* node) {
  if (!node || node->pendingDestroy_) return;
  MarkPendingDestroy(*node);
  destroyNodes_.push_back(NodeHandle(node));
}

void Engine::Destroy(Component* component) {
  if (!component || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  dispatcher_.RefreshLive(*component);
  destroyComponents_.push_back(Handle<Component>(component));
}

std::unique_ptr<SceneNode> Engine::TakeRoot(SceneNode* node) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == node) {
      // Moved out before the erase, which would otherwise delete the node.
      std::unique_ptr<SceneNode> owned = std::move(*it);
      roots_.erase(it);
      return owned;
    }
  return nullptr;
}

void Engine::AddRoot(std::unique_ptr<SceneNode> node) { roots_.push_back(std::move(node)); }

// Gives up ownership without deleting, so the node must have another owner.
void Engine::RemoveRoot(SceneNode* node) { TakeRoot(node).release(); }

namespace {
// All components of a node leave the dispatcher before the first OnDestroy runs, and parents are
// called before children.
void RunDestroyCallbacks(Dispatcher& d, SceneNode& n) {
  for (int i = 0; i < n.ComponentCount(); ++i) d.ComponentLeaving(*n.ComponentAt(i));
  for (int i = 0; i < n.ComponentCount(); ++i) {
    Component* c = n.ComponentAt(i);
    if (c->IsAwakeForDestroy()) c->OnDestroy();
  }
  for (int i = 0; i < n.ChildCount(); ++i) RunDestroyCallbacks(d, *n.Child(i));
}
}  // namespace

void Engine::FreeNode(SceneNode* node) {
  MarkPendingDestroy(*node);
  RunDestroyCallbacks(dispatcher_, *node);
  std::unique_ptr<SceneNode> owned;
  if (SceneNode* parent = node->parent_) {
    auto& siblings = parent->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == node) {
        owned = std::move(*it);
        siblings.erase(it);
        break;
      }
  } else {
    owned = TakeRoot(node);
  }
  // `owned` frees the subtree here.
}

void Engine::FlushDestroyed() {
  // Repeats because OnDestroy may queue more of either kind; the index loops also pick up entries
  // added while they run.
  while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
    for (size_t i = 0; i < destroyComponents_.size(); ++i) {
      Component* c = destroyComponents_[i].Get();
      if (!c) continue;
      dispatcher_.ComponentLeaving(*c);
      if (c->IsAwakeForDestroy()) c->OnDestroy();
      SceneNode& n = c->Node();
      for (auto it = n.components_.begin(); it != n.components_.end(); ++it)
        if (it->get() == c) {
          n.components_.erase(it);
          break;
        }
    }
    destroyComponents_.clear();
    // Copy out: OnDestroy may destroy more nodes.
    for (size_t i = 0; i < destroyNodes_.size(); ++i) {
      SceneNode* n = destroyNodes_[i].Get();
      if (n) FreeNode(n);
    }
    destroyNodes_.clear();
  }
}

// Searches one root's whole tree before the next, so a descendant of an earlier root wins over a
// later root of the same name.
SceneNode* Engine::FindNode(std::string_view name) const {
  for (const auto& r : roots_) {
    if (r->pendingDestroy_) continue;
    if (r->Name() == name) return r.get();
    if (SceneNode* n = r->FindInDescendants(name)) return n;
  }
  return nullptr;
}

void Engine::UnloadSceneNodes(const std::string& nextScene) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->BeforeSceneChange();
  for (size_t i = roots_.size(); i-- > 0;) {
    // An OnDestroy can remove other roots too, so the index is checked again after each free.
    if (i >= roots_.size()) continue;
    if (!roots_[i]->SurviveSceneLoad()) FreeNode(roots_[i].get());
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->BetweenScenes(nextScene);
  routines_.SetClock(clock_.time, clock_.frameCount);
}

void Engine::AfterSceneChange() { clock_.timeSinceLevelLoad = 0; }

}  // namespace sk
