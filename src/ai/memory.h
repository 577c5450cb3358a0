#pragma once
// An actor's memory of recent events: one list of facts per fact type, newest last. Facts are
// lent by the fact pool between AddFact and RemoveFact; Update fades them and hands the faded
// ones back. A list is made when its first fact arrives. Main thread only.
#include <array>
#include <vector>

#include "ai/fact.h"
#include "core/i_memory.h"

namespace sk {

class Memory : public IMemory {
 public:
  Memory() = default;
  ~Memory() override;
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;

  void AddFact(Fact* fact);
  // Records a pooled event fact with that belief.
  void AddFact(E_EventTypes event, float belief) override;
  void RemoveFact(Fact* fact);
  // The newest fact of the query's type that matches it, or null.
  Fact* GetFact(const Fact& query) const;
  void Update() override;
  void Reset() override;

  // Facts of a type held now (0 when its list was never made).
  int Count(Fact::E_FactType type) const;

 private:
  static constexpr int kTypes = static_cast<int>(Fact::E_FactType::E_COUNT);
  std::vector<Fact*>* List(Fact::E_FactType type);
  const std::vector<Fact*>* List(Fact::E_FactType type) const;

  std::array<std::vector<Fact*>, kTypes> m_Facts;
  std::array<bool, kTypes> m_Created{};
};

}  // namespace sk
