/*
 * Makes, ages and removes blood decals, and keeps shadows under characters. A blood call takes a
 * node, adds a quad to the node's own batch, and LayOnFaces claims a slot whose faces Cut turns
 * into pieces of the second batch. The SpriteQuad pointer is the key that ties a slot to its entry
 * in Sprites or Growing, so it has to leave those lists whenever the quad is freed. LateUpdate
 * ages the slots and then places the shadows, while FixedUpdate trims by count. Awake must run
 * before the rest, because it creates the batches and sizes the slot arrays.
 */
#include "player/sprite_effects_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "platform/render/render_world.h"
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
// One ground layer serves the decal's height ray, the gathering of its faces and the shadow rays.
constexpr uint32_t kGroundMask = LayerBit(10);

// The painted shapes of each family (atlas pixels: left, lower edge counted from the top); the
// first of each is the family's original cell.
constexpr int kSplashACells[3][2] = {{128, 128}, {256, 128}, {384, 128}};
constexpr int kSplashBCells[3][2] = {{0, 256}, {256, 256}, {384, 256}};
constexpr int kPoolCells[3][2] = {{0, 128}, {0, 384}, {128, 384}};
}  // namespace

SpriteEffectsManager* SpriteEffectsManager::Instance() { return g_instance; }

void SpriteEffectsManager::Awake() {
  g_instance = this;
  ISpriteEffectsManager::SetInstance(this);
  GameLinks::effects = this;
  RegisterSceneSingleton(&ClearInstance);
  batch_ = Node().GetComponent<SpriteBatch>();
  if (!batch_) batch_ = Node().AddComponent<SpriteBatch>();
  // Texture cells are worked out once here, so the Create methods only pick from a table.
  for (int i = 0; i < kShapes; ++i) {
    SpriteBatch::PixelRectToUv(kSplashACells[i][0], kSplashACells[i][1], 128, 128, AtlasWidth, AtlasHeight,
                               splashA_[i][0], splashA_[i][1]);
    SpriteBatch::PixelRectToUv(kSplashBCells[i][0], kSplashBCells[i][1], 128, 128, AtlasWidth, AtlasHeight,
                               splashB_[i][0], splashB_[i][1]);
    SpriteBatch::PixelRectToUv(kPoolCells[i][0], kPoolCells[i][1], 128, 128, AtlasWidth, AtlasHeight, splatter_[i][0],
                               splatter_[i][1]);
  }
  SpriteBatch::PixelRectToUv(172, 213, 85, 85, AtlasWidth, AtlasHeight, shadow_[0], shadow_[1]);
  // Sprites can pass MaxSprites until FixedUpdate trims it, hence the spare room; the max keeps a
  // negative setting from turning into a huge size.
  Sprites.reserve(static_cast<size_t>(std::max(0, MaxSprites)) + 2);
  const int slots = std::max(0, DecalSlots);
  decals_.assign(static_cast<size_t>(slots), Decal{});
  // Every slot owns a fixed slice of both arrays. With 48 slots there are 2304 faces and 4608
  // piece pointers; slot 2 owns faces 96 to 143 and pieces 192 to 287.
  faces_.resize(static_cast<size_t>(slots) * kFacesPerDecal);
  pieces_.assign(static_cast<size_t>(slots) * kPiecesPerDecal, nullptr);
  // A root of its own: the pieces lie in world space, and this node's children are decal nodes.
  SceneNode* faces = Engine::Current()->CreateNode("BloodDecals");
  faces->SetLayer(Node().Layer());
  SpriteBatch* fb = faces->AddComponent<SpriteBatch>();
  fb->material = batch_->material;
  fb->sortingOrder = batch_->sortingOrder;
  faceNode_ = faces->Handle();
  faceBatch_ = Handle<SpriteBatch>(fb);
}

