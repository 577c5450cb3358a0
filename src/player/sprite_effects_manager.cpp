#include "player/sprite_effects_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/render/sprite_batch.h"
#include "platform/scene_node.h"
#include "world/scene_singletons.h"

namespace sk {

namespace {
SpriteEffectsManager* g_instance = nullptr;

void ClearInstance() { g_instance = nullptr; }

// Decals lie a hair above the ground so the floor does not flicker through them.
constexpr float kDecalLift = 0.02f;
const Quat kFlat = Quat::Euler(90, 0, 0);
constexpr uint32_t kGroundMask = LayerBit(10);
}  // namespace

SpriteEffectsManager* SpriteEffectsManager::Instance() { return g_instance; }

void SpriteEffectsManager::Awake() {
  g_instance = this;
  ISpriteEffectsManager::SetInstance(this);
  GameLinks::effects = this;
  RegisterSceneSingleton(&ClearInstance);
  batch_ = Node().GetComponent<SpriteBatch>();
  if (!batch_) batch_ = Node().AddComponent<SpriteBatch>();
  SpriteBatch::PixelRectToUv(128, 128, 128, 128, AtlasWidth, AtlasHeight, splashA_[0], splashA_[1]);
  SpriteBatch::PixelRectToUv(0, 256, 128, 128, AtlasWidth, AtlasHeight, splashB_[0], splashB_[1]);
  SpriteBatch::PixelRectToUv(0, 128, 128, 128, AtlasWidth, AtlasHeight, splatter_[0], splatter_[1]);
  SpriteBatch::PixelRectToUv(172, 213, 85, 85, AtlasWidth, AtlasHeight, shadow_[0], shadow_[1]);
  Sprites.reserve(static_cast<size_t>(std::max(0, MaxSprites)) + 2);
}

void SpriteEffectsManager::OnDestroy() {
  if (g_instance == this) g_instance = nullptr;
  if (ISpriteEffectsManager::Instance() == this) ISpriteEffectsManager::SetInstance(nullptr);
  if (GameLinks::effects == this) GameLinks::effects = nullptr;
}

SceneNode* SpriteEffectsManager::TakeDecalNode(const char* name, Vec3 position, float yawDeg) {
  SceneNode* n = nullptr;
  if (!freeNodes_.empty()) {
    n = freeNodes_.back();
    freeNodes_.pop_back();
    n->SetName(name);
  } else {
    n = Engine::Current()->CreateNode(name, &Node());
  }
  n->SetPositionAndRotation(position + Vec3{0, kDecalLift, 0}, Quat::Euler(0, yawDeg, 0) * kFlat);
  return n;
}

void SpriteEffectsManager::FreeDecal(SpriteQuad* quad) {
  if (!quad) return;
  if (SceneNode* n = quad->node.Get(); n && n->Parent() == &Node()) freeNodes_.push_back(n);
  batch_->RemoveQuad(quad);
}

void SpriteEffectsManager::CreateBlood(SceneNode& t) {
  if (!batch_) return;
  float w = Random::Range(0.9f, 1.3f);
  float yaw = static_cast<float>(Random::Range(0, 360));
  int variant = Random::Range(0, 10);
  SceneNode* n = TakeDecalNode("splash", t.Position(), yaw);
  const Vec2* uv = variant % 2 == 0 ? splashA_ : splashB_;
  SpriteQuad* q = batch_->AddQuad(n, w, w, uv[0], uv[1]);
  batch_->SetQuadColor(q, BloodColor);
  Sprites.push_back(q);
}

void SpriteEffectsManager::CreateBloodSlatter(SceneNode& t, float minLen, float maxLen) {
  if (!batch_) return;
  float len = Random::Range(minLen, maxLen);
  float yaw = static_cast<float>(Random::Range(0, 360));
  SceneNode* n = TakeDecalNode("splatter", t.Position(), yaw);
  SpriteQuad* q = batch_->AddQuad(n, 0.2f, 0.2f, splatter_[0], splatter_[1]);
  batch_->SetQuadColor(q, BloodColor);
  Growing.push_back(q);
  StartRoutine(UpdateSplatter(q, 0.5f, len, 0.8f));
}

TimedRoutine SpriteEffectsManager::UpdateSplatter(SpriteQuad* quad, float size, float maxSize, float speed) {
  float f = size;
  while (f < maxSize) {
    f = std::min(maxSize, f + speed * Time::DeltaTime());
    batch_->SetQuadSize(quad, f, f);
    co_await EndOfFrame();
  }
  std::erase(Growing, quad);
  Sprites.push_back(quad);
}

void SpriteEffectsManager::RemoveBlood(SpriteQuad* quad) { FreeDecal(quad); }

void SpriteEffectsManager::FixedUpdate() {
  if (static_cast<int>(Sprites.size()) <= MaxSprites) return;
  RemoveBlood(Sprites.front());
  Sprites.erase(Sprites.begin());
}

void SpriteEffectsManager::ReleaseBloodSprites() {
  // Growing pools go too: a reloaded level starts clean.
  StopAllRoutines();
  for (SpriteQuad* q : Sprites) RemoveBlood(q);
  for (SpriteQuad* q : Growing) RemoveBlood(q);
  Sprites.clear();
  Growing.clear();
}

void SpriteEffectsManager::CreateShadow(SceneNode& parent, float width, float height) {
  if (!batch_) return;
  for (Shadow& s : Shadows)
    if (!s.Quad->visible) {
      // Reused as it is: the size of its first character stays.
      s.Parent = parent.Handle();
      batch_->ShowQuad(s.Quad);
      return;
    }
  Shadow& s = Shadows.emplace_back();
  s.Node = TakeDecalNode("shadow", parent.Position(), 0);
  s.Parent = parent.Handle();
  s.Quad = batch_->AddQuad(s.Node, width, height, shadow_[0], shadow_[1]);
  batch_->SetQuadColor(s.Quad, ShadowColor);
  s.Offset = 0.2f;
  batch_->SetQuadSize(s.Quad, width, height);
}

void SpriteEffectsManager::ReleaseShadow(SceneNode& parent) {
  for (Shadow& s : Shadows)
    if (s.Parent.Get() == &parent && s.Quad->visible) batch_->HideQuad(s.Quad);
}

void SpriteEffectsManager::ReleaseShadows() {
  for (Shadow& s : Shadows) {
    batch_->RemoveQuad(s.Quad);
    if (s.Node) freeNodes_.push_back(s.Node);
  }
  Shadows.clear();
}

void SpriteEffectsManager::LateUpdate() {
  if (!batch_) return;
  PhysicsWorld* physics = nullptr;
  bool moved = false;
  for (Shadow& s : Shadows) {
    if (!s.Quad->visible) continue;
    if (!physics) physics = PhysicsWorld::Current();
    SceneNode* parent = s.Parent.Get();
    if (!parent) {
      batch_->HideQuad(s.Quad);  // its character is gone
      continue;
    }
    Vec3 p = parent->Position();
    float ground = p.y;
    RaycastHit hit;
    if (physics && physics->Raycast(p + Vec3{0, 1, 0}, {0, -1, 0}, 5, kGroundMask, hit)) ground = hit.point.y;
    s.Node->SetPositionAndRotation({p.x, ground + s.Offset, p.z}, kFlat);
    moved = true;
  }
  if (moved) batch_->MarkChanged();
}

}  // namespace sk
