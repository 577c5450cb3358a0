#pragma once
// The mission's blow resolution stood in by one that answers only "who is the hero": for enemies
// built by hand (tests and benches) that look for the hero but whose blows need not land.
#include "anim/i_game_zone_hits.h"

namespace sk::test {

class HeroOnlyHits final : public IGameZoneHits {
 public:
  void DoMeleeDamage(Agent*, Agent*, E_WeaponType, const AnimAttackData*, bool, bool) override {}
  void DoDamageFatality(Agent*, Agent*, E_WeaponType, const AnimAttackData*) override {}
  void DoDamageToPlayer(Agent*, const AnimAttackData*, float) override {}
  void EnemiesRecvImpuls(Agent*, float, float, float) override {}
  void BreakBreakableObjects(Agent*) override {}
  Agent* PlayerAgent() override { return hero; }
  Agent* hero = nullptr;
};

}  // namespace sk::test