void SpriteEffectsManager::OnDestroy() {
  // The face node has no link to this node's children, so it has to be destroyed explicitly; the
  // handle gives null if it has already gone.
  if (SceneNode* n = faceNode_.Get()) Engine::Current()->Destroy(n);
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
  // The rightmost rotation applies first: the quad is tipped flat, then turned about the vertical.
  n->SetPositionAndRotation(position + Vec3{0, kDecalLift, 0}, Quat::Euler(0, yawDeg, 0) * kFlat);
  return n;
}

// Releases the slot, recycles the node and removes the quad, in that order, because the first two
// steps still need the quad pointer. Sprites and Growing are left to the caller.
void SpriteEffectsManager::FreeDecal(SpriteQuad* quad) {
  if (!quad) return;
  if (Decal* d = DecalOf(quad)) FreeSlot(static_cast<int>(d - decals_.data()));
  if (SceneNode* n = quad->node.Get(); n && n->Parent() == &Node()) freeNodes_.push_back(n);
  batch_->RemoveQuad(quad);
}

const Vec2* SpriteEffectsManager::ShapeOf(const Vec2 (*family)[2], int count, float yawDeg) const {
  // The yaw doubles as the random pick: 100 degrees with 3 shapes gives index 1. It must not be
  // negative, or the index would be too.
  return family[static_cast<int>(yawDeg) % count];
}

void SpriteEffectsManager::CreateBlood(SceneNode& t) {
  if (!batch_) return;
  float w = Random::Range(0.9f, 1.3f);
  float yaw = static_cast<float>(Random::Range(0, 360));
  int variant = Random::Range(0, 10);
  SceneNode* n = TakeDecalNode("splash", t.Position(), yaw);
  const Vec2* uv = ShapeOf(variant % 2 == 0 ? splashA_ : splashB_, kShapes, yaw);
  SpriteQuad* q = batch_->AddQuad(n, w, w, uv[0], uv[1]);
  batch_->SetQuadColor(q, BloodColor);
  Sprites.push_back(q);
  LayOnFaces(q, w);
  // A splash is full size at once, so its ageing can start. Without a slot there is no Decal to
  // age, and the quad stays until it is trimmed or released.
  if (Decal* d = DecalOf(q)) d->finished = true;
}

void SpriteEffectsManager::CreateBloodSlatter(SceneNode& t, float minLen, float maxLen) {
  if (!batch_) return;
  float len = Random::Range(minLen, maxLen);
  float yaw = static_cast<float>(Random::Range(0, 360));
  SceneNode* n = TakeDecalNode("splatter", t.Position(), yaw);
  const Vec2* uv = ShapeOf(splatter_, kShapes, yaw);
  SpriteQuad* q = batch_->AddQuad(n, 0.2f, 0.2f, uv[0], uv[1]);
  batch_->SetQuadColor(q, BloodColor);
  Growing.push_back(q);
  // Faces are gathered once, so the reach must cover the final length, not the small starting
  // quad.
  LayOnFaces(q, std::max(len, 0.2f));
  StartRoutine(UpdateSplatter(q, 0.5f, len, 0.8f));
}

// Grows a pool once per frame, then moves it from Growing to Sprites, where trimming can reach it.
// From 0.5 to 1.3 at speed 0.8 takes one second; the min stops the last step from overshooting.
TimedRoutine SpriteEffectsManager::UpdateSplatter(SpriteQuad* quad, float size, float maxSize, float speed) {
  float f = size;
  while (f < maxSize) {
    f = std::min(maxSize, f + speed * Time::DeltaTime());
    batch_->SetQuadSize(quad, f, f);
    // Cut reads the quad's width, so it has to follow SetQuadSize.
    if (Decal* d = DecalOf(quad)) Cut(static_cast<int>(d - decals_.data()));
    co_await EndOfFrame();
  }
  std::erase(Growing, quad);
  Sprites.push_back(quad);
  if (Decal* d = DecalOf(quad)) d->finished = true;
}

SpriteEffectsManager::Decal* SpriteEffectsManager::DecalOf(const SpriteQuad* quad) {
  // Free slots hold a null quad, so a null argument would otherwise match the first free one.
  if (!quad) return nullptr;
  for (Decal& d : decals_)
    if (d.quad == quad) return &d;
  return nullptr;
}

