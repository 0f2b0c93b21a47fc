#pragma once
// The six-hour timer: the stored next period boundary, its checks, and the facade that refills the ad
// allowance and shows the ad button at each boundary.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "rewards/boundary_timer.h"

namespace GameNetwork {
class GameDateTimeTempHolder;
}  // namespace GameNetwork

namespace GameLogic::AdsSystem {
class IAdsDailyAmountLocalTxtHolder;
}  // namespace GameLogic::AdsSystem

namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class HourDivider;
class INewHourLocalTxtHolder;

class NewHourChecker {
 public:
  using Inject = Engine::DI::Deps<INewHourLocalTxtHolder, GameNetwork::GameDateTimeTempHolder, HourDivider>;
  NewHourChecker(std::shared_ptr<INewHourLocalTxtHolder> newHourLocalTxtHolder,
                 std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder,
                 std::shared_ptr<HourDivider> hourDivider);
  // A new period when the stored boundary is not later than the boundary after now.
  bool IsNewHour();
  // Logs the seconds to the stored boundary; more than six hours ahead, it is rewritten for now.
  void CheckTimeReasonable();

 private:
  std::shared_ptr<INewHourLocalTxtHolder> newHourLocalTxtHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
  std::shared_ptr<HourDivider> hourDivider_;
};
ENGINE_DI_FACTORY_DECL(NewHourChecker)

class NewHourTimeCalculator {
 public:
  using Inject =
      Engine::DI::Deps<NewHourChecker, INewHourLocalTxtHolder, GameNetwork::GameDateTimeTempHolder>;
  NewHourTimeCalculator(std::shared_ptr<NewHourChecker> newHourChecker,
                        std::shared_ptr<INewHourLocalTxtHolder> newHourLocalTxtHolder,
                        std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder);
  // Whole seconds until the stored boundary (after the guard); 2 when less than one second or past.
  int GetRemainUpdateSecond();
  bool IsNewHour();
  void WriteNewHour();
  void WriteNewHourFileAfterCheck();
  bool IsFileExist();

 private:
  GameFramework::DateTime Now_() const;

  std::shared_ptr<NewHourChecker> newHourChecker_;
  std::shared_ptr<INewHourLocalTxtHolder> newHourLocalTxtHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
};
ENGINE_DI_FACTORY_DECL(NewHourTimeCalculator)

class NewHourInvoker {
 public:
  using Inject = Engine::DI::Deps<NewHourTimeCalculator>;
  explicit NewHourInvoker(std::shared_ptr<NewHourTimeCalculator> newHourTimeCalculator);
  // The one new-period action; a registration replaces the earlier one.
  void RegisterOnNewHourArriveEvent(std::function<void()> action);
  // Arms afresh only when the record exists.
  void CheckNewHourTime();
  // Cancels what is pending and arms afresh.
  void ResetNewHourTimer();
  void WriteNewHourFileAfterCheck();
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<NewHourTimeCalculator> newHourTimeCalculator_;
  BoundaryTimer timer_;
};
ENGINE_DI_FACTORY_DECL(NewHourInvoker)

// The six-hour timer's entry for the rest of the game.
class NewHourFacade {
 public:
  using Inject = Engine::DI::Deps<NewHourInvoker, AdsSystem::IAdsDailyAmountLocalTxtHolder,
                                  PetRoomSystem::FunctionButtonPresenter>;
  NewHourFacade(std::shared_ptr<NewHourInvoker> newHourInvoker,
                std::shared_ptr<AdsSystem::IAdsDailyAmountLocalTxtHolder> adsDailyAmountLocalTxtHolder,
                std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter);
  virtual ~NewHourFacade() = default;
  // Registers the refill of the ad allowance as the timer's action.
  virtual void SetUp();
  virtual void WriteNewHourFileAfterCheck();
  virtual void ResetNewHourTimer();
  virtual void CheckNewHourTimer();
  virtual void OnUpdate(float deltaTime);

 private:
  void OnNewHourArriveEvent_();

  std::shared_ptr<NewHourInvoker> newHourInvoker_;
  std::shared_ptr<AdsSystem::IAdsDailyAmountLocalTxtHolder> adsDailyAmountLocalTxtHolder_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
};
ENGINE_DI_FACTORY_DECL(NewHourFacade)

}  // namespace GameLogic::RewardSystem
