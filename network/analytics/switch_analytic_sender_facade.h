/*
 * Holds three shared pointers for each of six analytics topics: a record sender, a sender
 * interface and a local sender. The container supplies all of them through the Inject list, and
 * SetUp is the public step that then does the wiring, by way of SetAnalyticSender_.
 * SetLocalSender_ is the other choice, and SetUp does not lead to it.
 */
#pragma once
// The main scene's analytics: points its six forwarders at their real senders or their log-only ones.
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::LittlePirrinGame {
// Forward declarations are enough in this header, since it only forms shared_ptr to these types.
// Code that calls into them, or converts a local sender to its interface, needs the full
// definitions.
class ILittlePirrinGameRecordSender;
class ILittlePirrinGameSender;
class LittlePirrinGameLocalSender;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::RewardSystem {
class IPurchaseTreasureBoxRecordSender;
class IPurchaseTreasureBoxSender;
class PurchaseTreasureBoxLocalSender;
}  // namespace GameLogic::RewardSystem

namespace GameLogic::TutorialSystem {
class ITutorialSectionRecordSender;
class ITutorialSectionSender;
class TutorialSectionLocalSender;
}  // namespace GameLogic::TutorialSystem

namespace GameNetwork {

class DailyAdLocalSender;
class ExitGameLocalSender;
class FeedRoomAdLocalSender;
class IDailyAdRecordSender;
class IDailyAdSender;
class IExitGameRecordSender;
class IExitGameSender;
class IFeedRoomAdRecordSender;
class IFeedRoomAdSender;

// Inject and the constructor list the same eighteen types in the same order, six groups of three.
// A new topic therefore means a matching change in the aliases, Inject, the constructor and the
// members.
class SwitchAnalyticSenderFacade {
 public:
  using Slot = GameLogic::LittlePirrinGame::ILittlePirrinGameRecordSender;
  using SlotSender = GameLogic::LittlePirrinGame::ILittlePirrinGameSender;
  using SlotLocal = GameLogic::LittlePirrinGame::LittlePirrinGameLocalSender;
  using Box = GameLogic::RewardSystem::IPurchaseTreasureBoxRecordSender;
  using BoxSender = GameLogic::RewardSystem::IPurchaseTreasureBoxSender;
  using BoxLocal = GameLogic::RewardSystem::PurchaseTreasureBoxLocalSender;
  using Tutorial = GameLogic::TutorialSystem::ITutorialSectionRecordSender;
  using TutorialSender = GameLogic::TutorialSystem::ITutorialSectionSender;
  using TutorialLocal = GameLogic::TutorialSystem::TutorialSectionLocalSender;
  using Inject =
      Engine::DI::Deps<Slot, SlotSender, SlotLocal, Box, BoxSender, BoxLocal, Tutorial, TutorialSender,
                       TutorialLocal, IDailyAdRecordSender, IDailyAdSender, DailyAdLocalSender,
                       IFeedRoomAdRecordSender, IFeedRoomAdSender, FeedRoomAdLocalSender,
                       IExitGameRecordSender, IExitGameSender, ExitGameLocalSender>;
  // Within each group the order is record sender, sender interface, local sender. The login
  // scene's facade puts the local sender second, so a parameter list can't be copied from one to
  // the other.
  SwitchAnalyticSenderFacade(
      std::shared_ptr<Slot> slot, std::shared_ptr<SlotSender> slotSender,
      std::shared_ptr<SlotLocal> slotLocal, std::shared_ptr<Box> box, std::shared_ptr<BoxSender> boxSender,
      std::shared_ptr<BoxLocal> boxLocal, std::shared_ptr<Tutorial> tutorial,
      std::shared_ptr<TutorialSender> tutorialSender, std::shared_ptr<TutorialLocal> tutorialLocal,
      std::shared_ptr<IDailyAdRecordSender> dailyAd, std::shared_ptr<IDailyAdSender> dailyAdSender,
      std::shared_ptr<DailyAdLocalSender> dailyAdLocal, std::shared_ptr<IFeedRoomAdRecordSender> feedRoomAd,
      std::shared_ptr<IFeedRoomAdSender> feedRoomAdSender,
      std::shared_ptr<FeedRoomAdLocalSender> feedRoomAdLocal, std::shared_ptr<IExitGameRecordSender> exitGame,
      std::shared_ptr<IExitGameSender> exitGameSender, std::shared_ptr<ExitGameLocalSender> exitGameLocal);
  // The shipped configuration: every forwarder to its real sender.
  void SetUp() { SetAnalyticSender_(); }

 private:
  void SetAnalyticSender_();
  // Marked maybe_unused because SetUp never calls it. Going over to the local senders means
  // changing the one call inside SetUp.
  [[maybe_unused]] void SetLocalSender_();

  // The members repeat one pattern six times: the record sender that gets wired, then its two
  // possible targets.
  std::shared_ptr<Slot> littlePirrinGameRecordSender_;
  std::shared_ptr<SlotSender> littlePirrinGameSender_;
  // Injected whichever set is in use, so changing the choice leaves the constructor and Inject as
  // they are.
  std::shared_ptr<SlotLocal> littlePirrinGameLocalSender_;
  std::shared_ptr<Box> purchaseTreasureBoxRecordSender_;
  std::shared_ptr<BoxSender> purchaseTreasureBoxSender_;
  std::shared_ptr<BoxLocal> purchaseTreasureBoxLocalSender_;
  std::shared_ptr<Tutorial> tutorialSectionRecordSender_;
  std::shared_ptr<TutorialSender> tutorialSectionSender_;
  std::shared_ptr<TutorialLocal> tutorialSectionLocalSender_;
  std::shared_ptr<IDailyAdRecordSender> dailyAdRecordSender_;
  std::shared_ptr<IDailyAdSender> dailyAdSender_;
  std::shared_ptr<DailyAdLocalSender> dailyAdLocalSender_;
  std::shared_ptr<IFeedRoomAdRecordSender> feedRoomAdRecordSender_;
  std::shared_ptr<IFeedRoomAdSender> feedRoomAdSender_;
  std::shared_ptr<FeedRoomAdLocalSender> feedRoomAdLocalSender_;
  std::shared_ptr<IExitGameRecordSender> exitGameRecordSender_;
  std::shared_ptr<IExitGameSender> exitGameSender_;
  std::shared_ptr<ExitGameLocalSender> exitGameLocalSender_;
};
ENGINE_DI_FACTORY_DECL(SwitchAnalyticSenderFacade)

}  // namespace GameNetwork