SpriteBatch* SpriteEffectsManager::FaceBatch() const { return faceBatch_.Get(); }

int SpriteEffectsManager::PiecesOf(const SpriteQuad* quad) const {
  for (const Decal& d : decals_)
    if (quad && d.quad == quad) return d.drawn;
  return 0;
}

// Claims the lowest free slot, builds the decal's frame on the ground, gathers the faces under it
// and makes the first cut. With no free slot, or no faces, the quad stays visible and flat.
void SpriteEffectsManager::LayOnFaces(SpriteQuad* quad, float side) {
  SceneNode* n = quad->node.Get();
  if (!n) return;
  int slot = -1, used = 0;
  for (size_t i = 0; i < decals_.size(); ++i) {
    if (decals_[i].quad) ++used;
    else if (slot < 0) slot = static_cast<int>(i);
  }
  if (slot < 0) {
    if (!reportedFull_)
      Log("SpriteEffectsManager: all %d decal slots in use (high-water %d); the new decal lies flat",
          static_cast<int>(decals_.size()), slotsHighWater_);
    reportedFull_ = true;
    return;
  }
  slotsHighWater_ = std::max(slotsHighWater_, used + 1);
  Decal& d = decals_[static_cast<size_t>(slot)];
  d = Decal{};
  // The decal's axes are its quad's, so the splat reads the same laid on faces as flat.
  const Quat r = n->Rotation();
  // The quad's own x and y axes, with the vertical part dropped, become the right and forward
  // directions on the ground.
  d.frame.right = Vec3{(r * Vec3{1, 0, 0}).x, 0, (r * Vec3{1, 0, 0}).z}.Normalized();
  d.frame.forward = Vec3{(r * Vec3{0, 1, 0}).x, 0, (r * Vec3{0, 1, 0}).z}.Normalized();
  d.frame.centre = n->Position() - Vec3{0, kDecalLift, 0};
  d.frame.half = side * 0.5f;
  d.frame.layerMask = kGroundMask;
  // Onto the ground under the spot, when there is ground within reach.
  RaycastHit hit;
  // The ray starts 0.5 above the spot and is 1.5 long, so it finds ground down to 1 below; on a
  // miss the height stays as it was.
  if (PhysicsWorld* physics = PhysicsWorld::Current();
      physics && physics->Raycast(d.frame.centre + Vec3{0, 0.5f, 0}, {0, -1, 0}, 1.5f, kGroundMask, hit))
    d.frame.centre.y = hit.point.y;
  DecalTriangle* faces = &faces_[static_cast<size_t>(slot) * kFacesPerDecal];
  d.faces = GatherDecalTriangles(RenderWorld::Of(), d.frame, faces, kFacesPerDecal);
  // Set before the test for no faces, so a flat decal still holds its slot and can age.
  d.quad = quad;
  d.uv0 = quad->uvLowerLeft;
  d.uvSize = quad->uvSize;
  if (d.faces == 0) return;  // nothing to lie on: it stays the flat quad (and still fades)
  for (int f = 0; f < d.faces; ++f) {
    const Handle<Renderer>& src = faces[f].source;
    bool known = false;
    for (int k = 0; k < d.sourceCount && !known; ++k) known = d.sources[k] == src;
    // Each renderer is listed once, up to kSources. Faces of further renderers stay untracked, and
    // FaceShown treats them as drawn.
    if (known || d.sourceCount == Decal::kSources) continue;
    d.sources[d.sourceCount] = src;
    d.sourceLive[d.sourceCount++] = true;
  }
  batch_->HideQuad(quad);
  Cut(slot);
}

