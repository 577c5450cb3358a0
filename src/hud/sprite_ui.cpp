/*
 * Places atlas quads by their screen-pixel corner, each on its own node below the batch, and shows
 * them through a camera on the same node. Corners pass through PlaceFor, which relies on offsets
 * stored by UpdateUISize. Adding an element refreshes these offsets, while moving or resizing uses
 * them as they are, so after a change of screen size UpdateUISize must run first.
 */
#include "hud/sprite_ui.h"

#include "hud_layout/hud_screen.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene_node.h"

namespace sk {

void SpriteUI::Awake() {
  SpriteBatch::Awake();
  // ZeroLocation is used as the sign of y, so any value but -1 or 1 would distort the layout; 0
  // would put every quad on one line.
  if (ZeroLocation != ZeroLocationEnum::LowerLeft && ZeroLocation != ZeroLocationEnum::UpperLeft) {
    Log("SpriteUI \"%s\": ZeroLocation %d is neither -1 (LowerLeft) nor 1 (UpperLeft); using LowerLeft",
        Node().Name().c_str(), static_cast<int>(ZeroLocation));
    ZeroLocation = ZeroLocationEnum::LowerLeft;
  }
  int layer = ElementLayer();
  if (layer >= 0) Node().SetLayer(layer);  // the batch is seen by the layer of its own node
  _uiCamera = MakeScreenCamera(DrawDepth, UILayer);
  _uiCameraHolder = &_uiCamera->Node();
  _uiCameraHolder->SetParent(&Node(), false);
  _uiCameraHolder->SetLocalPosition({0, 0, -10});
  _uiCameraHolder->SetLocalRotation(Quat::Identity());
  UpdateUISize();
}

// Half the screen each way, as the node's origin is the screen's centre: 1280 x 720 gives -640 and
// 360.
void SpriteUI::UpdateUISize() {
  _xOffset = -static_cast<float>(HudScreen::Width()) / 2;
  _yOffset = static_cast<float>(HudScreen::Height()) / 2;
}

// Index of the lowest set bit: a mask of 32 gives 5. An empty mask gives -1, and callers then
// leave the node's layer alone.
int SpriteUI::ElementLayer() const {
  for (int i = 0; i < 32; ++i)
    if ((static_cast<uint32_t>(UILayer) >> i) & 1u) return i;
  return -1;
}

// On 1280 x 720, corner (100, 50) and size 200 x 40 give x = 100 - 640 + 100 = -440 and y = (360 -
// 50 - 20) * -1 = -290 for LowerLeft, +290 for UpperLeft.
Vec3 SpriteUI::PlaceFor(Vec2 leftDown, float width, float height, float depth) const {
  float x = leftDown.x + _xOffset + width / 2;
  float y = (_yOffset - leftDown.y - height / 2) * static_cast<float>(ZeroLocation);
  return {x, y, depth};
}

// The inverse of PlaceFor: centre (-440, -290) of that quad gives (100, 50) again. Uses the quad's
// stored position when its node is gone.
Vec2 SpriteUI::SpriteCorner(const SpriteQuad* quad) const {
  if (!quad) return {};
  const SceneNode* n = quad->node.Get();
  Vec3 p = n ? n->LocalPosition() : quad->position;
  float x = p.x - _xOffset - quad->width / 2;
  float y = _yOffset - quad->height / 2 - p.y * static_cast<float>(ZeroLocation);
  return {x, y};
}

SpriteQuad* SpriteUI::AddElement(Vec2 leftDown, float width, float height, float depth, int leftPixelX,
                                 int bottomPixelY, int pixelWidth, int pixelHeight) {
  Vec2 uv, size;
  PixelRectToUv(leftPixelX, bottomPixelY, pixelWidth, pixelHeight, AtlasWidth, AtlasHeight, uv, size);
  return AddUIElement(leftDown, width, height, depth, uv, size);
}

SpriteQuad* SpriteUI::AddElement(Vec2 leftDown, float width, float height, float depth, Vec2 lowerLeftUV,
                                 Vec2 uvSize) {
  return AddUIElement(leftDown, width, height, depth, lowerLeftUV, uvSize);
}

void SpriteUI::RemoveAllElements() {
  Engine* engine = Engine::Current();
  // Elements are told apart by node name, which spares the camera's node; a renamed element would
  // be left behind.
  for (int i = 0; engine && i < Node().ChildCount(); ++i)
    if (SceneNode* child = Node().Child(i); child->Name() == "UI Element") engine->Destroy(child);
  RemoveAllQuads();
}

SpriteQuad* SpriteUI::AddUIElement(Vec2 leftDown, float width, float height, float depth, Vec2 lowerLeftUV,
                                   Vec2 uvSize) {
  UpdateUISize();
  SceneNode* n = Engine::Current()->CreateNode("UI Element", &Node());
  n->SetLocalPosition(PlaceFor(leftDown, width, height, depth));
  int layer = ElementLayer();
  if (layer >= 0) n->SetLayer(layer);
  return AddQuad(n, width, height, lowerLeftUV, uvSize);
}

void SpriteUI::UpdateSpriteSize(SpriteQuad* quad, Vec2 leftDown, float width, float height) {
  if (!quad) return;
  // Passes the node's own z back in, so a resize doesn't change the layering.
  if (SceneNode* n = quad->node.Get()) n->SetLocalPosition(PlaceFor(leftDown, width, height, n->LocalPosition().z));
  SetQuadSize(quad, width, height);
  MarkChanged();
}

void SpriteUI::UpdateSpriteSize(SpriteQuad* quad, Vec2 leftDown, float width, float height, int leftPixelX,
                                int bottomPixelY, int pixelWidth, int pixelHeight) {
  if (!quad) return;
  UpdateSpriteSize(quad, leftDown, width, height);
  SetSpriteUv(quad, leftPixelX, bottomPixelY, pixelWidth, pixelHeight);
}

void SpriteUI::UpdateSpriteSize(SpriteQuad* quad, Vec2 leftDown, float width, float height, Vec2 lowerLeftUV,
                                Vec2 uvSize) {
  if (!quad) return;
  UpdateSpriteSize(quad, leftDown, width, height);
  SetQuadUv(quad, lowerLeftUV, uvSize);
}

void SpriteUI::SetSpriteUv(SpriteQuad* quad, int leftPixelX, int bottomPixelY, int pixelWidth, int pixelHeight) {
  Vec2 uv, size;
  PixelRectToUv(leftPixelX, bottomPixelY, pixelWidth, pixelHeight, AtlasWidth, AtlasHeight, uv, size);
  SetQuadUv(quad, uv, size);
}

void SpriteUI::SetSpritePosition(SpriteQuad* quad, Vec2 leftDown) {
  if (!quad) return;
  if (SceneNode* n = quad->node.Get()) n->SetLocalPosition(PlaceFor(leftDown, quad->width, quad->height, 0));
  MarkChanged();
}

TimedRoutine SpriteUI::MoveSprite(SpriteQuad* quad, float time, float delay, Vec2 leftDown) {
  if (delay > 0) co_await WaitForSeconds(delay);
  // Looked up after the delay, so the slide starts from wherever the quad is by then. The quad
  // itself must outlive the routine; only its node is checked.
  SceneNode* n = quad ? quad->node.Get() : nullptr;
  if (!n) co_return;
  Vec3 start = n->LocalPosition();
  Vec3 end = PlaceFor(leftDown, quad->width, quad->height, 0);
  if (time <= 0) {
    n->SetLocalPosition(end);
    MarkChanged();
    co_return;
  }
  float elapsed = 0;
  while (elapsed < time) {
    elapsed += Time::DeltaTime();
    // Clamping makes the last step land exactly on the target: 0.5 s at 0.2 s a frame gives t =
    // 0.4, 0.8, 1.
    if (elapsed > time) elapsed = time;
    float t = elapsed / time;
    // The node may have been destroyed during the wait, so it is fetched again at each step.
    if ((n = quad->node.Get()) == nullptr) co_return;
    n->SetLocalPosition({Smoothstep(start.x, end.x, t), Smoothstep(start.y, end.y, t), Smoothstep(start.z, end.z, t)});
    MarkChanged();
    co_await EndOfFrame();
  }
}

}  // namespace sk
