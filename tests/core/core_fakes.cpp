/*
 * Points nine global interface slots at fakes the fixture owns, and builds actor nodes on the base
 * fixture's engine. Constructor and destructor must stay in step, since a slot left set would
 * outlive its fake. Members exist before the constructor body and die after the destructor body,
 * so each registered address is valid while installed.
 */
#include "core_fakes.h"

#include "platform/random.h"

namespace sk::test {

CoreTest::CoreTest() {
  IPlannerFactory::SetInstance(&planner);
  IGame::SetInstance(&game);
  ICombatEffectsManager::SetInstance(&effects);
  ISpriteEffectsManager::SetInstance(&sprites);
  IMission::SetInstance(&mission);
  ICameraBehaviour::SetInstance(&camera);
  IPlayer::SetInstance(&player);
  IFullScreenAds::SetInstance(&ads);
  ISoundDataManager::SetInstance(&sounds);
  Random::ClearInjected();
}

// The base fixture is destroyed after this body, so whatever it tears down finds null instances.
CoreTest::~CoreTest() {
  IPlannerFactory::SetInstance(nullptr);
  IGame::SetInstance(nullptr);
  ICombatEffectsManager::SetInstance(nullptr);
  ISpriteEffectsManager::SetInstance(nullptr);
  IMission::SetInstance(nullptr);
  ICameraBehaviour::SetInstance(nullptr);
  IPlayer::SetInstance(nullptr);
  IFullScreenAds::SetInstance(nullptr);
  ISoundDataManager::SetInstance(nullptr);
  Random::ClearInjected();
}

Agent* CoreTest::MakeActor(const char* name, bool isPlayer, Vec3 position, Quat rotation) {
  SceneNode* node = engine->CreateNode(name);
  node->SetPositionAndRotation(position, rotation);
  // Built inactive, as a template is: the agent wakes with every component and field in place.
  node->SetActive(false);
  node->AddComponent<CharacterController>()->center = {0, 1, 0};
  Agent* a = node->AddComponent<Agent>();
  a->BlackBoard.IsPlayer = isPlayer;
  node->SetActive(true);
  return a;
}

}  // namespace sk::test
