#pragma once
// A fresh engine per test, with an in-memory store and log capture.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace sk::test {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine(std::make_unique<Engine>()) {
    engine->SetStore(std::make_unique<MemoryKeyValueStore>());
  }
  // Runs `frames` frames of `dt` seconds of real time.
  void Frames(int frames, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine->Tick(dt);
  }
  LogCapture log;
  std::unique_ptr<Engine> engine;
};

}  // namespace sk::test
