#pragma once
// The balls on the table and their way back: the list of live balls, the retrieve area at the bottom and
// the count of balls a shot still waits for. The list and the area are stand-ins of the table: a ball
// handed out drops into a cup of the row drawn from the game's generator, and comes back through the area
// in the next frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/bases/recording_services.h"

namespace Engine {
class Random;
}

namespace GameLogic::PinBall {

class CupGroupView;
class GunAssembler;
class ItemManager;

// One ball of the table.
struct BallPhysics {
  int id = 0;
};

// The live balls of the table, in hand-out order.
class SleepBallPreventer : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SleepBallPreventer(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SleepBallPreventer", std::move(recorder)) {}
  void AddBall(BallPhysics ball) { balls_.push_back(ball); }
  void OnUpdate() {}
  const std::vector<BallPhysics>& GetAllBalls() const { return balls_; }
  void Clear() { balls_.clear(); }

 private:
  std::vector<BallPhysics> balls_;
};
ENGINE_DI_FACTORY_DECL(SleepBallPreventer)

// Where every ball ends: its one listener hears each ball that falls in.
class RetrieveArea : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit RetrieveArea(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("RetrieveArea", std::move(recorder)) {}
  Engine::Subscription RegisterOnRetrieveBallEvent(std::function<void()> action) {
    return onRetrieveBall_.Register(std::move(action));
  }
  // A ball fell in.
  void RetrieveBall(const BallPhysics&) { onRetrieveBall_.Invoke(); }

 private:
  Engine::SingleListener<> onRetrieveBall_;
};
ENGINE_DI_FACTORY_DECL(RetrieveArea)

// The table's balls over the frames: drops each live ball into a cup in its first frame and hands it to the
// retrieve area in the next.
class SceneBallHandler : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<SleepBallPreventer, RetrieveArea, CupGroupView, Engine::Random,
                                  GameFramework::CallRecorder>;
  SceneBallHandler(std::shared_ptr<SleepBallPreventer> preventer, std::shared_ptr<RetrieveArea> area,
                   std::shared_ptr<CupGroupView> cups, std::shared_ptr<Engine::Random> random,
                   std::shared_ptr<GameFramework::CallRecorder> recorder);
  virtual ~SceneBallHandler() = default;
  // Every frame of a started game.
  virtual void OnUpdate();
  // Game start and end: every ball back, the list emptied.
  virtual void ReturnAllBalls_();
  // All balls of a shot are back: the list emptied.
  virtual void Clear();

 protected:
  std::shared_ptr<SleepBallPreventer> preventer_;
  std::shared_ptr<RetrieveArea> area_;

 private:
  void DropIntoCup_();

  std::shared_ptr<CupGroupView> cups_;
  std::shared_ptr<Engine::Random> random_;
  std::size_t seen_ = 0;      // balls of the list that have had their first frame
  std::size_t returned_ = 0;  // balls of the list already in the area
};
ENGINE_DI_FACTORY_DECL(SceneBallHandler)

// The balls of the current shot still to come back.
class RetrieveBallCounter {
 public:
  void SetRetrieveCount(int count) { retrieveCount_ = count; }
  // One ball back; the listener runs whenever the count is then 0 or less.
  void DecreaseRetrieveCount();
  bool IsAllBallRetrieved() const { return retrieveCount_ <= 0; }
  int GetRetrieveCount() const { return retrieveCount_; }
  void Initialize() { retrieveCount_ = 0; }
  Engine::Subscription RegisterOnAllBallRetrievedEvent(std::function<void()> action) {
    return onAllBallRetrieved_.Register(std::move(action));
  }

 private:
  int retrieveCount_ = 0;
  Engine::SingleListener<> onAllBallRetrieved_;
};
ENGINE_DI_FACTORY_DECL(RetrieveBallCounter)

class RetrieveBallHandler {
 public:
  using Inject = Engine::DI::Deps<RetrieveBallCounter, RetrieveArea, GunAssembler, ItemManager>;
  RetrieveBallHandler(std::shared_ptr<RetrieveBallCounter> counter, std::shared_ptr<RetrieveArea> area,
                      std::shared_ptr<GunAssembler> gunAssembler, std::shared_ptr<ItemManager> itemManager);
  // Each ball in the area counts down.
  void SetUp();
  void Initialize() { counter_->Initialize(); }
  // The balls the next shot puts on the table, from the items and the gun as they are before the shot.
  void UpdateRetrieveBallCount();
  Engine::Subscription RegisterOnAllBallRetrievedEvent(std::function<void()> action) {
    return counter_->RegisterOnAllBallRetrievedEvent(std::move(action));
  }

 private:
  std::shared_ptr<RetrieveBallCounter> counter_;
  std::shared_ptr<RetrieveArea> area_;
  std::shared_ptr<GunAssembler> gunAssembler_;
  std::shared_ptr<ItemManager> itemManager_;
  Engine::Subscription retrieved_;
};
ENGINE_DI_FACTORY_DECL(RetrieveBallHandler)

}  // namespace GameLogic::PinBall
