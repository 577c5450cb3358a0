#pragma once
// A fingerprint of the running game, to tell whether two runs are the same run frame for frame
// (replays, determinism tests). The engine part covers the frame count, the clocks, the random
// generator and every node of the live scene (active flags, world positions and rotations, bit
// for bit); the game may add its own state (health, actions, plans, score) through one
// registered function. Costs a walk of the scene: taken every N frames, not every frame.
#include <cstddef>
#include <cstdint>

namespace sk {

class Engine;

// Mixes values into a 64-bit hash (FNV-1a over their bytes).
class StateHasher {
 public:
  void Add(uint64_t v);
  void Add(int64_t v) { Add(static_cast<uint64_t>(v)); }
  void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
  void Add(bool v) { Add(static_cast<uint64_t>(v)); }
  void Add(float v);
  // One round per byte: for long runs of bytes (file contents).
  void AddBytes(const void* data, size_t size);
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

using GameStateHashPart = void (*)(StateHasher&);
// The game's share of the hash (one function; null to clear).
void SetGameStateHashPart(GameStateHashPart part);

uint64_t StateHash(Engine& engine);

}  // namespace sk
