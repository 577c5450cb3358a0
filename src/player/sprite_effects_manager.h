#pragma once
// Blood decals and ground shadows of the level, drawn as quads of the SpriteBatch on the same
// node (added when the scene gives none). Splashes appear at full size; pools grow from 0.5 m to
// their length at 0.8 m per second. Finished decals are kept oldest first and trimmed to
// MaxSprites, one per physics step. Shadows are re-projected under their characters once per
// frame after all updates; a released shadow is hidden and reused by the next character.
//
// One per level; registered as Instance(), as the agent core's ISpriteEffectsManager and as the
// mission's GameLinks::effects while it lives. Decal nodes are children of this node and are
// recycled, so steady fights create no nodes and no quads beyond the caps.
#include <vector>

#include "core/i_sprite_effects_manager.h"
#include "platform/component.h"
#include "platform/math3d.h"
#include "platform/render/render_types.h"
#include "world/game_links.h"

namespace sk {

class SpriteBatch;
struct SpriteQuad;

class SpriteEffectsManager : public Component, public ISpriteEffectsManager, public MissionEffects {
 public:
  int MaxSprites = 30;
  // Pixel size of the effect atlas the batch's material shows.
  int AtlasWidth = 256;
  int AtlasHeight = 256;
  Color BloodColor{0.42f, 0.02f, 0.02f, 0.9f};
  Color ShadowColor{0, 0, 0, 0.45f};

  struct Shadow {
    SpriteQuad* Quad = nullptr;
    NodeHandle Parent;     // the character it lies under
    SceneNode* Node = nullptr;  // the quad's own node, a child of the manager
    float Offset = 0.2f;   // height above the ground
  };

  std::vector<SpriteQuad*> Sprites;  // finished blood quads, oldest first
  std::vector<SpriteQuad*> Growing;  // pools still growing (never trimmed)
  std::vector<Shadow> Shadows;

  static SpriteEffectsManager* Instance();

  void CreateBlood(SceneNode& t) override;
  void CreateBloodSlatter(SceneNode& t, float minLen, float maxLen) override;
  TimedRoutine UpdateSplatter(SpriteQuad* quad, float size, float maxSize, float speed);
  void CreateShadow(SceneNode& parent, float width, float height) override;
  void ReleaseShadow(SceneNode& parent) override;
  void ReleaseBloodSprites();
  void ReleaseShadows();
  void ReleaseAllBlood() override { ReleaseBloodSprites(); }

  SpriteBatch* Batch() const { return batch_; }

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // A flat node at t's place turned by a random whole number of degrees about the vertical.
  SceneNode* TakeDecalNode(const char* name, Vec3 position, float yawDeg);
  void FreeDecal(SpriteQuad* quad);
  void RemoveBlood(SpriteQuad* quad);

  SpriteBatch* batch_ = nullptr;
  std::vector<SceneNode*> freeNodes_;  // decal nodes whose quad was removed
  Vec2 splashA_[2], splashB_[2], splatter_[2], shadow_[2];  // uv lower-left and size
};

}  // namespace sk
