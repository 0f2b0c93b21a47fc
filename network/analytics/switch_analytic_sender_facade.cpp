/*
 * Switches six analytics families together between real reporting and log-only reporting. For each
 * family the facade holds the forwarder and both possible targets, and a switch hands one of the
 * targets to the forwarder. It works only if these forwarders are the same instances the features
 * report through, which the singleton bindings of the ad and exit-game families ensure. No report
 * passes through the facade itself.
 */
#include "network/analytics/switch_analytic_sender_facade.h"

#include "engine/container/factory.h"
#include "network/analytics/ad_senders.h"
#include "network/analytics/exit_game_senders.h"
#include "rewards/analytics/purchase_treasure_box_senders.h"
#include "slotgame/analytics/little_pirrin_game_senders.h"
#include "tutorial/analytics/tutorial_section_senders.h"

namespace GameNetwork {

// The parameters come in threes, one group per family: the forwarder, its real sender, its
// log-only sender. A new family needs all three here and a line in both switch methods.
SwitchAnalyticSenderFacade::SwitchAnalyticSenderFacade(
    std::shared_ptr<Slot> slot, std::shared_ptr<SlotSender> slotSender, std::shared_ptr<SlotLocal> slotLocal,
    std::shared_ptr<Box> box, std::shared_ptr<BoxSender> boxSender, std::shared_ptr<BoxLocal> boxLocal,
    std::shared_ptr<Tutorial> tutorial, std::shared_ptr<TutorialSender> tutorialSender,
    std::shared_ptr<TutorialLocal> tutorialLocal, std::shared_ptr<IDailyAdRecordSender> dailyAd,
    std::shared_ptr<IDailyAdSender> dailyAdSender, std::shared_ptr<DailyAdLocalSender> dailyAdLocal,
    std::shared_ptr<IFeedRoomAdRecordSender> feedRoomAd, std::shared_ptr<IFeedRoomAdSender> feedRoomAdSender,
    std::shared_ptr<FeedRoomAdLocalSender> feedRoomAdLocal, std::shared_ptr<IExitGameRecordSender> exitGame,
    std::shared_ptr<IExitGameSender> exitGameSender, std::shared_ptr<ExitGameLocalSender> exitGameLocal)
    : littlePirrinGameRecordSender_(std::move(slot)),
      littlePirrinGameSender_(std::move(slotSender)),
      littlePirrinGameLocalSender_(std::move(slotLocal)),
      purchaseTreasureBoxRecordSender_(std::move(box)),
      purchaseTreasureBoxSender_(std::move(boxSender)),
      purchaseTreasureBoxLocalSender_(std::move(boxLocal)),
      tutorialSectionRecordSender_(std::move(tutorial)),
      tutorialSectionSender_(std::move(tutorialSender)),
      tutorialSectionLocalSender_(std::move(tutorialLocal)),
      dailyAdRecordSender_(std::move(dailyAd)),
      dailyAdSender_(std::move(dailyAdSender)),
      dailyAdLocalSender_(std::move(dailyAdLocal)),
      feedRoomAdRecordSender_(std::move(feedRoomAd)),
      feedRoomAdSender_(std::move(feedRoomAdSender)),
      feedRoomAdLocalSender_(std::move(feedRoomAdLocal)),
      exitGameRecordSender_(std::move(exitGame)),
      exitGameSender_(std::move(exitGameSender)),
      exitGameLocalSender_(std::move(exitGameLocal)) {}

// Reports made after this call go to the service. The senders are passed without std::move, so the
// facade keeps its own pointers and can switch back and forth without creating new objects.
void SwitchAnalyticSenderFacade::SetAnalyticSender_() {
  littlePirrinGameRecordSender_->SetSender(littlePirrinGameSender_);
  purchaseTreasureBoxRecordSender_->SetSender(purchaseTreasureBoxSender_);
  tutorialSectionRecordSender_->SetSender(tutorialSectionSender_);
  dailyAdRecordSender_->SetSender(dailyAdSender_);
  feedRoomAdRecordSender_->SetSender(feedRoomAdSender_);
  exitGameRecordSender_->SetSender(exitGameSender_);
}

// Must cover the same forwarders as SetAnalyticSender_: one left out would stay on its real sender
// and keep sending events. After this call, a feed-room ad start, for example, writes "Send feed
// room ad start" to the console instead of sending AdState 1.
void SwitchAnalyticSenderFacade::SetLocalSender_() {
  littlePirrinGameRecordSender_->SetSender(littlePirrinGameLocalSender_);
  purchaseTreasureBoxRecordSender_->SetSender(purchaseTreasureBoxLocalSender_);
  tutorialSectionRecordSender_->SetSender(tutorialSectionLocalSender_);
  dailyAdRecordSender_->SetSender(dailyAdLocalSender_);
  feedRoomAdRecordSender_->SetSender(feedRoomAdLocalSender_);
  exitGameRecordSender_->SetSender(exitGameLocalSender_);
}

ENGINE_DI_FACTORY(SwitchAnalyticSenderFacade)

}  // namespace GameNetwork
