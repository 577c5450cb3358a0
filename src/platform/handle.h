#pragma once
// Generation-checked handles for references that live across frames (targets, attackers, pooled
// actors). Every SceneNode and Component owns a slot in one object table; a slot's generation
// rises when its object dies, so a stale handle resolves to null instead of to a reused object.
// Resolving is an index and a compare.
#include <cstdint>
#include <vector>

namespace sk {

class Object;
class SceneNode;

struct ObjectId {
  uint32_t index = 0;       // 0 is "no object"
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
};

class ObjectTable {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Resolve(ObjectId id);
};

// Base of everything a handle can name.
class Object {
 public:
  Object() : id_(ObjectTable::Register(this)) {}
  virtual ~Object() { ObjectTable::Unregister(id_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(const T* object) : id_(object ? object->Id() : ObjectId{}) {}
  explicit Handle(ObjectId id) : id_(id) {}
  T* Get() const { return static_cast<T*>(ObjectTable::Resolve(id_)); }
  T* operator->() const { return Get(); }
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  ObjectId id_;
};

using NodeHandle = Handle<SceneNode>;

}  // namespace sk
