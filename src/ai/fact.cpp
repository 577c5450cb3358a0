/*
 * Keeps a fact's event, its fading belief and its text form. A bit set records which data the fact
 * carries, and both query matching and text output consult it before using the event.
 */
#include "ai/fact.h"

#include <cstdio>
#include <string_view>

#include "core/enum_names.h"
#include "platform/game_time.h"

namespace sk {

// Counts constructions, so a pooled fact handed out again does not raise it.
Fact::Fact(E_FactType type) : FactType(type) { ++m_TotalNumberOfFacts; }

void Fact::SetEventType(E_EventTypes event) {
  m_EventType = event;
  m_DataTypesSet |= 1u << static_cast<int>(E_DataTypes::E_EVENT);
}

bool Fact::MatchesQuery(const Fact& query) const {
  if (Deleted) return false;
  if (!query.HasData(E_DataTypes::E_EVENT)) return true;
  return m_EventType == query.m_EventType;
}

void Fact::DecreaseBelief() {
  if (Belief <= 0) return;
  // With a LiveTime of 0.2 s, a step of 0.02 s takes off 0.1, so a full belief lasts about ten
  // steps.
  Belief -= (1.0f / LiveTime) * Time::DeltaTime();
  if (Belief < 0) Belief = 0;
}

size_t Fact::WriteText(char* out, size_t size) const {
  if (size == 0) return 0;
  static const char* const kTypes[] = {"E_EVENT", "E_ENEMY"};
  int t = static_cast<int>(FactType);
  const char* type = t >= 0 && t < 2 ? kTypes[t] : (t == -1 ? "E_FACT_INVALID" : "E_COUNT");
  int n;
  if (HasData(E_DataTypes::E_EVENT)) {
    std::string_view e = EnumName(m_EventType);
    n = std::snprintf(out, size, "Fact : %s %.*s", type, static_cast<int>(e.size()), e.data());
  } else {
    n = std::snprintf(out, size, "Fact : %s", type);
  }
  if (n < 0) return 0;
  // snprintf returns the length it wanted, so cut-off text reports size - 1, the characters that
  // fit before the terminator.
  return static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
}

}  // namespace sk
