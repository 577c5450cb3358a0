#pragma once
// Questions goals ask about the space around an actor: is a comrade in the way in a direction,
// is there ground to step onto. Cheap (one pass over the zone's list, one ray), no allocation.
#include "core/actor_enums.h"
#include "platform/math3d.h"

namespace sk {

class Agent;

// The nearest alive, visible actor of the current zone's list, other than self, lying within
// 0.4 m of the segment from 1 m to 3 m away from self in that direction; null when none (also
// for Up/Down and without a zone).
Agent* ComradeInDirection(const Agent& self, E_Direction direction);

// A ray straight down from 1 m above point, 5 m long, against the ground layer (10) hits.
bool IsGroundThere(Vec3 point);

}  // namespace sk
