#pragma once
// A node of the scene graph: name, layer (0-31), active flag, transform, children and the
// components it owns. Nodes are created and destroyed through the Engine (engine.h); destruction
// is deferred to the end of the frame. Transforms are local to the parent; world values are
// cached and recomputed when a parent's transform changes. A node marked SurviveSceneLoad (and
// its children) outlives scene changes.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math3d.h"
#include "platform/message.h"

namespace sk {

class SceneNode : public Object {
 public:
  explicit SceneNode(std::string_view name);
  ~SceneNode() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  NodeHandle Handle() const { return NodeHandle(this); }

  // Activation. Deactivating stops the routines of every component below.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  bool SurviveSceneLoad() const { return survive_; }
  void SetSurviveSceneLoad(bool survive) { survive_ = survive; }
  // A node that only shows something to the viewer (an overlay, a replay's skip bar) and never
  // feeds the game: state hashes leave it out, so watching does not change what is watched.
  bool OutsideGame() const { return outsideGame_; }
  void SetOutsideGame(bool outside) { outsideGame_ = outside; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // Hierarchy. SetParent keeps the world transform when `keepWorld` is true.
  SceneNode* Parent() const { return parent_; }
  void SetParent(SceneNode* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneNode* Child(int i) const { return children_[i].get(); }
  // Child by name, or by a path "a/b/c" through descendants; null when absent.
  SceneNode* Find(std::string_view path) const;
  SceneNode* FindInDescendants(std::string_view name) const;
  SceneNode* Root();

  // Local transform.
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalScale(Vec3 s);
  void SetLocalTransform(const Transform& t);
  const Transform& LocalTransform() const { return local_; }

  // World transform.
  const Transform& WorldTransform() const;
  Vec3 Position() const { return WorldTransform().position; }
  Quat Rotation() const { return WorldTransform().rotation; }
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  Vec3 Forward() const { return Rotation().Forward(); }
  Vec3 Right() const { return Rotation().Right(); }
  Vec3 Up() const { return Rotation().Up(); }
  void LookAt(Vec3 target);
  Vec3 TransformPoint(Vec3 p) const { return WorldTransform().TransformPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return WorldTransform().InverseTransformPoint(p); }
  Vec3 TransformDirection(Vec3 d) const { return Rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Rotation().Inverse() * d; }
  // Bumped when this node's world transform changes after it was last read (colliders watch it:
  // a watcher reads the transform when it sees a new version).
  uint32_t TransformVersion() const { return transformVersion_; }
  // Bumped likewise for any node: while it stands still, no node read since has moved.
  static uint64_t MoveCount() { return s_moveCount; }

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), PhaseMaskOf<T>());
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component, uint8_t phaseMask);
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) return t;
    return nullptr;
  }
  // Self first, then children depth-first (inactive ones included when `includeInactive`).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingDestroy_) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneNode* n = this; n; n = n->parent_)
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  Component* ComponentAt(int i) const { return components_[i].get(); }

  // Delivers HandleMessage(name, arg) to every component of this node, in the order they were
  // added, whether enabled or not.
  void SendMessage(MessageId name, const MessageArg& arg = {});
  void BroadcastMessage(MessageId name, const MessageArg& arg = {});  // this node and all below

 private:
  friend class Engine;
  friend class Dispatcher;
  friend class Resources;
  void MarkWorldDirty();
  void UpdateActiveInHierarchy(bool parentActive);
  void DetachFromParent();

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the engine adopts the node
  bool survive_ = false;
  bool outsideGame_ = false;
  bool pendingDestroy_ = false;
  bool adopted_ = false;  // part of the engine's live scene (not staged by a loader)
  SceneNode* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneNode>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform local_;
  mutable Transform world_;
  mutable bool worldDirty_ = true;
  uint32_t transformVersion_ = 0;
  inline static uint64_t s_moveCount = 0;
};

}  // namespace sk
