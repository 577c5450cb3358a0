/*
 * Drives the registered players in two passes per frame, poses first and events second, and loads
 * clip libraries on demand into a cache keyed by path. The player list may change during either
 * pass: removal leaves a null hole and addition appends, so indexes stay valid until EndOfFrame
 * closes the holes. Library files are parsed from JSON, and a rig they name supplies the node
 * paths handed to the library's reader.
 */
#include "platform/clips/clip_system.h"

#include <algorithm>

#include "platform/clips/clip_library.h"
#include "platform/clips/clip_player.h"
#include "platform/component_registry.h"
#include "platform/data_value.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace sk {

ClipSystem::ClipSystem() { players_.reserve(64); }
ClipSystem::~ClipSystem() = default;

ClipSystem* ClipSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->System<ClipSystem>() : nullptr;
}

void ClipSystem::Animate(float deltaTime) {
  // The count is fixed before both passes, so a player registered by an event handler waits for
  // the next frame. Indexing also survives a push_back that reallocates the list.
  const size_t count = players_.size();
  for (size_t i = 0; i < count; ++i)
    if (ClipPlayer* p = players_[i]) p->Advance(deltaTime);
  // A player unregistered by an earlier handler reads as null here, so its collected events are
  // not sent.
  for (size_t i = 0; i < count; ++i)
    if (ClipPlayer* p = players_[i]) p->DeliverEvents();
}

void ClipSystem::EndOfFrame() {
  if (!holes_) return;
  players_.erase(std::remove(players_.begin(), players_.end(), nullptr), players_.end());
  holes_ = false;
}

void ClipSystem::Register(ClipPlayer* player) {
  // Registering twice has no effect. A player that leaves and returns within a frame goes to the
  // end: [A, B] becomes [null, B, A], then [B, A] after compaction.
  if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void ClipSystem::Unregister(ClipPlayer* player) {
  for (ClipPlayer*& p : players_)
    if (p == player) {
      p = nullptr;
      holes_ = true;
    }
}

int ClipSystem::PlayerCount() const {
  return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](ClipPlayer* p) { return p != nullptr; }));
}

namespace {
bool ReadLibrary(const DataValue& doc, const std::string& file, std::string_view name, ClipLibrary& out,
                 std::string& error) {
  std::vector<std::string> rigPaths;
  // Stays null when the file names no rig. Otherwise it points into rigPaths, which must therefore
  // outlive the Read call.
  const std::vector<std::string>* check = nullptr;
  std::string rig = ClipLibrary::RigOf(doc);
  if (!rig.empty()) {
    Engine* e = Engine::Current();
    // Resolved first so that a missing rig is reported once, by us, with the field.
    const bool exists = e && !e->Res().Resolve("templates", rig, ".json").empty();
    const DataValue* rigDesc = exists ? e->Res().LoadTemplate(rig) : nullptr;
    if (!rigDesc) {
      error = file + ": at /rig: expected an existing rig template, \"" + rig + "\" is not one";
      return false;
    }
    CollectNodePaths(*rigDesc, rigPaths);
    check = &rigPaths;
  }
  ReadContext ctx(file);
  if (!out.Read(doc, name, check, ctx)) {
    error = ctx.Error();
    return false;
  }
  return true;
}
}  // namespace

bool ClipSystem::LoadLibraryFile(const std::string& file, std::string_view name, ClipLibrary& out,
                                 std::string& error) {
  std::string text;
  if (!ReadTextFile(file, text, &error)) return false;
  DataValue doc;
  if (!ParseJson(text, file, doc, error)) return false;
  return ReadLibrary(doc, file, name, out, error);
}

const ClipLibrary* ClipSystem::Library(std::string_view path) {
  auto it = libraries_.find(path);
  if (it != libraries_.end()) return it->second.get();
  std::unique_ptr<ClipLibrary> lib;
  Engine* e = Engine::Current();
  std::string file = e ? e->Res().Resolve("clips", path, ".json") : std::string();
  if (file.empty()) {
    Log("clip library clips/%.*s not found", static_cast<int>(path.size()), path.data());
  } else {
    lib = std::make_unique<ClipLibrary>();
    std::string error;
    if (!LoadLibraryFile(file, path, *lib, error)) {
      Log("%s", error.c_str());
      lib.reset();
    }
  }
  // Taken before the move empties lib. A failed load is stored as null too, so later lookups
  // return null without reading the file or logging again.
  const ClipLibrary* raw = lib.get();
  libraries_.emplace(std::string(path), std::move(lib));
  return raw;
}

}  // namespace sk
