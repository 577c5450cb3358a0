#pragma once
// SpriteUI: the HUD's sprite batch. It owns an orthographic "UI Camera" where one unit is one
// screen pixel and places quads by their corner in screen pixels (lower-left with y up, or
// upper-left with y down). Each quad gets its own node "UI Element" under the batch's node, on
// the lowest layer of `UILayer`, at a depth (z) that orders the HUD's layers: larger is further
// back. Positions are local to the batch's node, so a scene may park the whole HUD frame away
// from the level; the camera is a child of that node too.
//
// Owned by its scene node; the quads and their nodes die with it. Moving a quad over time is a
// routine (MoveSprite) the caller runs on a component of its choice.
#include <cstdint>

#include "platform/render/sprite_batch.h"
#include "platform/routine.h"

namespace sk {

class Camera;

class SpriteUI : public SpriteBatch {
 public:
  enum class ZeroLocationEnum : int32_t { LowerLeft = -1, UpperLeft = 1 };
  enum class E_ScreenOrientation : int32_t { Portrait, Landscape };

  int DrawDepth = 100;  // draw order of the HUD camera among cameras
  int UILayer = 0;      // layer mask the HUD camera sees; element nodes take its lowest layer
  ZeroLocationEnum ZeroLocation = ZeroLocationEnum::LowerLeft;
  E_ScreenOrientation ScreenOrientation = E_ScreenOrientation::Portrait;  // kept for scene data
  int AtlasWidth = 1024;  // pixel size of the atlas the rectangles address
  int AtlasHeight = 1024;

  void Awake() override;

  SpriteQuad* AddElement(Vec2 leftDown, float width, float height, float depth, int leftPixelX, int bottomPixelY,
                         int pixelWidth, int pixelHeight);
  SpriteQuad* AddElement(Vec2 leftDown, float width, float height, float depth, Vec2 lowerLeftUV, Vec2 uvSize);
  SpriteQuad* AddUIElement(Vec2 leftDown, float width, float height, float depth, Vec2 lowerLeftUV, Vec2 uvSize);

  // Moves the quad's node to the place of a new corner and size (keeping its depth) and resizes
  // it; the forms with a rectangle also change what it shows.
  void UpdateSpriteSize(SpriteQuad* quad, Vec2 leftDown, float width, float height);
  void UpdateSpriteSize(SpriteQuad* quad, Vec2 leftDown, float width, float height, int leftPixelX,
                        int bottomPixelY, int pixelWidth, int pixelHeight);
  void UpdateSpriteSize(SpriteQuad* quad, Vec2 leftDown, float width, float height, Vec2 lowerLeftUV, Vec2 uvSize);
  // Only the texture rectangle, in atlas pixels.
  void SetSpriteUv(SpriteQuad* quad, int leftPixelX, int bottomPixelY, int pixelWidth, int pixelHeight);
  // Moves the quad's corner, keeping its size; the depth becomes 0.
  void SetSpritePosition(SpriteQuad* quad, Vec2 leftDown);
  // The quad's corner in screen pixels, from where its node is.
  Vec2 SpriteCorner(const SpriteQuad* quad) const;
  // After `delay` seconds, slides the quad's corner to `leftDown` over `time` seconds, easing in
  // and out, at depth 0; with `time` 0 it jumps.
  TimedRoutine MoveSprite(SpriteQuad* quad, float time, float delay, Vec2 leftDown);
  // Refreshes the offsets from the current screen size.
  void UpdateUISize();
  // Removes every element quad and its node (the HUD camera stays), for a layout made anew.
  void RemoveAllElements();

  Camera* UICamera() const { return _uiCamera; }
  int ElementLayer() const;

  // Node-local centre of a quad of this size with its corner at `leftDown`.
  Vec3 PlaceFor(Vec2 leftDown, float width, float height, float depth) const;

 private:
  Camera* _uiCamera = nullptr;
  SceneNode* _uiCameraHolder = nullptr;
  float _xOffset = 0;
  float _yOffset = 0;
};

}  // namespace sk
