#pragma once
// A clip library: the clips of one model, read from content/clips/<path>.json (see
// docs/content.md, "Clip libraries"). The file may name the rig its tracks are written for
// ("rig": a template path); every track path must then exist in that rig. Reading is
// all-or-nothing: the first fault (a bone the rig lacks, a negative length, keys out of order,
// an unknown field) rejects the whole file with the file and JSON pointer named.
// Libraries are loaded once through ClipSystem::Library and live as long as the engine.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clips/clip.h"

namespace sk {

class DataValue;
class ReadContext;

class ClipLibrary {
 public:
  const std::string& Name() const { return name_; }
  const std::string& Rig() const { return rig_; }
  int Count() const { return static_cast<int>(clips_.size()); }
  const Clip& At(int i) const { return *clips_[i]; }
  const Clip* Find(std::string_view name) const;

  // Reads a parsed library file. `rigPaths` lists the node paths of the rig named by the file
  // (null: the file names no rig, or the caller does not check). `name` is the library's path.
  bool Read(const DataValue& doc, std::string_view name, const std::vector<std::string>* rigPaths, ReadContext& ctx);
  // The rig template path a parsed file names, "" when none.
  static std::string RigOf(const DataValue& doc);

  void Add(std::unique_ptr<Clip> clip) { clips_.push_back(std::move(clip)); }

 private:
  std::string name_;
  std::string rig_;
  std::vector<std::unique_ptr<Clip>> clips_;
};

// Every node path of a node description (a rig template): "" for the root, then "pelvis",
// "pelvis/spine", ... by node names.
void CollectNodePaths(const DataValue& nodeDesc, std::vector<std::string>& out);

}  // namespace sk