// Rebuilds the pieces for the quad's present width. Pieces made by earlier cuts are refilled
// first, new ones are added only when those run out, and leftovers are hidden for later use.
void SpriteEffectsManager::Cut(int slot) {
  Decal& d = decals_[static_cast<size_t>(slot)];
  SpriteBatch* fb = faceBatch_.Get();
  if (!fb || !d.quad) return;
  // The lower bound keeps the division in uvOf away from zero.
  const float half = std::max(0.01f, d.quad->width * 0.5f);
  const DecalTriangle* faces = &faces_[static_cast<size_t>(slot) * kFacesPerDecal];
  SpriteQuad** pieces = &pieces_[static_cast<size_t>(slot) * kPiecesPerDecal];
  // Maps a local position from -half..half onto the atlas cell: with half 0.5, a local x of 0.25
  // lands at 0.75 of the cell's width.
  auto uvOf = [&](Vec2 l) {
    return Vec2{d.uv0.x + (l.x / (2 * half) + 0.5f) * d.uvSize.x, d.uv0.y + (l.y / (2 * half) + 0.5f) * d.uvSize.y};
  };
  int drawn = 0;
  Vec3 p[kDecalPolygonMax];
  Vec2 l[kDecalPolygonMax];
  for (int f = 0; f < d.faces; ++f) {
    if (!FaceShown(d, faces[f])) continue;
    const int n = ClipDecalTriangle(faces[f], half, p, l);
    // A fan of quads over the convex polygon: corners 0, i, i + 1, i + 2 (the last one a triangle
    // when the count is odd).
    for (int i = 1; i + 1 < n && drawn < kPiecesPerDecal; i += 2) {
      const int k[4] = {0, i, i + 1, std::min(i + 2, n - 1)};
      Vec3 c[4];
      Vec2 uv[4];
      for (int j = 0; j < 4; ++j) c[j] = p[k[j]], uv[j] = uvOf(l[k[j]]);
      if (drawn < d.pieces) {
        fb->SetFreeQuad(pieces[drawn], c, uv);
        fb->ShowQuad(pieces[drawn]);
      } else {
        pieces[drawn] = fb->AddFreeQuad(c, uv);
        // A new piece takes the colour the hidden quad carries, so that quad's colour has to be
        // kept current.
        fb->SetQuadColor(pieces[drawn], d.quad->color);
        d.pieces = drawn + 1;
      }
      ++drawn;
    }
  }
  for (int i = drawn; i < d.pieces; ++i) fb->HideQuad(pieces[i]);
  d.drawn = drawn;
}

bool SpriteEffectsManager::FaceShown(const Decal& d, const DecalTriangle& face) const {
  for (int k = 0; k < d.sourceCount; ++k)
    if (d.sources[k] == face.source) return d.sourceLive[k];
  return true;
}

// Compares each tracked renderer with its last known state and cuts again only on a change. It
// works both ways: a renderer that is drawn again gets its pieces back, while one that no longer
// exists counts as not drawn.
void SpriteEffectsManager::WatchSources(int slot) {
  Decal& d = decals_[static_cast<size_t>(slot)];
  bool changed = false;
  for (int k = 0; k < d.sourceCount; ++k) {
    const Renderer* r = d.sources[k].Get();
    const bool live = r && r->IsLive();
    if (live != d.sourceLive[k]) d.sourceLive[k] = live, changed = true;
  }
  if (changed) Cut(slot);
}

void SpriteEffectsManager::SetDecalColor(int slot, Color c) {
  Decal& d = decals_[static_cast<size_t>(slot)];
  SpriteBatch* fb = faceBatch_.Get();
  // The hidden quad is coloured too, since Cut copies from it.
  batch_->SetQuadColor(d.quad, c);
  if (!fb) return;
  SpriteQuad** pieces = &pieces_[static_cast<size_t>(slot) * kPiecesPerDecal];
  for (int i = 0; i < d.pieces; ++i) fb->SetQuadColor(pieces[i], c);
}

void SpriteEffectsManager::FreeSlot(int slot) {
  Decal& d = decals_[static_cast<size_t>(slot)];
  if (SpriteBatch* fb = faceBatch_.Get()) {
    SpriteQuad** pieces = &pieces_[static_cast<size_t>(slot) * kPiecesPerDecal];
    for (int i = 0; i < d.pieces; ++i) fb->RemoveQuad(pieces[i]);
  }
  // Resetting the slot nulls its quad, which is what marks it free.
  d = Decal{};
}

