/*
 * Registers the animation component, its state machine enumeration and the animation sets by name
 * with the process-wide ComponentRegistry.
 */
#include "anim/anim_registration.h"

#include "anim/anim_component.h"
#include "anim/anim_set_enemy.h"
#include "anim/anim_set_player.h"
#include "platform/component_registry.h"

namespace sk {

void RegisterAnimComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  // One name stands for the whole block, so it must stay the same as the name registered below, or
  // a second call would register everything again.
  if (r.Find("AnimComponent")) return;  // once per process
  // The names come without values, so only their position can tie them to the enumerators; keep
  // the order in step with E_AnimFSMTypes.
  r.RegisterEnum<E_AnimFSMTypes>({"Player", "Archer", "Swordsman", "Peasant", "DoubleSwordsman", "Musketeer",
                                  "MiniBoss01", "MiniBoss02", "Boss01", "Boss02", "Boss03", "BossOrochi"});
  r.Register<AnimComponent>("AnimComponent").Field("TypeOfFSM", &AnimComponent::TypeOfFSM);
  r.Register<AnimSetPlayer>("AnimSetPlayer");
  r.Register<AnimSetEnemySwordsMan>("AnimSetEnemySwordsMan");
  r.Register<AnimSetEnemyPeasant>("AnimSetEnemyPeasant");
  r.Register<AnimSetEnemyArcher>("AnimSetEnemyArcher");
  r.Register<AnimSetEnemyDoubleSwordsman>("AnimSetEnemyDoubleSwordsman");
  r.Register<AnimSetEnemyMiniBoss>("AnimSetEnemyMiniBoss");
  r.Register<AnimSetEnemyBoss01>("AnimSetEnemyBoss01");
  r.Register<AnimSetEnemyBoss02>("AnimSetEnemyBoss02");
  r.Register<AnimSetEnemyBoss03>("AnimSetEnemyBoss03");
  r.Register<AnimSetEnemyBossOrochi>("AnimSetEnemyBossOrochi").Field("orochiUnlock", &AnimSetEnemyBossOrochi::orochiUnlock);
}

}  // namespace sk
