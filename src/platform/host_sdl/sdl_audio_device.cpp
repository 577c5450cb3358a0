/*
 * Connects SDL's audio callback to AudioMixer::Render. OpenSdlAudio opens the device, hands it to
 * the mixer as an SdlAudioDevice and then starts it; from there SDL calls Callback on its own
 * thread until Close.
 */
#include "platform/host_sdl/sdl_audio_device.h"

#include <SDL.h>

#include <memory>

#include "platform/audio/audio_mixer.h"
#include "platform/log.h"

namespace sk {

namespace {

class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice(SDL_AudioDeviceID id, bool ownsSubsystem) : id_(id), ownsSubsystem_(ownsSubsystem) {}
  ~SdlAudioDevice() override { Close(); }
  void Close() override {
    // A second Close, such as the destructor's, stops here, so the subsystem is released once.
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);  // waits for a running callback to return
    id_ = 0;
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  SDL_AudioDeviceID id_;
  bool ownsSubsystem_;
};

void Callback(void* userdata, Uint8* stream, int bytes) {
  // A frame is two floats, 8 bytes, so a request for 4096 bytes renders 512 frames.
  static_cast<AudioMixer*>(userdata)->Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

bool OpenSdlAudio(AudioMixer& mixer) {
  bool ownsSubsystem = false;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogWarning("Audio: no sound output (%s); the game plays silently", SDL_GetError());
      return false;
    }
    ownsSubsystem = true;
  }
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kDefaultSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // ~10 ms at 48 kHz: short enough for hits to land on the frame they happen
  want.callback = Callback;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // The rate alone may differ from the request; SDL converts format and channels, which Callback's
  // cast to float relies on.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (id == 0) {
    LogWarning("Audio: no sound device (%s); the game plays silently", SDL_GetError());
    if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer.SetSampleRate(have.freq);
  mixer.AttachDevice(std::make_unique<SdlAudioDevice>(id, ownsSubsystem));  // per-frame rendering stops
  // The device opens paused, so the mixer has its rate and its device before the first callback.
  SDL_PauseAudioDevice(id, 0);
  return true;
}

}  // namespace sk
