/*
 * Declares a single press step whose private methods are the links of an asynchronous chain:
 * OnPress_ sends the first request, and each later method runs when the one before it has been
 * answered. The collaborators are split into two structs, one used mostly for the visible room and
 * one for talking to the server. One subscription field serves the whole chain, which works
 * because the requests never overlap.
 */
#pragma once
// The end of the pin-ball section's apparel room: the server is told, one request after another, of the
// gift apparel, the worn set, the tutorial's coins and the pin-ball game, then the currencies and the room
// are read back and the apparel room is closed.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "tutorial/steps/press_teaching_step.h"

namespace GameFramework::Audio {
// These types appear here only behind std::shared_ptr, which accepts incomplete types; the source
// file includes them in full.
class GameBGMPlayer;
}
namespace GameNetwork {
class AccountInfo;
class AddPlayerCreditCommand;
class AddPlayerPetOwnedApparelsCommand;
class SwitchPlayerPetApparelsQueueCommand;
class UpdateCurrencyDisplayQueueCommand;
}  // namespace GameNetwork
namespace GameUI {
class IPetRoomBlock;
class NetworkConnectionPresenter;
}  // namespace GameUI
namespace GameLogic::ApparelSystem {
class ApparelUIFacade;
class NewApparelHintStatusHandler;
class OpenSelectPetNewApparelHintHandler;
class PetApparelInfoFinder;
}  // namespace GameLogic::ApparelSystem
namespace GameLogic::PetRoomSystem {
class GetPetRoomInfoQueueCommand;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class GameResultStatementFacade;
class ISelectPetContent;
class RollingPetPresenter;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class LevelAwardHandler;
class TreasureAwardDrawer;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {

// Holds the list of tutorial boxes, whose last entry is used to find the gift to mark as worn.
struct TreasureBoxSettingContents;
struct TutorialApparelSetting;
// Supplies SendGameCreditAmount, the sum credited by the third request.
struct TutorialPinBallGameSetting;

// "ExitOpenApparel": the touch runs the six requests behind the connecting view and the room's blocker; when
// the room has been read back, the apparel room closes and the step ends.
class ExitOpenApparelTeachingStep : public PressTeachingStep {
 public:
  // The collaborators, by what they do.
  struct Room {
    // Saves the worn set and then closes the apparel room's state, both at the end of the chain.
    std::shared_ptr<ApparelSystem::ApparelUIFacade> apparelUIFacade;
    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer;
    // Touch is opened again through it after the room's state has been closed.
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher;
    // Asked for the room's hint only after the gift has been marked as worn, since its check may
    // depend on that mark.
    std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> newApparelHintChecker;
    // Shown at the press and hidden after End_, so it covers the whole chain.
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock;
    // Only its unlocking is done here; rolling is released once the apparel room has closed.
    std::shared_ptr<PetSlotSystem::RollingPetPresenter> rollingPetPresenter;
    // Its start and coin counts are reset when all the answers are in, before anything else in the
    // room changes.
    std::shared_ptr<RewardSystem::LevelAwardHandler> levelAwardHandler;
    std::shared_ptr<TreasureBoxSettingContents> treasureBoxSettingContents;
    // Used for its result alone: the drawn award tells which apparel to mark.
    std::shared_ptr<RewardSystem::TreasureAwardDrawer> treasureAwardDrawer;
    std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler;
    // Finds the define of the drawn apparel, from which the type for the hint record is taken.
    std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder;
    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent;
    // Its panel goes up before the blocker and comes down after it.
    std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter;
  };
  // What the requests need: the commands themselves and the settings and account that fill them.
  // The field order matters, because the constructor fills this struct by position.
  struct Requests {
    // A queue command: its end is subscribed to first and Execute is called afterwards, as with
    // the other two queue commands here.
    std::shared_ptr<GameNetwork::SwitchPlayerPetApparelsQueueCommand> switchApparels;
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoQueueCommand> getPetRoomInfo;
    // Announces its answer through a one-time event, unlike the others, which return a
    // subscription for answer_.
    std::shared_ptr<PetSlotSystem::GameResultStatementFacade> statement;
    // The same type of setting from which OpenApparelRoomTeachingStep takes its ApparelId.
    std::shared_ptr<TutorialApparelSetting> apparelSetting;
    std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addOwnedApparels;
    // Gives the player's ID as text for the gift and credit requests.
    std::shared_ptr<GameNetwork::AccountInfo> accountInfo;
    std::shared_ptr<GameNetwork::AddPlayerCreditCommand> addCredit;
    std::shared_ptr<TutorialPinBallGameSetting> pinBallSetting;
    // Executed after the credit and the game result, so that it reads the currencies as they stand
    // after both.
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrency;
  };
  using Inject =
      Engine::DI::Deps<TouchUIPresenter, TeachingElementDisplayHandler, ApparelSystem::ApparelUIFacade,
                       GameFramework::Audio::GameBGMPlayer, PetRoomSystem::TouchScreenSwitcher,
                       ApparelSystem::OpenSelectPetNewApparelHintHandler,
                       GameNetwork::SwitchPlayerPetApparelsQueueCommand, GameUI::IPetRoomBlock,
                       PetSlotSystem::RollingPetPresenter, RewardSystem::LevelAwardHandler,
                       TreasureBoxSettingContents, RewardSystem::TreasureAwardDrawer,
                       ApparelSystem::NewApparelHintStatusHandler, ApparelSystem::PetApparelInfoFinder,
                       PetSlotSystem::ISelectPetContent, GameUI::NetworkConnectionPresenter,
                       PetRoomSystem::GetPetRoomInfoQueueCommand, PetSlotSystem::GameResultStatementFacade,
                       TutorialApparelSetting, GameNetwork::AddPlayerPetOwnedApparelsCommand,
                       GameNetwork::AccountInfo, GameNetwork::AddPlayerCreditCommand,
                       TutorialPinBallGameSetting, GameNetwork::UpdateCurrencyDisplayQueueCommand>;
  // Takes the collaborators in the order of Inject and sorts them into room_ and requests_; the
  // touch presenter and the display handler go to the base.
  ExitOpenApparelTeachingStep(
      std::shared_ptr<TouchUIPresenter> touchUIPresenter,
      std::shared_ptr<TeachingElementDisplayHandler> displayHandler,
      std::shared_ptr<ApparelSystem::ApparelUIFacade> apparelUIFacade,
      std::shared_ptr<GameFramework::Audio::GameBGMPlayer> bgmPlayer,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<ApparelSystem::OpenSelectPetNewApparelHintHandler> newApparelHintChecker,
      std::shared_ptr<GameNetwork::SwitchPlayerPetApparelsQueueCommand> switchApparels,
      std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
      std::shared_ptr<PetSlotSystem::RollingPetPresenter> rollingPetPresenter,
      std::shared_ptr<RewardSystem::LevelAwardHandler> levelAwardHandler,
      std::shared_ptr<TreasureBoxSettingContents> treasureBoxSettingContents,
      std::shared_ptr<RewardSystem::TreasureAwardDrawer> treasureAwardDrawer,
      std::shared_ptr<ApparelSystem::NewApparelHintStatusHandler> newApparelHintStatusHandler,
      std::shared_ptr<ApparelSystem::PetApparelInfoFinder> petApparelInfoFinder,
      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
      std::shared_ptr<GameUI::NetworkConnectionPresenter> networkConnectionPresenter,
      std::shared_ptr<PetRoomSystem::GetPetRoomInfoQueueCommand> getPetRoomInfo,
      std::shared_ptr<PetSlotSystem::GameResultStatementFacade> statement,
      std::shared_ptr<TutorialApparelSetting> apparelSetting,
      std::shared_ptr<GameNetwork::AddPlayerPetOwnedApparelsCommand> addOwnedApparels,
      std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
      std::shared_ptr<GameNetwork::AddPlayerCreditCommand> addCredit,
      std::shared_ptr<TutorialPinBallGameSetting> pinBallSetting,
      std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrency);

 protected:
  // Does not end the step: it only puts up the cover and sends the gift, and the end comes from
  // Finish_.
  void OnPress_() override;

 private:
  // Second link, reached from the gift's answer; it reports the worn set after the server has been
  // told of the gift.
  void SwitchApparels_();
  void AddCredit_();
  // Fourth link; it drops the credit subscription because its own answer comes by another route.
  void SendGameResult_();
  void UpdateCurrency_();
  void GetRoomInfo_();
  // Runs after the room has been read back: saves, closes and restores the room, ends the step,
  // then lifts the cover.
  void Finish_();
  // The first tutorial's gift apparel, drawn from the last tutorial box's first award, counts as worn.
  void MarkGiftApparelWorn_();

  // Used at both ends of the chain, by OnPress_ to cover the room and by Finish_ to restore it.
  Room room_;
  Requests requests_;
  // The subscription of the request under way; it is overwritten by the next link and empty during
  // the game result and after Finish_ has begun.
  Engine::Subscription answer_;
};
ENGINE_DI_FACTORY_DECL(ExitOpenApparelTeachingStep)

}  // namespace GameLogic::TutorialSystem
