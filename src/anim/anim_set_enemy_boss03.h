#pragma once
// Clip table of the third boss: the same clips, records and layers as the second boss's.
#include "anim/anim_set_enemy_boss02.h"

namespace sk {

class AnimSetEnemyBoss03 final : public AnimSetEnemyBoss02 {};

}  // namespace sk
