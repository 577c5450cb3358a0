#pragma once
// One remembered event of an actor. Its belief starts at 1 when recorded and fades to 0 within
// LiveTime seconds of game time; a fact removed from a memory is marked Deleted so that anyone
// still holding it can tell. Facts belong to the fact pool (FactsFactory) and are never freed.
#include <cstdint>

#include "core/actor_enums.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

class Fact {
 public:
  enum class E_FactType : int32_t { E_FACT_INVALID = -1, E_EVENT = 0, E_ENEMY = 1, E_COUNT = 2 };
  enum class E_DataTypes : int32_t { E_EVENT = 0, E_POS = 1, E_DIR = 2, E_AGENT = 3, E_COUNT = 4 };

  explicit Fact(E_FactType type);

  E_EventTypes EventType() const { return m_EventType; }
  // Stores the event and marks it as carried.
  void SetEventType(E_EventTypes event);
  bool HasData(E_DataTypes type) const { return (m_DataTypesSet >> static_cast<int>(type)) & 1u; }

  // Not deleted, and the query carries no event or the same event (types are not compared).
  bool MatchesQuery(const Fact& query) const;
  // Lowers the belief by elapsed time / LiveTime, never below 0.
  void DecreaseBelief();

  // "Fact : <type>" and " <event>" when it carries one; returns the length written.
  size_t WriteText(char* out, size_t size) const;

  E_FactType FactType = E_FactType::E_FACT_INVALID;
  float Belief = 0;
  Agent* Causer = nullptr;  // not set by any rule
  Vec3 _Pos;
  Vec3 _Dir;
  Agent* _Agent = nullptr;
  bool Deleted = false;

  static constexpr float LiveTime = 0.2f;
  static inline int m_TotalNumberOfFacts = 0;

 private:
  E_EventTypes m_EventType = E_EventTypes::None;
  uint32_t m_DataTypesSet = 0;
};

}  // namespace sk
