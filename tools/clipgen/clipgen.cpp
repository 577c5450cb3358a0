// clipgen --rig <rig template file> --rig-path <template path> --poses <folder> --out <folder>
// Writes <out>/<library>.json for every library described in the pose folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "library_writer.h"
#include "pose_book.h"

// Returns 2 for wrong usage and 1 when reading or writing fails. It stops at the first library
// that fails; those written before it stay on disk.
int main(int argc, char** argv) {
  std::string rigFile, rigPath = "Rig/Humanoid", poses, out;
  // Options are taken in pairs, so a last option without a value is not read; "clipgen --rig"
  // alone ends in the usage text.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--rig") rigFile = argv[i + 1];
    else if (a == "--rig-path") rigPath = argv[i + 1];
    else if (a == "--poses") poses = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
    else {
      std::fprintf(stderr, "clipgen: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (rigFile.empty() || poses.empty() || out.empty()) {
    std::fprintf(stderr, "usage: clipgen --rig FILE [--rig-path PATH] --poses DIR --out DIR\n");
    return 2;
  }
  std::string error;
  std::vector<clipgen::RigBone> rig;
  clipgen::PoseBook book;
  if (!clipgen::ReadRig(rigFile, rig, error) || !book.ReadFolder(poses, error)) {
    std::fprintf(stderr, "clipgen: %s\n", error.c_str());
    return 1;
  }
  std::error_code ec;
  // The error code is not looked at here, because a folder that could not be made shows up when
  // WriteLibrary cannot write its file.
  std::filesystem::create_directories(out, ec);
  for (const clipgen::LibrarySpec& lib : book.Libraries()) {
    if (!clipgen::WriteLibrary(lib, book, rig, rigPath, out + "/" + lib.name + ".json", error)) {
      std::fprintf(stderr, "clipgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
