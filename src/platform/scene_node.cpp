/*
 * Keeps a tree of nodes consistent while it is moved, switched on and off, rearranged and
 * messaged. Local transforms are what is stored: world-space setters convert into the parent's
 * space and mark the subtree dirty, and the world value is worked out at the next read. The active
 * flag goes the other way, pushed down the subtree at each change. Lifecycle notices are sent for
 * adopted nodes alone, so a staged tree changes silently.
 */
#include "platform/scene_node.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace sk {

SceneNode::SceneNode(std::string_view name) : name_(name) {}

SceneNode::~SceneNode() {
  // Children and components die with their node; the engine has already run their OnDestroy.
  children_.clear();
  components_.clear();
}

void SceneNode::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log("node '%s': layer %d out of range 0-31, kept %d", name_.c_str(), layer, layer_);
    return;
  }
  layer_ = layer;
}

// An inactive node passes false down, so a child whose own flag is on still ends up inactive below
// it.
void SceneNode::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

void SceneNode::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to hold it back, so it counts as standing under an active one.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  bool before = activeInHierarchy_;
  UpdateActiveInHierarchy(parentActive);
  // Switching a child on under an inactive parent changes activeSelf_ but not the effective state,
  // so no notice goes out. When one does, the whole subtree already has its new flags.
  if (adopted_ && before != activeInHierarchy_) {
    if (Engine* e = Engine::Current()) e->Lifecycle().NodeActivationChanged(*this);
  }
}

SceneNode* SceneNode::Root() {
  SceneNode* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

void SceneNode::MarkWorldDirty() {
  // A dirty node's subtree is dirty already: only WorldTransform cleans a node, and it cleans the
  // parents first, so nothing below has read its world since. Posing a rig parent first marks
  // each bone once instead of once per bone above it.
  if (worldDirty_) return;
  worldDirty_ = true;
  // Counts changes from clean to dirty, not setter calls: three setters in a row with no read
  // between them add one.
  ++transformVersion_;
  ++s_moveCount;
  for (auto& child : children_) child->MarkWorldDirty();
}

const Transform& SceneNode::WorldTransform() const {
  if (worldDirty_) {
    // The recursion cleans the ancestors first. Callers get a reference to this cache, so a later
    // move and read changes what they hold.
    world_ = parent_ ? parent_->WorldTransform() * local_ : local_;
    worldDirty_ = false;
  }
  return world_;
}

void SceneNode::SetLocalPosition(Vec3 p) {
  local_.position = p;
  MarkWorldDirty();
}
void SceneNode::SetLocalRotation(Quat q) {
  local_.rotation = q;
  MarkWorldDirty();
}
void SceneNode::SetLocalScale(Vec3 s) {
  local_.scale = s;
  MarkWorldDirty();
}
void SceneNode::SetLocalTransform(const Transform& t) {
  local_ = t;
  MarkWorldDirty();
}

void SceneNode::SetPosition(Vec3 p) {
  local_.position = parent_ ? parent_->WorldTransform().InverseTransformPoint(p) : p;
  MarkWorldDirty();
}

void SceneNode::SetRotation(Quat q) {
  // World rotation is parent times local, so the parent's inverse goes on the left. With the
  // parent and q both turned 90 degrees about the same axis, the local rotation is identity.
  local_.rotation = parent_ ? parent_->Rotation().Inverse() * q : q;
  MarkWorldDirty();
}

void SceneNode::SetPositionAndRotation(Vec3 p, Quat q) {
  if (parent_) {
    local_.position = parent_->WorldTransform().InverseTransformPoint(p);
    local_.rotation = parent_->Rotation().Inverse() * q;
  } else {
    local_.position = p;
    local_.rotation = q;
  }
  MarkWorldDirty();
}

void SceneNode::LookAt(Vec3 target) {
  Vec3 d = target - Position();
  // The limit is on the squared length: a target within about 1e-6 units gives no usable
  // direction, and the rotation stays.
  if (d.SqrMagnitude() > 1e-12f) SetRotation(LookRotation(d));
}

// Takes one path part per turn, and an empty path returns this node. The first live child with a
// matching name is final: if two children are called "a" and only the second has a "b", "a/b"
// gives null.
SceneNode* SceneNode::Find(std::string_view path) const {
  const SceneNode* node = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneNode* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == part && !child->pendingDestroy_) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneNode*>(node);
}

// Depth-first: the whole subtree below one child is searched before the next sibling is looked at.
SceneNode* SceneNode::FindInDescendants(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name && !child->pendingDestroy_) return child.get();
    if (SceneNode* n = child->FindInDescendants(name)) return n;
  }
  return nullptr;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorld) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting a node to itself is refused too. A
  // cycle would leave Root() looping forever.
  for (SceneNode* p = parent; p; p = p->parent_)
    if (p == this) {
      Log("node '%s': cannot become a child of its own descendant '%s'", name_.c_str(), parent->name_.c_str());
      return;
    }
  // Read before parent_ changes, since afterwards the same call would answer for the new parent.
  Transform world = WorldTransform();
  Engine* engine = Engine::Current();
  std::unique_ptr<SceneNode> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        // Ownership moves out before the erase; erasing a slot that still held the node would
        // destroy it in the middle of this call.
        self = std::move(*it);
        siblings.erase(it);
        break;
      }
  } else if (engine && adopted_) {
    self = engine->TakeRoot(this);
  }
  // Neither a parent nor the engine gave up ownership. Nothing has been changed yet, so returning
  // leaves the node as it was.
  if (!self) {
    Log("node '%s': SetParent on a node the engine does not own; build staged trees with AddChild", name_.c_str());
    return;
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(self));
  } else {
    engine->AddRoot(std::move(self));
  }
  if (keepWorld) {
    local_.position = parent ? parent->WorldTransform().InverseTransformPoint(world.position) : world.position;
    local_.rotation = parent ? parent->Rotation().Inverse() * world.rotation : world.rotation;
  }
  MarkWorldDirty();
  bool before = activeInHierarchy_;
  UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
  if (adopted_ && before != activeInHierarchy_ && engine) engine->Lifecycle().NodeActivationChanged(*this);
}

Component* SceneNode::AttachComponent(std::unique_ptr<Component> component, uint8_t phaseMask) {
  Component* raw = component.get();
  // The back pointer and mask are set before the lifecycle hears of the component, so they are in
  // place when it is told.
  raw->node_ = this;
  raw->phaseMask_ = phaseMask;
  components_.push_back(std::move(component));
  if (adopted_) {
    if (Engine* e = Engine::Current()) e->Lifecycle().ComponentAttached(*raw);
  }
  return raw;
}

void SceneNode::SendMessage(MessageId name, const MessageArg& arg) {
  // A handler may destroy this node; the handle shows that before components_ is touched again.
  NodeHandle self(this);
  // Indexing with the size read anew each turn keeps the loop valid when a handler adds a
  // component, which then gets the message too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->pendingDestroy_) continue;
    c->HandleMessage(name, arg);
    if (!self.IsValid()) return;
  }
}

// Parents hear the message before their children, and inactive nodes are not left out.
void SceneNode::BroadcastMessage(MessageId name, const MessageArg& arg) {
  SendMessage(name, arg);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->BroadcastMessage(name, arg);
}

}  // namespace sk
