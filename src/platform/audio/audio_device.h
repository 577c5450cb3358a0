#pragma once
// A sound output that pulls the mix (the SDL host's device). The mixer owns it and closes it
// before anything the mix reads is freed, so the device's callback never sees a dead voice.
namespace sk {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Stops the callback and releases the device; after it returns no Render call is in flight.
  virtual void Close() = 0;
};

}  // namespace sk
