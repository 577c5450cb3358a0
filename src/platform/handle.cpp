/*
 * Keeps one process-wide slot table with a free list; Register reuses a freed slot before growing
 * the table.
 */
#include "platform/handle.h"

namespace sk {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
};
Table& GetTable() {
  static Table table;
  return table;
}
}  // namespace

ObjectId ObjectTable::Register(Object* object) {
  Table& t = GetTable();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
  }
  t.slots[index].object = object;
  return ObjectId{index, t.slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
  Table& t = GetTable();
  if (id.index == 0 || id.index >= t.slots.size()) return;
  Slot& s = t.slots[id.index];
  // A repeated Unregister stops here, so a slot is not put on the free list twice.
  if (s.generation != id.generation) return;
  s.object = nullptr;
  // Id {5, 1} stops resolving now, and the next object in slot 5 gets {5, 2}.
  ++s.generation;
  t.free.push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) {
  Table& t = GetTable();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace sk
