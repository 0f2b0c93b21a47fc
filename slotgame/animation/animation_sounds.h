#pragma once
// Notes of the spin's leading light: a rising scale limited by a wall-clock cool-down, switching to a
// longer last-round scale for the slow-down. Every other lamp animation plays the silent player.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/audio/audio_clips.h"
#include "framework/kernel/scene_module.h"

namespace Engine {
class Runtime;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}

namespace GameLogic::AnimationSystem {

class INormalAnimationSoundPlayer {
 public:
  virtual ~INormalAnimationSoundPlayer() = default;
  // Asked at every performed frame.
  virtual void PlayRoundSound() = 0;
  // The slow-down begins fromlast frames before the end.
  virtual void SwitchToLastRoundPlayer(int fromlast) = 0;
  // At the start of every spin.
  virtual void Init() = 0;
  // Once, before the first spin.
  virtual void SetUp() = 0;
};

class IRoundSoundPlayerUnit {
 public:
  virtual ~IRoundSoundPlayerUnit() = default;
  // The next note of the scale.
  virtual void PlayRoundSound() = 0;
};

// Seconds that must pass between two notes (editor data of the module).
struct NormalAnimationSoundCoolDownTime {
  float coolDownTime = 0.0f;
};

// Marks the constructor parameter that receives the spin's note player.
struct NormalRoundSoundTag {};

// A scale played note by note, from the start again past its top.
class RoundSoundPlayerUnit : public IRoundSoundPlayerUnit {
 public:
  using Inject = Engine::DI::Deps<GameFramework::Audio::GameSoundPlayer>;
  explicit RoundSoundPlayerUnit(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer)
      : soundPlayer_(std::move(soundPlayer)) {}

  void SetRoundSound(std::vector<GameFramework::Audio::SoundClip> roundSounds) {
    roundSounds_ = std::move(roundSounds);
  }
  void SetSoundIndex(int index) { soundIndex_ = index; }
  int GetSoundIndex() const { return soundIndex_; }
  void Init() { soundIndex_ = 0; }
  int GetTotalClipsCounts() const { return static_cast<int>(roundSounds_.size()); }
  void PlayRoundSound() override;
  // A note outside the scale raises IndexOutOfRangeException.
  void PlayRoundSound(int soundIndex);
  void Stop();

 private:
  void IncreaseRoundSoundIndex_();

  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> soundPlayer_;
  int soundIndex_ = 0;
  std::vector<GameFramework::Audio::SoundClip> roundSounds_;
};
ENGINE_DI_FACTORY_DECL(RoundSoundPlayerUnit)

class NormalAnimationSoundPlayer : public INormalAnimationSoundPlayer {
 public:
  using Inject = Engine::DI::Deps<RoundSoundPlayerUnit, RoundSoundPlayerUnit,
                                  NormalAnimationSoundCoolDownTime, Engine::Runtime>;
  // The runtime's device clock is the wall clock read for the cool-down.
  NormalAnimationSoundPlayer(std::shared_ptr<RoundSoundPlayerUnit> roundSoundPlayer,
                             std::shared_ptr<RoundSoundPlayerUnit> lastRoundSoundPlayer,
                             std::shared_ptr<NormalAnimationSoundCoolDownTime> coolDownTime,
                             std::shared_ptr<Engine::Runtime> runtime);

  void PlayRoundSound() override;
  void SwitchToLastRoundPlayer(int fromlast) override;
  void Init() override;
  void SetUp() override;

  // The local wall clock's seconds within the minute, with its milliseconds (0 to 59.999).
  float GetMillisecondNow() const;
  // Time since the last request; a step back (a new minute) counts 0.
  float CalculateFramePassTime(float currentTime) const;
  bool IsCoolDownFinished() const;

 private:
  std::shared_ptr<RoundSoundPlayerUnit> roundSoundPlayer_;
  std::shared_ptr<RoundSoundPlayerUnit> lastRoundSoundPlayer_;
  std::shared_ptr<NormalAnimationSoundCoolDownTime> coolDownTime_;
  std::shared_ptr<Engine::Runtime> runtime_;
  IRoundSoundPlayerUnit* currentRoundSoundPlayer_;
  float passingTime_ = 0.0f;
  float prevMillisecond_ = 0.0f;
};
ENGINE_DI_FACTORY_DECL(NormalAnimationSoundPlayer)

// Plays nothing.
class MockNormalAnimationSoundPlayer : public INormalAnimationSoundPlayer {
 public:
  void PlayRoundSound() override {}
  void SwitchToLastRoundPlayer(int) override {}
  void Init() override {}
  void SetUp() override {}
};
ENGINE_DI_FACTORY_DECL(MockNormalAnimationSoundPlayer)

class NormalAnimationSoundModule : public GameFramework::SceneModule {
 public:
  void Load() override;
  void SetCoolDownTime(NormalAnimationSoundCoolDownTime coolDownTime) {
    normallAnimationSoundCoolDownTime_ = coolDownTime;
  }

 private:
  NormalAnimationSoundCoolDownTime normallAnimationSoundCoolDownTime_;
};

}  // namespace GameLogic::AnimationSystem
