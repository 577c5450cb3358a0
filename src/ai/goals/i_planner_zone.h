#pragma once
// The level's current game zone as goals and planner actions read it: the actors fighting there.
// The world layer registers one adapter while a mission runs; without it every zone question
// gets the neutral answer (nobody there). Header only, so goals and actions both see it without
// linking one another.
#include <cstdint>
#include <vector>

#include "ai/goals/comrade_grid.h"
#include "platform/handle.h"

namespace sk {

class Agent;

class IPlannerZone {
 public:
  virtual ~IPlannerZone() = default;
  // The current zone's enemy list, in the zone's order; null when no zone is current.
  virtual const std::vector<Handle<Agent>>* CurrentZoneEnemies() const = 0;
  // Changes whenever the current zone or its list may have changed; 0 (the default) when unknown,
  // and then the probes re-bucket the list every time.
  virtual uint64_t CurrentZoneStamp() const { return 0; }
  // The current zone's fighters by ground cell, for the comrade probes.
  ComradeGrid& Comrades() { return comrades_; }

  static IPlannerZone* Instance() { return s_instance; }
  static void SetInstance(IPlannerZone* zone) { s_instance = zone; }

 private:
  ComradeGrid comrades_;
  inline static IPlannerZone* s_instance = nullptr;
};

}  // namespace sk
