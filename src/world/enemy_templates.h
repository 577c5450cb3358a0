#pragma once
// Resource paths of the enemy and dead-body templates per enemy kind, and the ground-shadow size
// of each kind.
#include <string>

#include "core/actor_enums.h"

namespace sk {

// "Enemies/EnemySwordsMan" and so on; empty for a kind without a template.
const char* EnemyTemplatePath(E_EnemyType type);
float EnemyShadowSize(E_EnemyType type);
// Whether the kind has dead-body props, and the path for (kind, body type); empty when none.
bool HasDeadBodies(E_EnemyType type);
std::string DeadBodyTemplatePath(E_EnemyType type, E_DeadBodyType body);

}  // namespace sk
