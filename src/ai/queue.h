#pragma once
// The game's own first-in first-out queue: a singly linked list whose nodes are kept for reuse
// once dequeued, so after warm-up enqueueing does not allocate. The fact pool keeps its spare
// facts in one. Main thread only.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace sk {

template <class T>
class Queue {
 public:
  struct Node {
    Node* Next = nullptr;
    T Value{};
  };

  bool IsEmpty() const { return _count == 0; }
  uint32_t Count() const { return _count; }

  void Enqueue(const T& item) {
    Node* node = TakeNode();
    node->Value = item;
    node->Next = nullptr;
    if (_count == 0) _head = node;
    else _tail->Next = node;
    _tail = node;  // the stale tail of an emptied queue is simply replaced
    ++_count;
  }

  // The element type's default when empty.
  T Dequeue() {
    if (_count == 0) return T{};
    _temp = _head;
    _head = _head->Next;
    T value = _temp->Value;
    _temp->Value = T{};
    _temp->Next = m_Spare;
    m_Spare = _temp;
    _temp = nullptr;
    --_count;
    return value;
  }

  // "(" + the items' texts separated by ", " + ")"; itemText(item, out, size) writes one.
  template <class F>
  size_t WriteText(char* out, size_t size, F itemText) const {
    if (size == 0) return 0;
    size_t len = 0;
    auto put = [&](const char* s) {
      int n = std::snprintf(out + len, size - len, "%s", s);
      if (n > 0) len += static_cast<size_t>(n) < size - len ? static_cast<size_t>(n) : size - len - 1;
    };
    put("(");
    uint32_t i = 0;
    for (const Node* n = _head; i < _count && len + 1 < size; n = n->Next, ++i) {
      if (i > 0) put(", ");
      len += itemText(n->Value, out + len, size - len);
    }
    put(")");
    return len;
  }

 private:
  Node* TakeNode() {
    if (m_Spare) {
      Node* n = m_Spare;
      m_Spare = n->Next;
      return n;
    }
    m_Nodes.push_back(std::make_unique<Node>());
    return m_Nodes.back().get();
  }

  uint32_t _count = 0;
  Node* _head = nullptr;
  Node* _tail = nullptr;
  Node* _temp = nullptr;
  Node* m_Spare = nullptr;                   // dequeued nodes kept for reuse
  std::vector<std::unique_ptr<Node>> m_Nodes;  // owns every node ever made
};

}  // namespace sk