void SpriteEffectsManager::Age(float dt) {
  for (size_t i = 0; i < decals_.size(); ++i) {
    Decal& d = decals_[i];
    if (!d.quad) continue;
    // Sources are watched while a pool still grows; only the ageing below waits for it to finish.
    if (d.sourceCount > 0) WatchSources(static_cast<int>(i));
    if (!d.finished) continue;
    d.age += dt;
    if (d.age <= BloodHold) continue;
    const float k = BloodFade > 0 ? Clamp01((d.age - BloodHold) / BloodFade) : 1.0f;
    if (k >= 1) {
      SpriteQuad* q = d.quad;
      // Out of the list before the quad is freed, so that no freed pointer stays in Sprites.
      std::erase(Sprites, q);
      FreeDecal(q);
      continue;
    }
    // Drying takes the first half of the fade, and fading runs through all of it. At age 27.5 with
    // the defaults k is 0.5: the colour has reached DryColor and its alpha is 0.8 * 0.5 = 0.4.
    Color c = Lerp(BloodColor, DryColor, std::min(1.0f, k * 2));
    c.a *= 1 - k;
    SetDecalColor(static_cast<int>(i), c);
  }
}

void SpriteEffectsManager::RemoveBlood(SpriteQuad* quad) { FreeDecal(quad); }

void SpriteEffectsManager::FixedUpdate() {
  // At exactly MaxSprites nothing goes; growing pools are not counted.
  if (static_cast<int>(Sprites.size()) <= MaxSprites) return;
  RemoveBlood(Sprites.front());
  Sprites.erase(Sprites.begin());
}

void SpriteEffectsManager::ReleaseBloodSprites() {
  // Growing pools go too: a reloaded level starts clean.
  StopAllRoutines();
  // The routines are already stopped, so no UpdateSplatter can resume with a quad freed here.
  for (SpriteQuad* q : Sprites) RemoveBlood(q);
  for (SpriteQuad* q : Growing) RemoveBlood(q);
  Sprites.clear();
  Growing.clear();
}

// Reuses a hidden shadow if there is one, otherwise makes a node and a quad. Only the parent
// handle needs setting on reuse, because LateUpdate works out the position.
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

// Removes the quads for good, unlike ReleaseShadow, and puts their nodes in the free list that
// blood decals draw from as well.
void SpriteEffectsManager::ReleaseShadows() {
  for (Shadow& s : Shadows) {
    batch_->RemoveQuad(s.Quad);
    if (s.Node) freeNodes_.push_back(s.Node);
  }
  Shadows.clear();
}

void SpriteEffectsManager::LateUpdate() {
  if (!batch_) return;
  Age(Time::DeltaTime());
  PhysicsWorld* physics = nullptr;
  bool moved = false;
  for (Shadow& s : Shadows) {
    if (!s.Quad->visible) continue;
    // Looked up on the first visible shadow, so a frame with none skips it.
    if (!physics) physics = PhysicsWorld::Current();
    SceneNode* parent = s.Parent.Get();
    if (!parent) {
      batch_->HideQuad(s.Quad);  // its character is gone
      continue;
    }
    Vec3 p = parent->Position();
    float ground = p.y;
    RaycastHit hit;
    // The ray runs from 1 above the character to 4 below; on a miss the shadow keeps the
    // character's own height.
    if (physics && physics->Raycast(p + Vec3{0, 1, 0}, {0, -1, 0}, 5, kGroundMask, hit)) ground = hit.point.y;
    s.Node->SetPositionAndRotation({p.x, ground + s.Offset, p.z}, kFlat);
    moved = true;
  }
  // The nodes were moved directly, so the batch is told once after the loop, and not at all when
  // nothing moved.
  if (moved) batch_->MarkChanged();
}

}  // namespace sk
