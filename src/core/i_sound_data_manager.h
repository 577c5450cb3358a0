#pragma once
// The level's shared sound table (SoundDataManager, src/audio): the clips every actor shares.
// A null clip plays nothing.
namespace sk {

class SoundClip;

class ISoundDataManager {
 public:
  virtual ~ISoundDataManager() = default;
  virtual const SoundClip* KnockDownSound() const = 0;
  virtual const SoundClip* FatalitySound() const = 0;
  // A button-press sound, one of the table's control sounds at random; null when it has none.
  virtual const SoundClip* ControlSound() const { return nullptr; }

  static ISoundDataManager* Instance() { return s_instance; }
  static void SetInstance(ISoundDataManager* sounds) { s_instance = sounds; }

 private:
  inline static ISoundDataManager* s_instance = nullptr;
};

}  // namespace sk
