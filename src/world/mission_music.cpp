// Mission: the level music's cross-fade, one volume step per frame.
#include "platform/audio/audio_source.h"
#include "platform/game_time.h"
#include "world/mission.h"

namespace sk {

void Mission::SetNewMusic(const SoundClip* clip, float volume, float fadeOutTime, float fadeInTime) {
  StopRoutine(musicRoutine_);
  musicRoutine_ = StartRoutine(MusicFade(clip, volume, fadeOutTime, fadeInTime));
}

TimedRoutine Mission::MusicFade(const SoundClip* clip, float volume, float fadeOutTime, float fadeInTime) {
  AudioSource* music = Music.Get();
  if (!music) co_return;
  // Whether a track was started, not whether the device still plays it: the game never reads
  // real-time audio state, so a replayed run takes the same turns.
  if (musicStarted_) {
    if (fadeOutTime <= 0) {
      music->volume = 0;
      music->Stop();
      musicStarted_ = false;
    } else {
      float v0 = music->volume;
      while (music->volume > 0) {
        music->volume = std::max(0.0f, music->volume - v0 * Time::DeltaTime() / fadeOutTime);
        if (music->volume <= 0) break;
        co_await NextFrame();
        if (!(music = Music.Get())) co_return;
      }
      music->Stop();
      musicStarted_ = false;
    }
  }
  if (!clip) co_return;
  music->clip = clip;
  music->Play();
  musicStarted_ = true;
  if (fadeInTime <= 0) {
    music->volume = volume;
    co_return;
  }
  music->volume = 0;
  while (music->volume < volume) {
    co_await NextFrame();
    if (!(music = Music.Get())) co_return;
    music->volume = std::min(volume, music->volume + volume * Time::DeltaTime() / fadeInTime);
  }
}

TimedRoutine Mission::FadeOutMusic(float time) {
  StopRoutine(musicRoutine_);
  musicRoutine_ = {};
  AudioSource* music = Music.Get();
  if (!music) co_return;
  // The fade would start from MaxMusicVolume (0): there is nothing to fade, the music stops.
  (void)time;
  music->volume = MaxMusicVolume;
  music->Stop();
  musicStarted_ = false;
  co_return;
}

}  // namespace sk
