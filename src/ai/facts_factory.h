#pragma once
// The process-wide pool of facts: spare facts wait in a queue, handed-out ones are listed.
// Facts are made on demand and never freed; a reused fact keeps its old fields except its
// type, so creators set the belief and the event. Main thread only.
#include <memory>
#include <vector>

#include "ai/fact.h"
#include "ai/queue.h"

namespace sk {

class FactsFactory {
 public:
  static Fact* Create(Fact::E_FactType type);
  static void Return(Fact* fact);

  static uint32_t UnusedCount() { return m_Unused.Count(); }
  static size_t InActionCount() { return m_InAction.size(); }

 private:
  static inline Queue<Fact*> m_Unused;
  static inline std::vector<Fact*> m_InAction;
  static inline std::vector<std::unique_ptr<Fact>> m_All;  // owns every fact ever made
};

}  // namespace sk
