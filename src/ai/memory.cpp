/*
 * Keeps facts in per-type lists, from which they go back to the factory when they fade, are
 * removed or the memory is reset. Every removal goes through RemoveFact, which finds the list by
 * the fact's own type, so that type must not change while the fact is stored.
 */
#include "ai/memory.h"

#include <algorithm>

#include "ai/facts_factory.h"
#include "platform/log.h"

namespace sk {

Memory::~Memory() { Reset(); }

std::vector<Fact*>* Memory::List(Fact::E_FactType type) {
  int t = static_cast<int>(type);
  // Null means a type out of range or a list not yet made; callers treat both as holding nothing.
  if (t < 0 || t >= kTypes || !m_Created[static_cast<size_t>(t)]) return nullptr;
  return &m_Facts[static_cast<size_t>(t)];
}

const std::vector<Fact*>* Memory::List(Fact::E_FactType type) const {
  return const_cast<Memory*>(this)->List(type);
}

void Memory::AddFact(Fact* fact) {
  if (!fact) return;
  int t = static_cast<int>(fact->FactType);
  if (t < 0 || t >= kTypes) {
    Log("Memory: fact of type %d cannot be stored", t);
    return;
  }
  if (!m_Created[static_cast<size_t>(t)]) {
    m_Created[static_cast<size_t>(t)] = true;
    m_Facts[static_cast<size_t>(t)].reserve(8);
  }
  fact->Deleted = false;
  m_Facts[static_cast<size_t>(t)].push_back(fact);
}

void Memory::AddFact(E_EventTypes event, float belief) {
  Fact* f = FactsFactory::Create(Fact::E_FactType::E_EVENT);
  f->Belief = belief;
  f->SetEventType(event);
  AddFact(f);
}

void Memory::RemoveFact(Fact* fact) {
  if (!fact) return;
  if (std::vector<Fact*>* list = List(fact->FactType)) {
    // The pointer leaves the list before the fact goes back to the factory, so the list does not
    // keep a returned fact.
    auto it = std::find(list->begin(), list->end(), fact);
    if (it != list->end()) list->erase(it);
  }
  fact->Deleted = true;
  FactsFactory::Return(fact);
}

Fact* Memory::GetFact(const Fact& query) const {
  const std::vector<Fact*>* list = List(query.FactType);
  if (!list) return nullptr;
  // Facts are appended, so walking from the back meets the newest match first.
  for (auto it = list->rbegin(); it != list->rend(); ++it)
    if ((*it)->MatchesQuery(query)) return *it;
  return nullptr;
}

void Memory::Update() {
  for (int t = 0; t < kTypes; ++t) {
    std::vector<Fact*>* list = List(static_cast<Fact::E_FactType>(t));
    if (!list) continue;
    // Runs backwards because RemoveFact erases from this same list: removing index 1 of three
    // moves index 2 down to 1, already visited, and the loop goes on to 0.
    for (size_t i = list->size(); i-- > 0;) {
      Fact* f = (*list)[i];
      f->DecreaseBelief();
      if (f->Belief == 0) RemoveFact(f);
    }
  }
}

void Memory::Reset() {
  for (int t = 0; t < kTypes; ++t) {
    std::vector<Fact*>* list = List(static_cast<Fact::E_FactType>(t));
    while (list && !list->empty()) RemoveFact(list->front());
  }
}

int Memory::Count(Fact::E_FactType type) const {
  const std::vector<Fact*>* list = List(type);
  return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace sk
