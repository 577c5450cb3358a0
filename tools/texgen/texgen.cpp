// texgen: paints the generated textures into the folder given on the command line (the build's
// content/textures), then a manifest listing them. Same output on every run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "textures.h"

// Returns 2 for a wrong argument count, 1 when an output can't be written and 0 on success. The
// first failed save ends the run.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sk_texgen OUTPUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path out = argv[1];
  // The path does double duty: with .png added it is the output file, and unchanged it is the
  // manifest line. A new texture needs only a new entry here.
  struct Job {
    const char* path;
    texgen::Canvas (*paint)();
  } jobs[] = {
      {"Level/floor_stone", texgen::PaintFloorStone},
      {"Level/wall_planks", texgen::PaintWallPlanks},
      {"Level/ground_dirt", texgen::PaintGroundDirt},
      {"Level/wall_stone", texgen::PaintWallStone},
      {"Level/floor_boards", texgen::PaintFloorBoards},
      {"Level/ground_grass", texgen::PaintGroundGrass},
      {"Level/wall_plaster", texgen::PaintWallPlaster},
      {"Gui/Gui4G", texgen::PaintHudAtlas},
  };
  std::string manifest;
  for (const Job& j : jobs) {
    fs::path file = out / (std::string(j.path) + ".png");
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!j.paint().SavePng(file.string())) {
      std::fprintf(stderr, "sk_texgen: cannot write %s\n", file.string().c_str());
      return 1;
    }
    manifest += std::string(j.path) + "\n";
  }
  // Reached only after every job has saved, so a run that fails earlier leaves an existing
  // manifest as it was.
  FILE* f = std::fopen((out / "manifest.txt").string().c_str(), "w");
  if (!f) return 1;
  std::fputs(manifest.c_str(), f);
  std::fclose(f);
  return 0;
}
