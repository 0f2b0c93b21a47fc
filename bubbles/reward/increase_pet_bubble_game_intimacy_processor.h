/*
 * Declares the flow's collaborators, its per-game state and the two events other code can listen
 * to. Collaborators are grouped by role, Room for what is shown or released and Requests for the
 * network chain, while the plain fields carry the slot, pet, gain and progress flags from one
 * callback to the next. Since those fields are shared by all steps, starting a second flow before
 * the first has ended would overwrite them. The owner has to call OnUpdate regularly, as the
 * delays advance only there.
 */
#pragma once
// After a bubble game: the room reopens, the "+N" effect plays while the requests record the interaction and
// the intimacy (and the room's experience when the cat levelled up), then the selected cat's level bar fills,
// stars fly to the room's level bar and the room levels up when those happen. One flow at a time.
#include <functional>
#include <memory>

#include "bubbles/games/pet_bubble_game.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "framework/timer/time_event.h"
#include "petroom/levels/pet_level_calculators.h"

namespace GameNetwork {
class AddPetInteractiveCountRecordQueueCommand;
class AddPlayerPetIntimacyProtocolHolder;
class AddPlayerPetIntimacyQueueCommand;
}  // namespace GameNetwork
namespace GameLogic::AchievementSystem {
class CheckAchievementStatusCommandTrigger;
}
namespace GameLogic::AdsSystem {
class AdditionNumberEffectHandler;
}
namespace GameLogic::PetRoomSystem {
class AddPetRoomEXPQueueCommand;
class CompositePetViewContainer;
class GetPetRoomInfoProtocolHolder;
class GetPetRoomInfoQueueCommand;
class GetPlayerPetListProtocolHolder;
class IncreasePetIntimacyHolder;
class IncreasePetLevelHolder;
class IPetRoomModel;
class PetRoomLevelUIPresenter;
class PetRoomLevelUpPerformanceTrigger;
class PetRoomPresenter;
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ILockPetSlotFacade;
class SelectPetPresenter;
}  // namespace GameLogic::PetSlotSystem
namespace GameUI {
class BubbleGameEscapeObserver;
class CameraSwitcher;
class IPetRoomBlock;
class PetCamera;
}  // namespace GameUI

namespace GameLogic::PetBubbleSystem {

class ConversationIntimacyCalculator;
class IncreasePetIntimacyEffectPresenter;
class PetBubbleActivator;

// Only a failed touching game goes without the intimacy flow.
class PerformanceIncreaseIntimacyChecker {
 public:
  virtual ~PerformanceIncreaseIntimacyChecker() = default;
  // A touching game that failed gives false and one that succeeded gives true; a talking or
  // teasing game gives true even with a false result.
  virtual bool IsNeedPerformanceIncreaseIntimacyFlow(PetBubbleGameType type, bool endingResult) const {
    return type != PetBubbleGameType::TouchingGame || endingResult;
  }
};
ENGINE_DI_FACTORY_DECL(PerformanceIncreaseIntimacyChecker)

class IncreasePetBubbleGameIntimacyProcessor {
 public:
  // The room's parts the flow reopens, releases and animates.
  struct Room {
    // Shown while the room reopens and while stars or the room upgrade play, hidden once they are
    // done.
    std::shared_ptr<GameUI::IPetRoomBlock> roomBlock;
    std::shared_ptr<GameUI::BubbleGameEscapeObserver> escapeObserver;
    // Closes the played slot's bubble with the conversation state, whichever game type was played.
    std::shared_ptr<PetBubbleActivator> activator;
    std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> uiSwitcher;
    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchSwitcher;
    std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher;
    std::shared_ptr<GameUI::PetCamera> petCamera;
    std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews;
    // Source of the slot's pet id and of the pet's level before the gain.
    std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList;
    // Receives the pet's new level and intimacy when the bar has ended.
    std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel;
    std::shared_ptr<PetRoomSystem::PetRoomPresenter> roomPresenter;
    std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelUI;
    // Told that the stars have landed, before the room's level and experience are refreshed.
    std::shared_ptr<PetRoomSystem::PetRoomLevelUpPerformanceTrigger> levelUpTrigger;
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPet;
    // Drives the level bar with values from 0 to 100. It is shared, so callbacks given to it are
    // guarded by lifetime_.
    std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> countUp;
  };
  // The request chain's steps and what they read and fill.
  struct Requests {
    // First step of the chain; it is given the game type before it executes.
    std::shared_ptr<GameNetwork::AddPetInteractiveCountRecordQueueCommand> interactiveCount;
    // Carries the gain to the intimacy request and is reset before each use.
    std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> intimacyHolder;
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addIntimacy;
    // Read for the pet's new level once the intimacy request has ended.
    std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addIntimacyReply;
    // Holds the level before and after the gain; the difference decides whether the room earns
    // experience. The level before is set in ComputeGain_, well ahead of the level after.
    std::shared_ptr<PetRoomSystem::IncreasePetLevelHolder> levelHolder;
    std::shared_ptr<PetRoomSystem::AddPetRoomEXPQueueCommand> addRoomExp;
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoQueueCommand> getRoomInfo;
    // Read only when the stars have landed, long after the request step that precedes it in the
    // chain.
    std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo;
    // Its reply arrives through an event of its own rather than an end-of-execution callback,
    // hence the separate unlockEnd_.
    std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlot;
    // Last step; its end marks the requests as finished.
    std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> achievementCheck;
  };

