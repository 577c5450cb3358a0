/*
 * Maps between world space and target pixels through the node's transform and the viewport
 * rectangle, and lists the camera in the render world while enabled. Both screen conversions take
 * the aspect from the same viewport, so they undo each other only when given the same target size.
 */
#include "platform/render/camera.h"

#include "platform/render/render_world.h"
#include "platform/scene_node.h"

namespace sk {

float Camera::Aspect(int targetWidth, int targetHeight) const {
  float w = static_cast<float>(targetWidth) * rect.width;
  float h = static_cast<float>(targetHeight) * rect.height;
  return h > 0 ? w / h : 1.0f;
}

Mat4 Camera::ViewMatrix() const { return Mat4::View(Node().Position(), Node().Rotation()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographic) {
    // Below the minimum aspect the half width stays fixed and the height grows: size 5, minimum
    // 1.6 and aspect 0.8 give half height 10 and half width 8.
    const float half = aspect > 0 && aspect < orthographicMinAspect ? orthographicSize * orthographicMinAspect / aspect
                                                                    : orthographicSize;
    return Mat4::Orthographic(half * aspect, half, nearClipPlane, farClipPlane);
  }
  return Mat4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, int targetWidth, int targetHeight) const {
  float aspect = Aspect(targetWidth, targetHeight);
  Vec3 ndc = ViewProjection(aspect).MultiplyPoint(world);
  float vx = rect.x * targetWidth, vy = rect.y * targetHeight;
  float vw = rect.width * targetWidth, vh = rect.height * targetHeight;
  // Measured in world units, since ndc.z is not a distance; negative means the point is behind the
  // camera.
  float along = Dot(world - Node().Position(), Node().Forward());
  return {vx + (ndc.x * 0.5f + 0.5f) * vw, vy + (ndc.y * 0.5f + 0.5f) * vh, along};
}

void Camera::ScreenPointToRay(Vec2 screen, int targetWidth, int targetHeight, Vec3& origin, Vec3& direction) const {
  float vx = rect.x * targetWidth, vy = rect.y * targetHeight;
  float vw = rect.width * targetWidth, vh = rect.height * targetHeight;
  // A viewport without width falls back to its centre instead of dividing by zero.
  float nx = vw > 0 ? (screen.x - vx) / vw * 2 - 1 : 0;
  float ny = vh > 0 ? (screen.y - vy) / vh * 2 - 1 : 0;
  Mat4 inv = ViewProjection(Aspect(targetWidth, targetHeight)).Inverse();
  Vec3 nearPoint = inv.MultiplyPoint({nx, ny, -1});
  Vec3 farPoint = inv.MultiplyPoint({nx, ny, 1});
  origin = nearPoint;
  direction = (farPoint - nearPoint).Normalized();
}

void Camera::OnEnable() { RenderWorld::Of().Add(this); }
void Camera::OnDisable() { RenderWorld::Of().Remove(this); }

}  // namespace sk
