// Mission: taking enemies and dead bodies from the pools and giving them back.
#include "core/agent.h"
#include "core/enum_names.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "world/enemy_templates.h"
#include "world/game_links.h"
#include "world/mission.h"

namespace sk {
namespace {
const MessageId kActivate = Intern("Activate");
const MessageId kDeactivate = Intern("Deactivate");
}  // namespace

// The first pool of the type decides: when it has no free copy the call logs and returns null
// without trying a later pool. A type without a pool returns null silently, so callers must handle
// null either way.
SceneNode* Mission::GetHuman(E_EnemyType type, SceneNode* spawn) {
  for (LiveHumanCache& pool : HumansCache) {
    if (pool.EnemyType != type) continue;
    SceneNode* enemy = pool.Get();
    if (!enemy) {
      Log("mission: pool of %s exhausted (%d copies, all in use)", std::string(EnumName(type)).c_str(),
          static_cast<int>(pool.Cache.size()));
      return nullptr;
    }
    enemy->SendMessage(kActivate, spawn ? MessageArg(spawn->Handle()) : MessageArg());
    float s = EnemyShadowSize(type);
    if (GameLinks::effects) GameLinks::effects->CreateShadow(*enemy, s, s);
    return enemy;
  }
  return nullptr;
}

void Mission::ReturnHuman(SceneNode& enemy) {
  // Sent before ReturnToPool switches the node off, so the enemy is still active when it handles
  // the message. A node that no pool owns gets the message and loses its shadow, but isn't
  // switched off here.
  enemy.SendMessage(kDeactivate);
  if (GameLinks::effects) GameLinks::effects->ReleaseShadow(enemy);
  for (LiveHumanCache& pool : HumansCache)
    if (pool.Owns(&enemy)) {
      ReturnToPool(enemy);
      return;
    }
}

// Null means either no pool for this enemy type or no body from the pool; the activation message
// carries the dead agent's node.
SceneNode* Mission::GetDeadBody(Agent& agent, E_DeadBodyType type) {
  for (DeadHumanCache& pool : DeadBodies) {
    if (pool.EnemyType != agent.EnemyType) continue;
    SceneNode* body = pool.Get(type);
    if (body) body->SendMessage(kActivate, MessageArg(agent.Node().Handle()));
    return body;
  }
  return nullptr;
}

void Mission::ReturnDeadBody(SceneNode& body) {
  body.SendMessage(kDeactivate);
  for (DeadHumanCache& pool : DeadBodies)
    if (pool.Owns(&body)) {
      ReturnToPool(body);
      return;
    }
}

void Mission::ReturnToPool(SceneNode& node) {
  node.SetActive(false);
  // The routine runs on the mission, not on the node just switched off, and holds a handle, so a
  // copy destroyed within the half second is skipped.
  StartRoutine(FreeLater(node.Handle()));
}

TimedRoutine Mission::FreeLater(NodeHandle node) {
  co_await WaitForSeconds(0.5f);
  if (SceneNode* n = node.Get()) n->SetLayer(LiveHumanCache::cache_free);
}

}  // namespace sk