  using Inject = Engine::DI::Deps<
      IncreasePetIntimacyEffectPresenter, ConversationIntimacyCalculator, PerformanceIncreaseIntimacyChecker,
      PetRoomSystem::PetLevelUpgradeInfoParser, GameUI::IPetRoomBlock, GameUI::BubbleGameEscapeObserver,
      PetBubbleActivator, PetRoomSystem::PetRoomUISwitcher, PetRoomSystem::TouchScreenSwitcher,
      GameUI::CameraSwitcher, GameUI::PetCamera, PetRoomSystem::CompositePetViewContainer,
      PetRoomSystem::GetPlayerPetListProtocolHolder, PetRoomSystem::IPetRoomModel,
      PetRoomSystem::PetRoomPresenter, PetRoomSystem::PetRoomLevelUIPresenter,
      PetRoomSystem::PetRoomLevelUpPerformanceTrigger, PetSlotSystem::SelectPetPresenter,
      AdsSystem::AdditionNumberEffectHandler, GameNetwork::AddPetInteractiveCountRecordQueueCommand,
      PetRoomSystem::IncreasePetIntimacyHolder, GameNetwork::AddPlayerPetIntimacyQueueCommand,
      GameNetwork::AddPlayerPetIntimacyProtocolHolder, PetRoomSystem::IncreasePetLevelHolder,
      PetRoomSystem::AddPetRoomEXPQueueCommand, PetRoomSystem::GetPetRoomInfoQueueCommand,
      PetRoomSystem::GetPetRoomInfoProtocolHolder, PetSlotSystem::ILockPetSlotFacade,
      AchievementSystem::CheckAchievementStatusCommandTrigger>;
  // The parameters follow the order of the Inject list, and the two must be changed together.
  IncreasePetBubbleGameIntimacyProcessor(
      std::shared_ptr<IncreasePetIntimacyEffectPresenter> effect,
      std::shared_ptr<ConversationIntimacyCalculator> calculator,
      std::shared_ptr<PerformanceIncreaseIntimacyChecker> checker,
      std::shared_ptr<PetRoomSystem::PetLevelUpgradeInfoParser> levelUpgradeParser,
      std::shared_ptr<GameUI::IPetRoomBlock> roomBlock,
      std::shared_ptr<GameUI::BubbleGameEscapeObserver> escapeObserver,
      std::shared_ptr<PetBubbleActivator> activator,
      std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> uiSwitcher,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchSwitcher,
      std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher, std::shared_ptr<GameUI::PetCamera> petCamera,
      std::shared_ptr<PetRoomSystem::CompositePetViewContainer> petViews,
      std::shared_ptr<PetRoomSystem::GetPlayerPetListProtocolHolder> petList,
      std::shared_ptr<PetRoomSystem::IPetRoomModel> petRoomModel,
      std::shared_ptr<PetRoomSystem::PetRoomPresenter> roomPresenter,
      std::shared_ptr<PetRoomSystem::PetRoomLevelUIPresenter> roomLevelUI,
      std::shared_ptr<PetRoomSystem::PetRoomLevelUpPerformanceTrigger> levelUpTrigger,
      std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPet,
      std::shared_ptr<AdsSystem::AdditionNumberEffectHandler> countUp,
      std::shared_ptr<GameNetwork::AddPetInteractiveCountRecordQueueCommand> interactiveCount,
      std::shared_ptr<PetRoomSystem::IncreasePetIntimacyHolder> intimacyHolder,
      std::shared_ptr<GameNetwork::AddPlayerPetIntimacyQueueCommand> addIntimacy,
      std::shared_ptr<GameNetwork::AddPlayerPetIntimacyProtocolHolder> addIntimacyReply,
      std::shared_ptr<PetRoomSystem::IncreasePetLevelHolder> levelHolder,
      std::shared_ptr<PetRoomSystem::AddPetRoomEXPQueueCommand> addRoomExp,
      std::shared_ptr<PetRoomSystem::GetPetRoomInfoQueueCommand> getRoomInfo,
      std::shared_ptr<PetRoomSystem::GetPetRoomInfoProtocolHolder> roomInfo,
      std::shared_ptr<PetSlotSystem::ILockPetSlotFacade> lockPetSlot,
      std::shared_ptr<AchievementSystem::CheckAchievementStatusCommandTrigger> achievementCheck);
  virtual ~IncreasePetBubbleGameIntimacyProcessor();

