#pragma once
// One room slot's coin-yield clock: how far the cat's cycle has run and the coins it holds now.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/localdata/regulate_date_time_parser.h"

namespace GameLogic::PetSlotSystem {

using GameFramework::DateTime;
class IPetAwardCreditStatusLocalTxtHolder;
class PetAwardCreditTable;
struct PetAwardCreditStatus;

// A cycle of changeDuration seconds that completes at a given time.
class DateTimeUnitBase {
 public:
  // Whole seconds from now to next (single precision), never below 0; the largest int past its range.
  int GetRemainTime(DateTime next, DateTime now) const;
  // The share of the cycle passed, in single precision; 0 for a remain above the cycle or a zero cycle.
  float GetPassingPercentage(int remain) const;
  // "hh:mm:ss", each at least two digits.
  static std::string GetRemainTimeText(int remain);

  int changeDuration = 0;  // seconds
};

// One cat's cycle at a moment.
struct PetAwardCreditRemainData {
  int petId = 0;
  int remainTime = 0;  // seconds until the cycle completes
  std::string remainTimeText;
  int passingTime = 0;  // seconds of the cycle passed
  int currentAwardCreditAmount = 0;
};

class PetAwardCreditTimeModel : public DateTimeUnitBase {
 public:
  PetAwardCreditTimeModel(std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> holder,
                          std::shared_ptr<PetAwardCreditTable> table);
  // The cat's cycle at serverTime; the one shared record, overwritten by the next query.
  const PetAwardCreditRemainData& GetAwardCreditRemainData(int petId, int petLevel, DateTime serverTime);
  // Seconds until the cat's cycle completes.
  int GetNextChangeDateTime(int petId, DateTime serverTime);
  // Restarts the cat's cycle at serverNow.
  void ResetChangeDateTime(int petId, DateTime serverNow);

 private:
  // The cat's stored entry; a cat without one gets its first cycle stored from serverTime, so the coins
  // it shows are the coins it keeps.
  PetAwardCreditStatus Entry_(int petId, DateTime serverTime);

  std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> petAwardCreditStatusLocalTxtHolder_;
  std::shared_ptr<PetAwardCreditTable> petAwardCreditTable_;
  PetAwardCreditRemainData registerRemainData_;
};

}  // namespace GameLogic::PetSlotSystem
