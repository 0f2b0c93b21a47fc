/*
 * Computes how far a cat's coin cycle has run from its stored completion time. Queries go through
 * Entry_, which finds or creates the stored entry, then turn the remaining seconds into a share of
 * changeDuration and of the table's credit. changeDuration must be set before the results mean
 * anything, as it starts at zero.
 */
#include "petslots/awardcredit/pet_award_credit_time_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "petslots/definitions/pet_slot_loaders.h"
#include "petslots/localdata/pet_award_credit_records.h"

namespace GameLogic::PetSlotSystem {

int DateTimeUnitBase::GetRemainTime(DateTime next, DateTime now) const {
  const float remain = std::max(0.0f, static_cast<float>((next - now).count()));
  // The largest int has no exact float and rounds up to this bound, so the check must come before
  // the cast, which would be undefined from here on.
  if (remain >= 2147483648.0f) return std::numeric_limits<int>::max();
  return static_cast<int>(remain);
}

float DateTimeUnitBase::GetPassingPercentage(int remain) const {
  // Avoids dividing by zero while no cycle length is set.
  if (changeDuration == 0) return 0.0f;
  return std::max(0.0f, 1.0f - static_cast<float>(remain) / static_cast<float>(changeDuration));
}

std::string DateTimeUnitBase::GetRemainTimeText(int remain) {
  // Hours do not wrap into days: 3725 gives "01:02:05" and 90000 gives "25:00:00".
  const int hours = remain / 3600;
  const int minutes = (remain - hours * 3600) / 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, remain % 60);
}

PetAwardCreditTimeModel::PetAwardCreditTimeModel(std::shared_ptr<IPetAwardCreditStatusLocalTxtHolder> holder,
                                                 std::shared_ptr<PetAwardCreditTable> table)
    : petAwardCreditStatusLocalTxtHolder_(std::move(holder)), petAwardCreditTable_(std::move(table)) {}

PetAwardCreditStatus PetAwardCreditTimeModel::Entry_(int petId, DateTime serverTime) {
  const auto& stored = petAwardCreditStatusLocalTxtHolder_->GetPetsAwardCreditStatus();
  for (const auto& status : stored) {
    if (status.petId == petId) return status;
  }
  // A negative id is answered by the holder itself, and no entry is created for it here.
  if (petId < 0) return petAwardCreditStatusLocalTxtHolder_->GetPetAwardCreditStatus(petId);
  // The cat stands in this clock's slot, so its cycle runs.
  GameNetwork::PetState pet;
  pet.PetID = petId;
  const auto entry = MakeDefaultAwardCreditStatus(pet, serverTime, *petAwardCreditTable_);
  auto statuses = stored;
  statuses.push_back(entry);
  petAwardCreditStatusLocalTxtHolder_->OverridePetsAwardCreditStatus(std::move(statuses));
  return entry;
}

const PetAwardCreditRemainData& PetAwardCreditTimeModel::GetAwardCreditRemainData(int petId, int petLevel,
                                                                                  DateTime serverTime) {
  const int remain = GetRemainTime(Entry_(petId, serverTime).remainUpdateTime, serverTime);
  // Levels count from 1 and the table's index from 0, so level 1 reads index 0.
  const int credit = petAwardCreditTable_->GetCredit(petId, petLevel - 1);
  registerRemainData_.petId = petId;
  registerRemainData_.remainTime = remain;
  registerRemainData_.passingTime = changeDuration - remain;
  registerRemainData_.remainTimeText = GetRemainTimeText(remain);
  // The cast drops the fraction: credit 101 with 900 of 3600 seconds left gives 101 * 0.75 =
  // 75.75, so 75 coins.
  registerRemainData_.currentAwardCreditAmount =
      static_cast<int>(static_cast<float>(credit) * GetPassingPercentage(remain));
  return registerRemainData_;
}

int PetAwardCreditTimeModel::GetNextChangeDateTime(int petId, DateTime serverTime) {
  return GetRemainTime(Entry_(petId, serverTime).remainUpdateTime, serverTime);
}

void PetAwardCreditTimeModel::ResetChangeDateTime(int petId, DateTime serverNow) {
  // Called for its side effect: a cat without an entry gets one stored before the rewrite.
  Entry_(petId, serverNow);
  PetAwardCreditStatus status;
  status.petId = petId;
  status.remainUpdateTime = serverNow + std::chrono::seconds(changeDuration);
  petAwardCreditStatusLocalTxtHolder_->RewritePetAwardCreditStatus(status);
}

}  // namespace GameLogic::PetSlotSystem
