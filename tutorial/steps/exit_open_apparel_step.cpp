/*
 * Turns one touch into a chain of server requests in which each answer starts the next, so no two
 * of them are under way together. The subscription answer_ is shared by the chain and replaced or
 * reset as it moves on. The connecting panel and the room's blocker go up before the first request
 * and come down as the last act of Finish_. Local changes to the room wait for Finish_, after the
 * final read.
 */
#include "tutorial/steps/exit_open_apparel_step.h"

#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/pet_apparel_define.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/room/apparel_room.h"
#include "engine/container/factory.h"
#include "framework/audio/audio_clips.h"
#include "framework/audio/audio_players.h"
#include "network/account/account_info.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/queued/queued_steps.h"
#include "network/records/apparel_records.h"
#include "petroom/holders/touch_screen_switcher.h"
#include "petroom/pet_room_queue_commands.h"
#include "petslots/rolling_pet_presenter.h"
#include "petslots/select_pet_content.h"
#include "petslots/statement/game_result_statement_facade.h"
#include "rewards/definitions/store_item_define.h"
#include "rewards/definitions/treasure_box_definitions.h"
#include "rewards/levelup/pet_level_up_panel.h"
#include "rewards/treasure/treasure_box_check_out.h"
#include "rewards/treasure/treasure_box_drawers.h"
#include "tutorial/tutorial_pin_ball_game_setting.h"
#include "ui/network/network_connection_presenter.h"
#include "ui/network/pet_room_block.h"

