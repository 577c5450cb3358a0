/*
 * Recycles facts: Create takes a spare from the queue and makes a new one only when none waits,
 * and Return moves it from the in-action list back to the queue.
 */
#include "ai/facts_factory.h"

#include <algorithm>

namespace sk {

Fact* FactsFactory::Create(Fact::E_FactType type) {
  Fact* fact = nullptr;
  if (m_Unused.Count() > 0) {
    fact = m_Unused.Dequeue();
    fact->FactType = type;
  } else {
    m_All.push_back(std::make_unique<Fact>(type));
    fact = m_All.back().get();
  }
  m_InAction.push_back(fact);
  return fact;
}

void FactsFactory::Return(Fact* fact) {
  if (!fact) return;
  m_Unused.Enqueue(fact);
  auto it = std::find(m_InAction.begin(), m_InAction.end(), fact);
  if (it != m_InAction.end()) m_InAction.erase(it);
}

}  // namespace sk
