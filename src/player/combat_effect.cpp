/*
 * Runs one pool of particle effect copies. A copy leaves Cache through Get, enters InUse through
 * Play or Return, and goes back to Cache through Recycle when Update finds its emitters dead. A
 * copy taken with Get and not yet returned is in neither list, which keeps the sweep away from
 * held effects. The records live in copies_; Cache and InUse only point into it.
 */
#include "player/combat_effect.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/particle_emitter.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr int kGrowBy = 2;

// A node counts as below itself, so in Update an emitter with particles stops itself as well as
// its descendants.
bool IsBelow(const SceneNode* node, const SceneNode* ancestor) {
  for (const SceneNode* n = node; n; n = n->Parent())
    if (n == ancestor) return true;
  return false;
}
}  // namespace

bool CacheData::IsAlive() const {
  for (const Handle<ParticleEmitter>& h : Emitters)
    if (const ParticleEmitter* e = h.Get(); e && e->IsAlive()) return true;
  return false;
}

void CacheData::PlayEmitters() const {
  for (const Handle<ParticleEmitter>& h : Emitters)
    if (ParticleEmitter* e = h.Get()) e->Play();
}

void CacheData::StopEmitters() const {
  for (const Handle<ParticleEmitter>& h : Emitters)
    if (ParticleEmitter* e = h.Get()) e->Stop();
}

void CombatEffect::Init(int count) {
  if (broken_) return;
  Engine* engine = Engine::Current();
  if (!engine) return;
  if (Template.empty()) {
    broken_ = true;
    Log("CombatEffect: no template set; the effect will not play");
    return;
  }
  for (int i = 0; i < count; ++i) {
    SceneNode* copy = engine->Res().Instantiate(Template);
    if (!copy) {
      // Copies made before the failure stay in use; only further growth is given up.
      broken_ = true;  // Resources said why
      return;
    }
    CacheData& c = copies_.emplace_back();
    c.EffectObject = copy->Handle();
    std::vector<ParticleEmitter*> found;
    copy->GetComponentsInChildren<ParticleEmitter>(found, true);
    c.Emitters.reserve(found.size());
    for (ParticleEmitter* e : found) c.Emitters.emplace_back(e);
    copy->SetActive(false);
    Cache.Enqueue(&c);
  }
}

CacheData* CombatEffect::Get() {
  // Each pass takes one copy out of the queue, so the loop ends either with a live copy or with
  // null, when the queue is empty and Init could add nothing.
  for (;;) {
    if (Cache.IsEmpty()) Init(kGrowBy);
    CacheData* c = Cache.Dequeue();
    if (!c) return nullptr;
    if (c->EffectObject.IsValid()) return c;
    // A copy destroyed while free (its scene went): forget it and take the next one.
  }
}

void CombatEffect::Return(CacheData* c) {
  if (!c) return;
  // A copy listed twice would be recycled twice, and then handed out to two callers at once.
  if (std::find(InUse.begin(), InUse.end(), c) == InUse.end()) InUse.push_back(c);
}

CacheData* CombatEffect::Play(Vec3 pos, Vec3 dir) {
  CacheData* c = Get();
  if (!c) return nullptr;
  InUse.push_back(c);
  SceneNode* node = c->Transform();
  node->SetActive(true);
  node->SetPositionAndRotation(pos, LookRotation(dir));
  c->PlayEmitters();
  return c;
}

void CombatEffect::Recycle(CacheData& c) {
  SceneNode* node = c.Transform();
  if (!node) return;
  // Detached so that a free copy does not move or die with its last parent.
  if (node->Parent()) node->SetParent(nullptr);
  Cache.Enqueue(&c);
  node->SetActive(false);
}

void CombatEffect::Update() {
  // Runs backwards so that erasing entry i does not shift the entries still to be visited.
  for (size_t i = InUse.size(); i-- > 0;) {
    CacheData& c = *InUse[i];
    if (!c.EffectObject.IsValid()) {
      InUse.erase(InUse.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    bool alive = false;
    for (const Handle<ParticleEmitter>& h : c.Emitters) {
      ParticleEmitter* e = h.Get();
      if (!e) continue;
      if (e->IsAlive()) alive = true;
      // An emitter that has no particles yet is left running, so one that starts late still gets
      // to emit.
      if (e->ParticleCount() == 0) continue;
      // Played effects emit in their first frame only; their particles then die out. An
      // emitter stops the ones below it too.
      for (const Handle<ParticleEmitter>& below : c.Emitters)
        if (ParticleEmitter* b = below.Get(); b && IsBelow(b->NodePtr(), e->NodePtr())) b->Stop();
    }
    if (alive) continue;
    InUse.erase(InUse.begin() + static_cast<std::ptrdiff_t>(i));
    Recycle(c);
  }
}

CacheData* CombatEffect::Find(const SceneNode* node) {
  // Null has to be refused here: it would match the first copy whose own node has been destroyed.
  if (!node) return nullptr;
  for (CacheData& c : copies_)
    if (c.EffectObject.Get() == node) return &c;
  return nullptr;
}

void CombatEffect::DestroyCopies() {
  Engine* engine = Engine::Current();
  for (CacheData& c : copies_)
    if (SceneNode* n = c.EffectObject.Get(); n && engine && !n->IsPendingDestroy()) engine->Destroy(n);
  // Both lists are emptied before copies_ is cleared, as their pointers would dangle afterwards.
  InUse.clear();
  while (Cache.Dequeue()) {
  }
  copies_.clear();
}

}  // namespace sk
