/*
 * Plays a list of legs in order on one shared mover. Start loads the leg at the current index, and
 * an every-frame stream then feeds the mover the frame time. When the mover reports its end, the
 * leg's action runs, the index goes up and Start is called again. The sequence ends when the index
 * passes the last leg and Start returns without loading anything.
 */
#include "framework/timer/moving_stream.h"

#include "engine/core/runtime.h"
#include "framework/animators/moving_handler.h"
#include "framework/exceptions.h"

namespace GameFramework::Timer {

MovingStream::MovingStream(std::shared_ptr<Animators::TransformMovingHandler> movingHandler,
                           std::shared_ptr<Animators::MovingSettingCreator> settingCreator,
                           std::shared_ptr<Engine::Runtime> runtime)
    : movingHandler_(std::move(movingHandler)),
      settingCreator_(std::move(settingCreator)),
      runtime_(std::move(runtime)) {
  if (!movingHandler_ || !settingCreator_ || !runtime_)
    throw ArgumentException("MovingStream: missing dependency");
}

// The every-frame action calls back into this object (the mover's end action ends with its subscription).
MovingStream::~MovingStream() { Dispose(); }

void MovingStream::SetTransform(Engine::Transform* transform) {
  movingHandler_->SetTransform(transform);
  settingCreator_->SetTransform(transform);
}

void MovingStream::SetEasing(Animators::Ease ease) { movingHandler_->SetEasing(ease); }

void MovingStream::AddWorldMovingPath(Engine::Vector3 start, Engine::Vector3 end, float duration,
                                      std::function<void()> action) {
  contents_.push_back(settingCreator_->CreateWorldMovingPath(start, end, duration, std::move(action)));
}

void MovingStream::AddLocalMovingPath(Engine::Vector3 start, Engine::Vector3 end, float duration,
                                      std::function<void()> action) {
  contents_.push_back(settingCreator_->CreateLocalMovingPath(start, end, duration, std::move(action)));
}

void MovingStream::Start() {
  // With two legs the index is 2 after the second one ends, so nothing is loaded; a third leg
  // added then would run on the next Start.
  if (currentMovingIndex_ < 0 || currentMovingIndex_ >= static_cast<int>(contents_.size())) return;
  SetUpLeg_(contents_[static_cast<std::size_t>(currentMovingIndex_)]);
  movingHandler_->Start();
}

// The same mover serves all the legs, so each value that differs between them is written again
// here.
void MovingStream::SetUpLeg_(const MovingSetting& setting) {
  movingHandler_->SetInitProgress();
  movingHandler_->SetStartPosition(setting.GetStartPosition());
  movingHandler_->SetFlyingDestination(setting.GetEndPosition());
  movingHandler_->SetFlyingDuration(setting.GetDuration());
  movingHandler_->SetIsWorldOrdinate(setting.IsWorld());
  // The previous stream must end first, or the mover would be advanced twice in a frame.
  currentStream_.Dispose();
  Engine::Runtime* runtime = runtime_.get();
  currentStream_ = Engine::Streams::EveryUpdate(
      *runtime, [runtime, handler = movingHandler_] { handler->OnUpdate(runtime->GetTime().DeltaTime()); });
  moveEndSubscription_ = movingHandler_->RegisterOnMoveEnd([this] { OnMovingEnd_(); });
}

void MovingStream::OnMovingEnd_() {
  // Checked again because the legs can be cleared while the mover is still under way.
  if (currentMovingIndex_ >= 0 && currentMovingIndex_ < static_cast<int>(contents_.size())) {
    // A copy: the action may change the legs.
    std::function<void()> callBack = contents_[static_cast<std::size_t>(currentMovingIndex_)].GetCallBack();
    // Runs before the index goes up, so the action still sees the index of the leg that just
    // ended.
    callBack();
  }
  ++currentMovingIndex_;
  Start();
}

// Halts the mover alone: the stream, the index and the legs stay, so Resume only has to start the
// mover again.
void MovingStream::Stop() { movingHandler_->Stop(); }

void MovingStream::Resume() { movingHandler_->Start(); }

void MovingStream::Init() {
  currentMovingIndex_ = 0;
  contents_.clear();
}

void MovingStream::Dispose() { currentStream_.Dispose(); }

}  // namespace GameFramework::Timer
