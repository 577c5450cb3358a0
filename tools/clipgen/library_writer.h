#pragma once
// Turns a library of pose keys into the clip library file the game loads: one rotation track
// per bone of the rig (a single key when the bone holds still), the root offset as the pelvis
// position track, loops closed on their first pose, and the events.
#include <string>
#include <vector>

#include "pose_book.h"

namespace clipgen {

struct RigBone {
  std::string name;
  std::string path;
  Euler rest;  // rest position in the parent
};

// Reads the rig template: every named node below its root, in file order.
bool ReadRig(const std::string& file, std::vector<RigBone>& out, std::string& error);

bool WriteLibrary(const LibrarySpec& lib, PoseBook& book, const std::vector<RigBone>& rig,
                  const std::string& rigPath, const std::string& outFile, std::string& error);

}  // namespace clipgen
