#pragma once
// A camera on a node: looks along the node's forward (+Z), perspective or orthographic, drawn in
// order of `depth` (lower first) into its viewport rectangle, seeing only the layers in its
// culling mask. The render world lists live cameras; the host draws each one's visible set.
// Matrices are computed on demand from the node's world transform (cheap: a few glm calls).
#include <cstdint>

#include "platform/component.h"
#include "platform/render/mat4.h"
#include "platform/render/render_types.h"

namespace sk {

enum class E_CameraClear : uint8_t { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
 public:
  bool orthographic = false;
  float fieldOfView = 60;        // vertical, degrees
  float orthographicSize = 5;    // half the view height in world units
  bool pixelSized = false;       // orthographic size follows the target: one unit per pixel
  // An orthographic view at least this wide for its height: a narrower screen shows more height
  // instead, so what was framed for that shape stays whole on it (0: the height always rules).
  float orthographicMinAspect = 0;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  int cullingMask = -1;          // bit per layer; -1 sees everything
  ViewRect rect;
  E_CameraClear clearFlags = E_CameraClear::SolidColor;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};  // the horizon colour of the sky it clears to
  // What the camera is about (the hero): opaque props between the camera and this point draw
  // faded, so a beam or a wall never hides it. Set by the game's camera each frame.
  bool hasFocus = false;
  Vec3 focus;

  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(cullingMask) >> layer) & 1u) != 0;
  }
  // Width / height of this camera's viewport on a target of the given pixel size.
  float Aspect(int targetWidth, int targetHeight) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  Mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }

  // Screen pixels have their origin at the lower-left corner of the target. The z of the result
  // is the distance in front of the camera along its forward axis.
  Vec3 WorldToScreenPoint(Vec3 world, int targetWidth, int targetHeight) const;
  // The ray from the camera through a screen pixel (direction normalised).
  void ScreenPointToRay(Vec2 screen, int targetWidth, int targetHeight, Vec3& origin, Vec3& direction) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sk
