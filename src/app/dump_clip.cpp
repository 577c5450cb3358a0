/*
 * Looks a clip up in its library, puts a ClipPlayer on a fresh humanoid rig and steps the clip's
 * time by hand, without running engine frames. The clip's summary and events go to stdout first,
 * then the pose at each sampled time. A missing clip or rig gives one line on stderr and exit code
 * 1.
 */
#include "dump_clip.h"

#include <cmath>
#include <cstdio>

#include "platform/clips/clip_library.h"
#include "platform/clips/clip_player.h"
#include "platform/clips/clip_system.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
// Shows small negative turns as such: 350 becomes -10, while 180 stays 180.
float Signed(float deg) { return deg > 180.0f ? deg - 360.0f : deg; }
}  // namespace

int DumpClip(Engine& engine, const std::string& clipPath, float frameRate) {
  std::string library = "Player", name = clipPath;
  // The last slash splits the path, so "a/b/c" means clip "c" in library "a/b".
  if (size_t slash = clipPath.rfind('/'); slash != std::string::npos) {
    library = clipPath.substr(0, slash);
    name = clipPath.substr(slash + 1);
  }
  const ClipLibrary* lib = engine.System<ClipSystem>().Library(library);
  const Clip* clip = lib ? lib->Find(name) : nullptr;
  if (!clip) {
    std::fprintf(stderr, "steel-karma: no clip \"%s\" in the clip library \"%s\"\n", name.c_str(), library.c_str());
    return 1;
  }
  SceneNode* actor = engine.Res().Instantiate("Rig/Humanoid");
  if (!actor) {
    std::fprintf(stderr, "steel-karma: the rig template Rig/Humanoid cannot be built\n");
    return 1;
  }
  auto* player = actor->AddComponent<ClipPlayer>();
  player->AddClip(*clip);
  player->Play(name);
  ClipStateRef state = player->State(name);

  std::printf("clip %s/%s length %.3f wrap %s tracks %zu events %zu\n", library.c_str(), name.c_str(), clip->length,
              WrapModeName(clip->wrapMode), clip->tracks.size(), clip->events.size());
  for (const ClipEvent& e : clip->events) {
    // The view need not end in a null, so its length is passed to printf.
    std::string_view m = NameOf(e.message);
    std::printf("event %.3f %.*s\n", e.time, static_cast<int>(m.size()), m.data());
  }
  // Rounds up so the clip's end is sampled: 0.51 s at 30 per second is 15.3, hence frames 0 to 16,
  // the last held at 0.51. The small subtraction stops float error just above a whole number from
  // adding a frame.
  const int frames = static_cast<int>(std::ceil(clip->length * frameRate - 1e-4f));
  for (int f = 0; f <= frames; ++f) {
    float t = std::fmin(clip->length, static_cast<float>(f) / frameRate);
    state.SetTime(t);
    // Poses the bones at the time just set, so it must come before they are read.
    player->Sample();
    std::printf("frame %d t %.3f\n", f, t);
    for (int b = 0; b < player->BoneCount(); ++b) {
      SceneNode* bone = player->Bone(b);
      if (!bone) continue;
      Vec3 p = bone->LocalPosition();
      Vec3 e = bone->LocalRotation().EulerAngles();
      Vec3 w = bone->Position();
      std::printf("  %-48s pos %7.4f %7.4f %7.4f  rot %7.2f %7.2f %7.2f  world %7.3f %7.3f %7.3f\n",
                  player->BonePath(b).c_str(), p.x, p.y, p.z, Signed(e.x), Signed(e.y), Signed(e.z), w.x, w.y, w.z);
    }
  }
  return 0;
}

}  // namespace sk
