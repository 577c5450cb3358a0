#pragma once
// The scene's sun: one directional light shining along its node's forward axis, the ambient
// term and the linear distance fog. The first live Light is the one drawn; without any the host
// uses a soft default from above.
#include "platform/component.h"
#include "platform/render/render_types.h"

namespace sk {

class Light : public Component {
 public:
  Color color{1.0f, 0.96f, 0.88f, 1};
  float intensity = 1.0f;
  Color ambientColor{0.32f, 0.34f, 0.40f, 1};
  bool fogEnabled = true;
  Color fogColor{0.55f, 0.60f, 0.66f, 1};
  float fogStart = 25;  // distance from the camera where fog begins
  float fogEnd = 90;    // distance where fog is total

  // Direction the light travels, in world space.
  Vec3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

// What the host needs to light a frame, whether or not a Light exists.
struct LightingState {
  Vec3 direction{0.35f, -0.85f, 0.4f};
  Color color{1, 1, 1, 1};
  Color ambient{0.35f, 0.35f, 0.4f, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogStart = 30, fogEnd = 100;
};

}  // namespace sk
