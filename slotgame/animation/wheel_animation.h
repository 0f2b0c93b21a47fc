#pragma once
// One moving light on the lamp ring: a list of ring positions played one per frame, each frame lighting its
// lamp and darkening the previous frame's, with actions at given frames and listeners at the end.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/animation/listener_list.h"

namespace GameLogic::LittlePirrinGame {
class LampRoomHolder;
}

namespace GameLogic::AnimationSystem {

class INormalAnimationSoundPlayer;
class MockNormalAnimationSoundPlayer;

struct ActionOfFrame {
  ActionOfFrame(int frame, std::function<void()> action) : frame(frame), action(std::move(action)) {}
  int frame;
  std::function<void()> action;
};

class ActionOfFrameContainer {
 public:
  void AddActionOfFrame(ActionOfFrame actionOfFrame) { actionOfFrames_.push_back(std::move(actionOfFrame)); }
  // Every action of the frame, in order of addition.
  void TriggerActionOfFrame(int frame) const;
  void Clear() { actionOfFrames_.clear(); }

 private:
  std::vector<ActionOfFrame> actionOfFrames_;
};
ENGINE_DI_FACTORY_DECL(ActionOfFrameContainer)

// Lights the lamps of an animation's frames through the light counters.
class WheelAnimationPerformer {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGame::LampRoomHolder>;
  explicit WheelAnimationPerformer(std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampsRoom)
      : lampsRoom_(std::move(lampsRoom)) {}

  void SetPositions(std::vector<int> positions) { positions_ = std::move(positions); }
  int GetTotalFrames() const { return static_cast<int>(positions_.size()); }
  // Moves the current position without touching a lamp.
  void SetPosition(int position) { currentPosition_ = position; }
  int GetPos() const { return currentPosition_; }
  bool IsActive() const { return isActive_; }
  // Lights (true) or darkens (false) the lamp at the current position.
  void SetActive(bool active);
  // Frame indexes outside the frames raise IndexOutOfRangeException.
  void PerformFameOf(int index);
  int GetPreviousPosition(int index) const;
  void TurnOffFrameOf(int frame);
  // Nothing for an animation without frames.
  void TurnOffLastFrameOfLamp();
  void Clear() { positions_.clear(); }

 private:
  int PositionAt_(int frame) const;

  std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampsRoom_;
  std::vector<int> positions_ = {0};
  bool isActive_ = true;
  int currentPosition_ = 0;
};
ENGINE_DI_FACTORY_DECL(WheelAnimationPerformer)

class WheelAnimation {
 public:
  using Inject =
      Engine::DI::Deps<ActionOfFrameContainer, WheelAnimationPerformer, MockNormalAnimationSoundPlayer>;
  WheelAnimation(std::shared_ptr<ActionOfFrameContainer> actionContainer,
                 std::shared_ptr<WheelAnimationPerformer> animationPerformer,
                 std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer);
  virtual ~WheelAnimation() = default;
  WheelAnimation(const WheelAnimation&) = delete;
  WheelAnimation& operator=(const WheelAnimation&) = delete;

  // New frames, rewound.
  void SetPositions(std::vector<int> positions);
  void SetPosition(int position);
  int GetCurrentPos() const;
  void SetActive(bool active);
  bool IsActive() const;
  int GetTotalFrames() const;
  void AddActionOfFrame(ActionOfFrame actionOfFrame);
  // Drops the frame actions.
  virtual void ResetFrames();
  // Adds an end listener; all run, in registration order, in the step of the last frame.
  Engine::Subscription RegisterOnEndOfAnimation(std::function<void()> callback);
  void ClearOnEndOfAnimation() { onEndOfAnimation_.Clear(); }
  void SetRoundSoundPlayer(std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer);
  // One step: the next frame (lamps, note, actions), then the end once the last frame is done.
  void TriggerCurrentFrame();
  bool IsEnd() const;
  void GoBackToStart();
  // Darkens the last frame's lamp.
  void OnEnd();
  int GetCurrentFrame() const { return currentFrame_; }

 private:
  int currentFrame_ = 0;
  ListenerList<> onEndOfAnimation_;
  std::shared_ptr<ActionOfFrameContainer> actionContainer_;
  std::shared_ptr<WheelAnimationPerformer> animationPerformer_;
  std::shared_ptr<INormalAnimationSoundPlayer> soundPlayer_;
  bool isEnd_ = false;
};
ENGINE_DI_FACTORY_DECL(WheelAnimation)

}  // namespace GameLogic::AnimationSystem
