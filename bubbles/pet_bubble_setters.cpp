/*
 * Connects the bubbles and the coin button of the selected cat to the features that react to them.
 * SetUp registers the callbacks once, and they do the rest: a button tap pays the coins, a room
 * level-up refreshes the milestone's room info, and the end of a reward flow refreshes the season
 * pass hint.
 */
#include "bubbles/pet_bubble_setters.h"

#include "bubbles/pet_bubble_facade.h"
#include "engine/container/factory.h"
#include "network/serverdata/server_clock.h"
#include "petslots/awardcredit/pet_award_credit_initializers.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "rewards/milestone_facade.h"
#include "rewards/reward_initializers.h"

namespace GameLogic::PetBubbleSystem {

PetBubbleSetter::PetBubbleSetter(
    std::shared_ptr<PetSlotSystem::SelectPetCreditPresenter> selectPetCreditPresenter,
    std::shared_ptr<PetSlotSystem::PetAwardCreditButtonFacade> petAwardCreditButtonFacade,
    std::shared_ptr<GameNetwork::ApplicationGettingCorrectTimePresenter> correctTime,
    std::shared_ptr<GameNetwork::GetServerTimeQueueCommand> getServerTimeQueueCommand,
    std::shared_ptr<PetBubbleFacade> petBubbleFacade,
    std::shared_ptr<RewardSystem::MileStoneFacade> mileStoneFacade,
    std::shared_ptr<RewardSystem::SeasonPassFacade> seasonPassFacade)
    : selectPetCreditPresenter_(std::move(selectPetCreditPresenter)),
      petAwardCreditButtonFacade_(std::move(petAwardCreditButtonFacade)),
      correctTime_(std::move(correctTime)),
      getServerTimeQueueCommand_(std::move(getServerTimeQueueCommand)),
      petBubbleFacade_(std::move(petBubbleFacade)),
      mileStoneFacade_(std::move(mileStoneFacade)),
      seasonPassFacade_(std::move(seasonPassFacade)) {}

PetBubbleSetter::~PetBubbleSetter() = default;

void PetBubbleSetter::SetUp() {
  selectPetCreditPresenter_->RegisterOnClickAwardCreditButtonEvent(lifetime_.Guard([this] {
    // The coins are paid at once only if the server time was already fetched since the application
    // regained focus; otherwise the payment waits for the time command to end.
    if (correctTime_->AlreadyGetServerTimeAfterOnFocus()) {
      petAwardCreditButtonFacade_->IncreaseSelectedPetAwardCredit();
      return;
    }
    // Registered before Execute, so an end raised during that call is not missed. Another tap
    // overwrites the registration held here.
    serverTimeEnd_ = getServerTimeQueueCommand_->RegisterOnEndOfExecuted(
        [this] { petAwardCreditButtonFacade_->IncreaseSelectedPetAwardCredit(); });
    getServerTimeQueueCommand_->Execute();
  }));
  roomLevelUp_ =
      petBubbleFacade_->RegisterOnPetRoomLevelUpEvent([this] { mileStoneFacade_->SetPetRoomInfo(); });
  // The result is kept as a member, because a discarded Subscription could not hold the
  // registration.
  flowEnd_ = petBubbleFacade_->RegisterOnIncreaseIntimacyEndEvent(
      [this] { seasonPassFacade_->InitializeSeasonPassInfoHint(); });
}

ENGINE_DI_FACTORY(PetBubbleSetter)

}  // namespace GameLogic::PetBubbleSystem
