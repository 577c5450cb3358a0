#pragma once
// Blood decals and ground shadows of the level, drawn as quads of the SpriteBatch on the same
// node (added when the scene gives none). Splashes appear at full size; pools grow from 0.5 m to
// their length at 0.8 m per second. Finished decals are kept oldest first and trimmed to
// MaxSprites, one per physics step. Shadows are re-projected under their characters once per
// frame after all updates; a released shadow is hidden and reused by the next character.
//
// Each blood decal keeps its own quad (size, shape, place: the record the rules above speak of)
// and is drawn laid on the level's faces (decal_geometry.h): the faces under it are gathered once
// when it is made, and every change of size cuts them again to the square, into free-form quads
// of a second batch ("BloodDecals"); the decal's own quad then stays hidden. Where no face is
// found it lies flat as its quad. Shapes come in families (variant A, variant B, pools) of a few
// painted splats each, picked by the decal's yaw. A finished decal lies for BloodHold seconds,
// then dries and fades over BloodFade and goes.
//
// One per level; registered as Instance(), as the agent core's ISpriteEffectsManager and as the
// mission's GameLinks::effects while it lives. Decal nodes are children of this node and are
// recycled; the decal slots, their faces and pieces are made at Awake (DecalSlots), so steady
// fights create no nodes and no quads beyond the caps. A decal beyond the slots lies flat (one
// log line).
#include <vector>

#include "platform/render/decal_geometry.h"

#include "core/i_sprite_effects_manager.h"
#include "platform/component.h"
#include "platform/math3d.h"
#include "platform/render/render_types.h"
#include "world/game_links.h"

namespace sk {

class Renderer;
class SpriteBatch;
struct SpriteQuad;

class SpriteEffectsManager : public Component, public ISpriteEffectsManager, public MissionEffects {
 public:
  int MaxSprites = 30;
  // Pixel size of the effect atlas the batch's material shows.
  int AtlasWidth = 512;
  int AtlasHeight = 384;
  Color BloodColor{0.42f, 0.02f, 0.02f, 0.9f};
  Color ShadowColor{0, 0, 0, 0.45f};
  Color DryColor{0.2f, 0.03f, 0.02f, 0.8f};  // what blood darkens to as it fades
  float BloodHold = 25;  // seconds a finished decal lies at full colour
  float BloodFade = 5;   // seconds it then takes to dry and fade away
  int DecalSlots = 48;   // decals laid on faces at once (finished and growing)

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
  // The batch of the decals' pieces laid on faces (null before Awake).
  SpriteBatch* FaceBatch() const;
  // Pieces drawn for the decal of `quad` (0: it lies flat as its quad, or it is gone).
  int PiecesOf(const SpriteQuad* quad) const;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  // A flat node at t's place turned by a random whole number of degrees about the vertical.
  SceneNode* TakeDecalNode(const char* name, Vec3 position, float yawDeg);
  void FreeDecal(SpriteQuad* quad);
  void RemoveBlood(SpriteQuad* quad);

  static constexpr int kPiecesPerDecal = 96;
  static constexpr int kFacesPerDecal = 48;
  struct Decal {
    SpriteQuad* quad = nullptr;  // null: a free slot
    DecalFrame frame;
    int faces = 0;   // gathered faces in faces_[slot * kFacesPerDecal ...]
    int pieces = 0;  // quads made in pieces_[slot * kPiecesPerDecal ...], the drawn ones first
    int drawn = 0;
    Vec2 uv0, uvSize;  // the shape's atlas cell
    float age = 0;     // seconds since it finished
    bool finished = false;
    // The renderers its faces belong to, and whether each was drawn when last looked at: a face
    // of one that stops being drawn (a gate that opens) loses its pieces.
    static constexpr int kSources = 8;
    Handle<Renderer> sources[kSources];
    bool sourceLive[kSources] = {};
    int sourceCount = 0;
  };
  // Whether a face's renderer still draws (untracked ones count as drawing).
  bool FaceShown(const Decal& d, const DecalTriangle& face) const;
  void WatchSources(int slot);
  // Gathers the faces a decal of `quad` (at its full side `side`) lies on, in a free slot.
  void LayOnFaces(SpriteQuad* quad, float side);
  Decal* DecalOf(const SpriteQuad* quad);
  // Cuts the decal's faces to its quad's current size and draws them.
  void Cut(int slot);
  void SetDecalColor(int slot, Color c);
  void FreeSlot(int slot);
  // Each frame: drops the pieces of faces that stopped being drawn, fades finished decals.
  void Age(float dt);
  const Vec2* ShapeOf(const Vec2 (*family)[2], int count, float yawDeg) const;

  SpriteBatch* batch_ = nullptr;
  Handle<SpriteBatch> faceBatch_;
  NodeHandle faceNode_;
  std::vector<Decal> decals_;
  std::vector<DecalTriangle> faces_;
  std::vector<SpriteQuad*> pieces_;
  int slotsHighWater_ = 0;
  bool reportedFull_ = false;
  std::vector<SceneNode*> freeNodes_;  // decal nodes whose quad was removed
  static constexpr int kShapes = 3;
  Vec2 splashA_[kShapes][2], splashB_[kShapes][2], splatter_[kShapes][2], shadow_[2];  // uv lower-left, size
};

}  // namespace sk
