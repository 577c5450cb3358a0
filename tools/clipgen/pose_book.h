#pragma once
// The pose sources of clipgen: named poses (per-bone Euler angles, a root offset, built on a
// base pose or mirrored from another) and the clips of each library (poses at times, with an
// ease into each key, and events). Every file of content/poses/ may hold "poses" (one shared
// name space) and a "library" with its "clips".
#include <map>
#include <string>
#include <vector>

namespace clipgen {

struct Euler {
  double x = 0, y = 0, z = 0;
};

struct Pose {
  std::map<std::string, Euler> bones;  // bone name -> degrees; absent: 0 (the rest pose)
  Euler offset;                        // root (pelvis) offset from its rest position, metres
};

struct PoseKey {
  double t = 0;
  std::string pose;
  std::string ease = "linear";
};

struct EventSpec {
  double t = 0;
  std::string message;
  std::string argText;
  double argNumber = 0;
  int argKind = 0;  // 0 none, 1 number, 2 text
};

struct ClipSpec {
  std::string name;
  double length = 0;  // seconds of game time at `speed`
  double speed = 1;   // the speed the clip table plays it at: written times are multiplied by it
  std::string wrap = "once";
  std::vector<PoseKey> keys;
  std::vector<EventSpec> events;
  std::string source;  // file, for errors
};

struct LibrarySpec {
  std::string name;
  std::vector<std::string> include;  // libraries whose clips come first
  std::vector<ClipSpec> clips;
  std::string source;
};

struct PoseSource {
  std::string file;
  std::string name;
  std::string base, mirror;
  std::map<std::string, Euler> bones, add;
  bool hasOffset = false;
  Euler offset;
};

class PoseBook {
 public:
  // Reads every *.json of the folder (sorted by name). False with `error` naming file and field.
  bool ReadFolder(const std::string& folder, std::string& error);
  // Resolves a pose by name (bases and mirrors first). False when unknown or cyclic.
  bool Resolve(const std::string& name, Pose& out, std::string& error);
  const std::vector<LibrarySpec>& Libraries() const { return libraries_; }
  const LibrarySpec* FindLibrary(const std::string& name) const;

 private:
  bool ReadFile(const std::string& file, std::string& error);
  bool ResolveDepth(const std::string& name, Pose& out, std::string& error, int depth);
  std::map<std::string, PoseSource> sources_;
  std::map<std::string, Pose> resolved_;
  std::vector<LibrarySpec> libraries_;
};

// The left/right twin of a bone name ("thighL" <-> "thighR"), or the name itself.
std::string MirrorBone(const std::string& bone);

}  // namespace clipgen
