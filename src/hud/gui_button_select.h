#pragma once
// The highlight laid over a control picture while it is held: one quad per button and one for
// the stick base, all showing the same atlas ring.
namespace sk {

struct SpriteQuad;

struct GuiButtonSelect {
  static constexpr int UvLeft = 484;
  static constexpr int UvTop = 342;
  static constexpr int UvWidth = 114;
  static constexpr int UvHeight = 114;
  inline static SpriteQuad* SpriteX = nullptr;
  inline static SpriteQuad* SpriteO = nullptr;
  inline static SpriteQuad* SpriteUse = nullptr;
  inline static SpriteQuad* SpriteRoll = nullptr;
  inline static SpriteQuad* SpriteJoystick = nullptr;
};

}  // namespace sk