namespace GameLogic::TutorialSystem {

// The long parameter list is regrouped into two aggregates. Their braces fill fields by position,
// so a change in the field order of Room or Requests has to be repeated here, and a field added at
// the end without an initializer would stay null.
ExitOpenApparelTeachingStep::ExitOpenApparelTeachingStep(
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
    std::shared_ptr<GameNetwork::UpdateCurrencyDisplayQueueCommand> updateCurrency)
    : PressTeachingStep(Press::Touch, std::move(displayHandler), std::move(touchUIPresenter), nullptr),
      room_{std::move(apparelUIFacade),
            std::move(bgmPlayer),
            std::move(touchScreenSwitcher),
            std::move(newApparelHintChecker),
            std::move(petRoomBlock),
            std::move(rollingPetPresenter),
            std::move(levelAwardHandler),
            std::move(treasureBoxSettingContents),
            std::move(treasureAwardDrawer),
            std::move(newApparelHintStatusHandler),
            std::move(petApparelInfoFinder),
            std::move(selectPetContent),
            std::move(networkConnectionPresenter)},
      requests_{std::move(switchApparels), std::move(getPetRoomInfo),   std::move(statement),
                std::move(apparelSetting), std::move(addOwnedApparels), std::move(accountInfo),
                std::move(addCredit),      std::move(pinBallSetting),   std::move(updateCurrency)} {}

// Covers the screen before anything is sent, then starts the chain with the gift.
void ExitOpenApparelTeachingStep::OnPress_() {
  room_.networkConnectionPresenter->ShowConnectingPanel();
  room_.petRoomBlock->Show();
  GameNetwork::AddPlayerPetOwnedApparelsPackage gift;
  gift.PlayerID = requests_.accountInfo->PlayerIdText();
  gift.PetID = 0;
  gift.ItemType = 0;
  // The ID comes from the same setting field that filled the head bag, so the server is told of
  // the very apparel the player was given.
  gift.ItemID = requests_.apparelSetting->ApparelId;
  // The answer's fields are not used: a second run of the section finds the gift owned already.
  answer_ = requests_.addOwnedApparels->SendAddPlayerPetOwnedApparelsProtocol(
      gift, [this](auto) { SwitchApparels_(); });
}

// The callback is registered before Execute, so an answer that comes back during the call is not
// missed. Assigning answer_ also replaces the subscription of the gift request.
void ExitOpenApparelTeachingStep::SwitchApparels_() {
  answer_ = requests_.switchApparels->RegisterOnEndOfExecuted([this] { AddCredit_(); });
  requests_.switchApparels->Execute();
}

// Runs once the worn set has been switched. The amount comes from the pin-ball setting, and the
// answer's content is ignored: its arrival alone moves the chain on.
void ExitOpenApparelTeachingStep::AddCredit_() {
  answer_ = requests_.addCredit->SendAddCreditProtocol(requests_.accountInfo->PlayerIdText(),
                                                       requests_.pinBallSetting->SendGameCreditAmount, 0,
                                                       [this](auto) { SendGameResult_(); });
}

// This stage listens through a one-time event and gets no subscription back, so answer_ is reset
// instead of keeping the credit request's. Listening starts before sending, as in the other
// stages.
void ExitOpenApparelTeachingStep::SendGameResult_() {
  answer_.Reset();
  requests_.statement->RegisterOnceOnReceivedGameResultProtocolEvent([this] { UpdateCurrency_(); });
  requests_.statement->SendGameResultProtocolWithTutorial();
}

// Placed after the credit and the game result have both been answered, so the currencies read back
// can include what those two changed.
void ExitOpenApparelTeachingStep::UpdateCurrency_() {
  answer_ = requests_.updateCurrency->RegisterOnEndOfExecuted([this] { GetRoomInfo_(); });
  requests_.updateCurrency->Execute();
}

// The last request of the chain; its end leads to Finish_, the one place that lifts the blocker.
void ExitOpenApparelTeachingStep::GetRoomInfo_() {
  answer_ = requests_.getPetRoomInfo->RegisterOnEndOfExecuted([this] { Finish_(); });
  requests_.getPetRoomInfo->Execute();
}

// Closes the apparel room in a fixed order: the worn set is saved while the room's state is still
// open, and the gift is marked as worn before the new-apparel hint is checked, or that check could
// still count it as new.
void ExitOpenApparelTeachingStep::Finish_() {
  answer_.Reset();
  room_.levelAwardHandler->ResetStartCountAndCoinCount();
  room_.apparelUIFacade->SavePetApparel();
  Close_();
  MarkGiftApparelWorn_();
  room_.apparelUIFacade->CloseApparelRoomState();
  room_.bgmPlayer->PlayBGM(GameFramework::Audio::BGMClip::Home);
  room_.touchScreenSwitcher->OpenTouch();
  room_.newApparelHintChecker->CheckPetRoomUIApparelHint();
  room_.rollingPetPresenter->UnlockRolling();
  // The end is reported while the blocker and the panel are still up, so a step started by the
  // listener begins behind them. The two calls below still use room_, so this object has to
  // outlive End_.
  End_();
  room_.petRoomBlock->Hide();
  room_.networkConnectionPresenter->HideConnectingPanel();
}

void ExitOpenApparelTeachingStep::MarkGiftApparelWorn_() {
  const auto& boxes = room_.treasureBoxSettingContents->treasureBoxSetting_;
  // The empty test must come first, as back() is undefined on an empty vector. Returning here
  // skips only the hint mark; Finish_ carries on.
  if (boxes.empty() || !boxes.back()) return;
  // The drawer is given its box before Draw, so that the draw is made from the first award of the
  // last box.
  room_.treasureAwardDrawer->SetAwardBox(boxes.back()->GetAwardBoxSettingByIndex(0));
  const auto award = room_.treasureAwardDrawer->Draw();
  // Without an award there is no ID to mark, so the hint data stays as it is.
  if (!award) return;
  // The award's index serves directly as the apparel ID: an awardIndex of 12 looks up and marks
  // apparel 12.
  const int apparelId = award->awardIndex;
  const ApparelSystem::PetApparelDefine define = room_.petApparelInfoFinder->FindApparelDefine(apparelId);
  // The type is taken from the define found for the drawn ID, not fixed to the head as in
  // DressUpApparelTeachingStep.
  room_.newApparelHintStatusHandler->UseApparelInData(room_.selectPetContent->GetSelectPetID(),
                                                      static_cast<int>(define.apparelType), apparelId);
}

ENGINE_DI_FACTORY(ExitOpenApparelTeachingStep)

}  // namespace GameLogic::TutorialSystem
