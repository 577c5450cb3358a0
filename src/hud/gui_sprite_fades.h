#pragma once
// The HUD's small per-quad animations, shared by the fight feedback and the control pictures.
// Each is a routine for QuadRoutines to run on the GuiManager; `time` and `speed` are in seconds
// of scaled game time, so a paused game freezes them.
#include "platform/routine.h"

namespace sk {

class SpriteUI;
struct SpriteQuad;

// Shows the quad white and transparent, then raises its alpha to 1 over `time`.
TimedRoutine ShowSprite(SpriteUI& ui, SpriteQuad* quad, float time);
// From alpha 1 down to 0 over `time`, then hides the quad.
TimedRoutine DisappearSprite(SpriteUI& ui, SpriteQuad* quad, float time);
// `count` pulses: each swells the quad about its centre from the base size to `scale` times it
// and back (sine-shaped, p from 0 to 2 at `speed` per second); `scale` drops by `decrease` after
// each. With `fadeSecondHalf` the alpha follows 2 - p while p > 1.
TimedRoutine BlinkSprite(SpriteUI& ui, SpriteQuad* quad, float scale, float speed, int count, float decrease,
                         float baseWidth, float baseHeight, bool fadeSecondHalf = false);

}  // namespace sk