  // Passed to the count-up with kBarStep for the run from 0 to 100. The bar takes the same time
  // for a small gain as for one that crosses a level.
  static constexpr float kBarDuration = 0.3f;
  static constexpr float kBarStep = 0.03f;

  // Call this before PerformanceIncreaseFlowAfterCheck, which takes no slot or type of its own.
  // The pet list must already hold the slot's pet, as its id is read at once.
  virtual void SetBubbleGameState(int petSlotIndex, PetBubbleGameType type);
  // The game ended: a failed touching game only reopens the room; any other end pays the gain.
  virtual void PerformanceIncreaseFlowAfterCheck(bool endingResult);
  // The tutorial's performance with a fixed amount; sends nothing.
  virtual void PerformanceTutorialIncreaseFlow(int petSlotIndex, int intimacy);
  // Fires on each path: immediately for a failed touching game, otherwise when the level bar has
  // ended. Stars or a room upgrade may still be playing then.
  virtual Engine::Subscription RegisterOnFlowEndEvent(std::function<void()> action) {
    return onFlowEndEvent_.Register(std::move(action));
  }
  // Fires after the room's upgrade animation, so a cat that levels up without raising the room's
  // level does not trigger it.
  virtual Engine::Subscription RegisterOnPetRoomLevelUpEvent(std::function<void()> action) {
    return onRoomLevelUpEvent_.Register(std::move(action));
  }
  // Advances the flow's own timers and those of the effect.
  virtual void OnUpdate(float deltaTime);

 private:
  // Uses the stored slot, so the slot must be set before it is called.
  void ReopenRoom_();
  // Needs the pet id, game type and result in place; it fills increasePetIntimacyAmount_.
  void ComputeGain_();
  void ReleasePlayer_();
  void ReleasePet_();
  // Pairs with OnRequestsEnd_: each sets its own flag and starts the bar only if the other's is
  // already set.
  void OnEffectEnd_();
  void SendInteractiveCount_();
  void SendIntimacy_();
  void OnIntimacyAdded_();
  void GetRoomInfo_();
  void UnlockSlots_();
  void CheckAchievements_();
  void OnRequestsEnd_();
  void StartBar_();
  // Called many times per bar, so whatever should happen once needs its own flag.
  void OnBarValue_(int value);
  void StartStars_();
  void OnStarsEnd_();
  void OnRoomLevelUpEnd_();
  void OnBarEnd_();

  std::shared_ptr<IncreasePetIntimacyEffectPresenter> effect_;
  std::shared_ptr<ConversationIntimacyCalculator> calculator_;
  std::shared_ptr<PerformanceIncreaseIntimacyChecker> checker_;
  std::shared_ptr<PetRoomSystem::PetLevelUpgradeInfoParser> levelUpgradeParser_;
  Room room_;
  Requests requests_;

  // Stays -1 until a slot has been chosen; pet 0 is a real id and has its own case in
  // ReleasePlayer_.
  int petId_ = -1;
  int petSlotIndex_ = 0;
  PetBubbleGameType petBubbleGameType_ = PetBubbleGameType::TalkingGame;
  // Counts for the gain of a teasing game only; there true adds the bonus.
  bool endingResult_ = false;
  // Used three times: as the number in the effect, as the amount sent and as the input for the
  // bar's data.
  int increasePetIntimacyAmount_ = 0;
  // Set when the effect has ended; cleared with the next flag at the start of each played game.
  bool isIncreaseIntimacyPerformanceFinished_ = false;
  // Set when the last request step, the achievement check, has ended, not when the intimacy reply
  // arrives.
  bool isIncreaseIntimacyProtocolReceived_ = false;
  // True from the first bar value that reaches a new level, which keeps later values from
  // launching the stars again.
  bool isPetRoomStarPerformance_ = false;
  // Becomes true with the first bar and stays so; until then petLevelUpgradeData_ holds nothing to
  // judge by.
  bool hasPetLevelUpgradeData_ = false;
  // Before and after values for pet and room, computed in StartBar_ and read until the room
  // upgrade is decided.
  PetRoomSystem::PetLevelUpgradeData petLevelUpgradeData_;
  Engine::SingleListener<> onFlowEndEvent_;
  Engine::SingleListener<> onRoomLevelUpEvent_;
  // Times the end of the stars and of the room upgrade; the effect's delays are kept in its
  // presenter.
  GameFramework::Timer::EventInvoker eventInvoker_;
  Engine::Subscription effectEnd_;
  // One slot for the whole request chain: the steps run one after another, so each stores its
  // registration over the last one.
  Engine::Subscription stepEnd_;
  // Released as soon as the unlock reply has arrived, so that the chain reacts to it once.
  Engine::Subscription unlockEnd_;
  // Guards what the shared count-up and the achievement check keep.
  Engine::Subscription lifetime_;
};
ENGINE_DI_FACTORY_DECL(IncreasePetBubbleGameIntimacyProcessor)

}  // namespace GameLogic::PetBubbleSystem
