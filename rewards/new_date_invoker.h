#pragma once
// The new-day timer: the stored next server midnight, the check whether the day has changed, and the timer
// that runs the one new-day action.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"
#include "rewards/boundary_timer.h"

namespace GameNetwork {
class GameDateTimeTempHolder;
class IClientLoginTimeLocalTxtHolder;
}  // namespace GameNetwork

namespace GameLogic::RewardSystem {

class INewDateLocalTxtHolder;

class NewDateChecker {
 public:
  using Inject = Engine::DI::Deps<INewDateLocalTxtHolder, GameNetwork::IClientLoginTimeLocalTxtHolder,
                                  GameNetwork::GameDateTimeTempHolder>;
  NewDateChecker(std::shared_ptr<INewDateLocalTxtHolder> newDateLocalTxtHolder,
                 std::shared_ptr<GameNetwork::IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder,
                 std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder);
  // A new day when the date the stored midnight was written on differs from the saved login date; the
  // current time is not compared, so a day that passes while the game runs is taken after the next login
  // time is saved (pause, resume, start).
  bool IsNewDate();

 private:
  std::shared_ptr<INewDateLocalTxtHolder> newDateLocalTxtHolder_;
  std::shared_ptr<GameNetwork::IClientLoginTimeLocalTxtHolder> clientLoginTimeLocalTxtHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
};
ENGINE_DI_FACTORY_DECL(NewDateChecker)

class NewDateTimeCalculator {
 public:
  using Inject =
      Engine::DI::Deps<NewDateChecker, INewDateLocalTxtHolder, GameNetwork::GameDateTimeTempHolder>;
  NewDateTimeCalculator(std::shared_ptr<NewDateChecker> newDateChecker,
                        std::shared_ptr<INewDateLocalTxtHolder> newDateLocalTxtHolder,
                        std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder);
  virtual ~NewDateTimeCalculator() = default;
  // Whole seconds until the stored midnight; 2 when it is less than one second ahead or past.
  virtual int GetRemainUpdateSecond();
  virtual bool IsNewDate();
  // Stores the midnight after the current server time.
  virtual void WriteNewDate();
  // Writes the record for the current server time only when there is none.
  virtual void WriteNewDateFileAfterCheck();
  // Whole days from the stored midnight's date to today's server date (-1 on the day it was written).
  virtual int GetPassingDay();
  virtual bool IsFileExist();

 private:
  GameFramework::DateTime Now_() const;

  std::shared_ptr<NewDateChecker> newDateChecker_;
  std::shared_ptr<INewDateLocalTxtHolder> newDateLocalTxtHolder_;
  std::shared_ptr<GameNetwork::GameDateTimeTempHolder> gameDateTimeTempHolder_;
};
ENGINE_DI_FACTORY_DECL(NewDateTimeCalculator)

// Armed for the seconds until the stored midnight and ticked by the pet room; runs the one registered
// action when a new day is taken, then stores the next midnight and arms again.
class NewDateInvoker {
 public:
  using Inject = Engine::DI::Deps<NewDateTimeCalculator>;
  explicit NewDateInvoker(std::shared_ptr<NewDateTimeCalculator> newDateTimeCalculator);
  virtual ~NewDateInvoker() = default;
  // The one new-day action; a registration replaces the earlier one.
  virtual void RegisterOnNewDayArriveEvent(std::function<void()> action);
  // Cancels what is pending and arms afresh.
  virtual void ResetNewDateTimer();
  // Arms afresh only when the record exists.
  virtual void CheckNewDateTimer();
  virtual void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<NewDateTimeCalculator> newDateTimeCalculator_;
  BoundaryTimer timer_;
};
ENGINE_DI_FACTORY_DECL(NewDateInvoker)

}  // namespace GameLogic::RewardSystem
