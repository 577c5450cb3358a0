// The live and dead-body pools of the mission.
#include <string>

#include "core/agent.h"
#include "core/enum_names.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_node.h"
#include "world/dead_human_cache.h"
#include "world/enemy_templates.h"
#include "world/live_human_cache.h"

namespace sk {
namespace {
constexpr Vec3 kParkingSpot{0, 0, 10000};

// Copies start inactive and on the free layer, which is the mark TakeFree looks for.
SceneNode* MakeCopy(const std::string& path, const std::string& suffix) {
  SceneNode* copy = Resources::Current().Instantiate(path);
  if (!copy) return nullptr;
  copy->SetName(copy->Name() + suffix);
  copy->SetActive(false);
  copy->SetLayer(LiveHumanCache::cache_free);
  return copy;
}

// The layer is the only record of use: a copy taken here is skipped until its layer is cache_free
// again. The pool does not grow on demand, so with three copies all in use a fourth request gives
// null.
SceneNode* TakeFree(std::vector<NodeHandle>& cache) {
  for (NodeHandle& h : cache) {
    SceneNode* n = h.Get();
    if (!n || n->Layer() != LiveHumanCache::cache_free) continue;
    n->SetActive(true);
    n->SetPosition(kParkingSpot);
    n->SetLayer(LiveHumanCache::cache_inuse);
    return n;
  }
  return nullptr;
}

// Matches by node identity whatever the layer, so copies in use count as well as free ones.
bool Contains(const std::vector<NodeHandle>& cache, const SceneNode* node) {
  for (const NodeHandle& h : cache)
    if (h.Get() == node) return true;
  return false;
}
}  // namespace

void LiveHumanCache::Init() {
  const char* path = EnemyTemplatePath(EnemyType);
  // An unknown type returns before the clear below, leaving Cache as it was.
  if (!*path) {
    Log("HumanCache::Init -  Unknow enemy type");
    return;
  }
  Cache.clear();
  Cache.reserve(MaxCount);
  for (int i = 0; i < MaxCount; ++i) {
    SceneNode* copy = MakeCopy(path, std::to_string(i));
    if (!copy) break;  // the missing template was logged once by the loader
    if (Agent* agent = copy->GetComponent<Agent>()) agent->EnemyType = EnemyType;
    Cache.push_back(NodeHandle(copy));
  }
}

SceneNode* LiveHumanCache::Get() { return TakeFree(Cache); }
bool LiveHumanCache::Owns(const SceneNode* node) const { return Contains(Cache, node); }

// Fills one list per body kind, each with up to MaxCount copies. For a type without dead bodies
// the lists are still cleared, so Get then gives null for every kind.
void DeadHumanCache::Init() {
  for (int k = 0; k < 5; ++k) {
    Cache[k].clear();
    if (!HasDeadBodies(EnemyType)) {
      Log("DeadHumanCache Enemytype (%s) is not allowed", std::string(EnumName(EnemyType)).c_str());
      continue;
    }
    std::string path = DeadBodyTemplatePath(EnemyType, static_cast<E_DeadBodyType>(k));
    Cache[k].reserve(MaxCount);
    for (int i = 0; i < MaxCount; ++i) {
      SceneNode* copy = MakeCopy(path, std::to_string(k));
      if (!copy) break;
      Cache[k].push_back(NodeHandle(copy));
    }
  }
}

SceneNode* DeadHumanCache::Get(E_DeadBodyType kind) {
  int k = static_cast<int>(kind);
  // The kind indexes a five-entry array, so a value outside 0 to 4 has to be stopped here.
  if (k < 0 || k >= 5) return nullptr;
  return TakeFree(Cache[k]);
}

bool DeadHumanCache::Owns(const SceneNode* node) const {
  for (const auto& list : Cache)
    if (Contains(list, node)) return true;
  return false;
}

}  // namespace sk
