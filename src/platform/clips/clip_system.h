#pragma once
// The engine system behind clip players: advances every live ClipPlayer once per frame (frame
// step 5, Engine's Animate) by the scaled frame time, writes the poses, then delivers the clip
// events of the frame. It also owns the clip libraries, loaded once by path from
// content/clips/<path>.json (source content first, then generated) and kept for the engine's
// life. Players register themselves while live; iteration survives players enabling or
// disabling during event delivery.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace sk {

class ClipLibrary;
class ClipPlayer;

class ClipSystem : public EngineSystem {
 public:
  ClipSystem();
  ~ClipSystem() override;

  static ClipSystem* Current();  // of the current engine, created on first use

  void Animate(float deltaTime) override;
  void EndOfFrame() override;

  // The library at content/clips/<path>.json; null with one log line (file, field) when it is
  // missing or rejected. A failed path is not retried.
  const ClipLibrary* Library(std::string_view path);
  // Parses and checks a library file without caching it (tools, tests). False with the error.
  static bool LoadLibraryFile(const std::string& file, std::string_view name, ClipLibrary& out,
                              std::string& error);

  void Register(ClipPlayer* player);
  void Unregister(ClipPlayer* player);
  int PlayerCount() const;

 private:
  std::vector<ClipPlayer*> players_;  // null holes are compacted at the end of the frame
  bool holes_ = false;
  std::map<std::string, std::unique_ptr<ClipLibrary>, std::less<>> libraries_;
};

}  // namespace sk
