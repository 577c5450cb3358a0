/*
 * Owns the ten effect pools and drives them as a set: Awake fills them, LateUpdate sweeps them and
 * OnDestroy destroys their copies. One-shot effects go straight to a pool's Play. Whirl and roll
 * effects are taken with Get, hung on the attacker and given back through ReturnHeld, after which
 * the sweep recycles them like the others.
 */
#include "player/combat_effects_manager.h"

#include "player/slow_motion.h"

#include "platform/log.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"
#include "world/scene_singletons.h"

namespace sk {

namespace {
CombatEffectsManager* g_instance = nullptr;

void ClearInstance() { g_instance = nullptr; }

constexpr int kPoolCount = 10;
// Copies per pool, in the order of CombatEffectsManager::Pools: 52 in all.
constexpr int kPoolSizes[kPoolCount] = {10, 10, 5, 3, 4, 4, 3, 3, 5, 5};
const Vec3 kWhirlLift{0, 1.6f, 0};

// The emitters of a node and of everything below it, without collecting them.
template <class F>
void ForEachEmitterBelow(SceneNode& node, F&& f) {
  for (int i = 0; i < node.ComponentCount(); ++i)
    if (auto* e = dynamic_cast<ParticleEmitter*>(node.ComponentAt(i))) f(*e);
  for (int i = 0; i < node.ChildCount(); ++i) ForEachEmitterBelow(*node.Child(i), f);
}
}  // namespace

CombatEffectsManager* CombatEffectsManager::Instance() { return g_instance; }

// The order must match kPoolSizes, as Awake pairs the two by index: index 6 is Whirl with 3
// copies, index 8 is Spawn with 5. It differs from the order in which the members are declared.
// The index is not checked and must be 0 to 9.
CombatEffect* CombatEffectsManager::Pools(int i) {
  // The sweep order: the order the pools are listed in the level's effect table.
  CombatEffect* pools[kPoolCount] = {&Blood, &BloodBig, &BlockHit, &BlockBreak, &Critical,
                                     &Knockdown, &Whirl, &Roll, &Spawn, &Disappear};
  return pools[i];
}

void CombatEffectsManager::Awake() {
  // A second manager is only reported; it then takes over as the instance.
  if (g_instance && g_instance != this)
    Log("%s is singleton, somebody is creating another instance !!", Node().Name().c_str());
  g_instance = this;
  ICombatEffectsManager::SetInstance(this);
  RegisterSceneSingleton(&ClearInstance);
  for (int i = 0; i < kPoolCount; ++i) Pools(i)->Init(kPoolSizes[i]);
  SlowMotion* slow = Node().GetComponent<SlowMotion>();
  slowMotion_ = Handle<SlowMotion>(slow ? slow : Node().AddComponent<SlowMotion>());
}

void CombatEffectsManager::DoSlowmotion() {
  if (SlowMotion* slow = slowMotion_.Get()) slow->DoSlowmotion();
}

void CombatEffectsManager::OnDestroy() {
  for (int i = 0; i < kPoolCount; ++i) Pools(i)->DestroyCopies();
  // The comparisons keep a manager that has been replaced from clearing its successor's
  // registration.
  if (g_instance == this) g_instance = nullptr;
  if (ICombatEffectsManager::Instance() == this) ICombatEffectsManager::SetInstance(nullptr);
}

void CombatEffectsManager::LateUpdate() {
  for (int i = 0; i < kPoolCount; ++i) Pools(i)->Update();
}

NodeHandle CombatEffectsManager::PlayWhirlEffect(SceneNode& parent) {
  CacheData* c = Whirl.Get();
  // The empty handle can be passed to ReturnWhirlEffect as it is: ReturnHeld finds no copy for it
  // and does nothing.
  if (!c) return {};
  SceneNode* n = c->Transform();
  n->SetParent(&parent);
  n->SetPositionAndRotation(parent.Position() + kWhirlLift, LookRotation(parent.Forward()));
  n->SetActive(true);
  c->PlayEmitters();
  return n->Handle();
}

NodeHandle CombatEffectsManager::PlayRollEffect(SceneNode& parent) {
  CacheData* c = Roll.Get();
  if (!c) return {};
  SceneNode* n = c->Transform();
  n->SetParent(&parent);
  n->SetLocalPosition({});
  // The roll effect sits at the parent's origin and faces backwards, against its forward
  // direction.
  n->SetRotation(LookRotation(-parent.Forward()));
  n->SetActive(true);
  c->PlayEmitters();
  return n->Handle();
}

void CombatEffectsManager::ReturnHeld(CombatEffect& pool, NodeHandle effect) {
  CacheData* c = pool.Find(effect.Get());
  if (!c) return;  // already swept, or never ours
  c->StopEmitters();
  // Detached at once, so that the copy no longer moves or dies with the attacker while its last
  // particles fade.
  if (SceneNode* n = c->Transform(); n && n->Parent()) n->SetParent(nullptr);
  pool.Return(c);
}

void CombatEffectsManager::StartPlayAndStop(ParticleEmitter* emitter, float delay) {
  if (emitter) StartRoutine(PlayAndStop(Handle<ParticleEmitter>(emitter), delay));
}

// The emitter is kept as a handle and resolved again after each wait, since it may be destroyed in
// between. Its child emitters are looked up afresh both times for the same reason.
TimedRoutine CombatEffectsManager::PlayAndStop(Handle<ParticleEmitter> emitter, float delay) {
  if (!emitter.IsValid()) co_return;
  co_await WaitForSeconds(delay);
  if (ParticleEmitter* e = emitter.Get()) ForEachEmitterBelow(e->Node(), [](ParticleEmitter& p) { p.Play(); });
  co_await EndOfFrame();
  if (ParticleEmitter* e = emitter.Get()) ForEachEmitterBelow(e->Node(), [](ParticleEmitter& p) { p.Stop(); });
}

}  // namespace sk
