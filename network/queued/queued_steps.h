/*
 * Declares steps that a command sequence can run one at a time. Each class takes its collaborators
 * through the constructor, in the order of its Inject list, and keeps them as shared pointers.
 * Work starts in ExecuteCommand and goes on in callbacks that capture the step itself, so the
 * object has to stay alive until it has reported its end. Steps pass results on through shared
 * records and holders, not to each other directly, which makes their order in a sequence matter.
 */
#pragma once
// The queued steps of the server connection: one path each (or a chain of steps), ending on the reply.
#include <memory>

#include "engine/container/deps.h"
#include "network/queued/base_queued_command.h"
#include "network/records/quest_records.h"

namespace GameLogic::AchievementSystem {
// Only shared pointers and type lists name these classes here, so forward declarations are enough
// and files that include this header need not see the full types.
class BubbleGameAchievementProtocolHolder;
class IAddQuestIntimacyQueueCommand;
}  // namespace GameLogic::AchievementSystem

namespace GameLogic::ApparelSystem {
class IPetApparelInfoTempHolder;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::IAPSystem {
class IGetPlayerItemCountProtocolHolder;
}  // namespace GameLogic::IAPSystem

namespace GameLogic::PetRoomSystem {
class IncreasePetIntimacyHolder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::RewardSystem {
class IAddPassEXPQueueCommand;
}  // namespace GameLogic::RewardSystem

namespace GameNetwork {

class AccountInfo;
class AddPetInteractiveCountRecordCommand;
class AddPlayerPetIntimacyCommand;
class AddPlayerPetIntimacyProtocolHolder;
class DeviceIDParser;
class GameCurrencyNumberWriter;
class GetAccountInfoCommand;
class GetPetInteractiveCountRecordCommand;
class GetPlayerIDCommand;
class GetPlayerItemCountCommand;
class IGameVersionGetter;
class SwitchPlayerPetApparelsCommand;
class UpdatePlayerClientVersionProtocolCommand;

// GetPlayerID for this device: player id, binding flag, data version and ad switch into the account.
class GetPlayerIDQueueCommand : public DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GetPlayerIDCommand, AccountInfo, DeviceIDParser>;
  // Just stores the collaborators; no request goes out before ExecuteCommand.
  GetPlayerIDQueueCommand(std::shared_ptr<GetPlayerIDCommand> command,
                          std::shared_ptr<AccountInfo> accountInfo,
                          std::shared_ptr<DeviceIDParser> deviceIdParser)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        deviceIdParser_(std::move(deviceIdParser)) {}
  // Returns without waiting for the answer; the account fields change when it arrives, and the end
  // is reported after that.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GetPlayerIDCommand> command_;
  // Has to be the same record that the later steps hold, since they take the player id from it.
  std::shared_ptr<AccountInfo> accountInfo_;
  // Supplies the only value this request sends.
  std::shared_ptr<DeviceIDParser> deviceIdParser_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerIDQueueCommand)

// GetAccountInfo: player id and the four balances into the account.
class GetAccountInfoQueueCommand : public DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GetAccountInfoCommand, AccountInfo>;
  GetAccountInfoQueueCommand(std::shared_ptr<GetAccountInfoCommand> command,
                             std::shared_ptr<AccountInfo> accountInfo)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)) {}
  // Sends the player id the record holds at that moment. The balances are overwritten, not added:
  // 500 credits followed by an answer of 450 leave 450.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GetAccountInfoCommand> command_;
  // Source of the id for the request and target of the answer; GameCurrencyNumberWriter reads the
  // balances from such a record later.
  std::shared_ptr<AccountInfo> accountInfo_;
};
ENGINE_DI_FACTORY_DECL(GetAccountInfoQueueCommand)

// GetPlayerItemCount: the whole reply to the item-count holder.
class GetPlayerItemCountQueueCommand : public DeferredQueuedCommand {
 public:
  using IGetPlayerItemCountProtocolHolder = GameLogic::IAPSystem::IGetPlayerItemCountProtocolHolder;
  using Inject = Engine::DI::Deps<GetPlayerItemCountCommand, AccountInfo, IGetPlayerItemCountProtocolHolder>;
  GetPlayerItemCountQueueCommand(std::shared_ptr<GetPlayerItemCountCommand> command,
                                 std::shared_ptr<AccountInfo> accountInfo,
                                 std::shared_ptr<IGetPlayerItemCountProtocolHolder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  // Gives the answer to the holder before reporting the end, so a following step can already use
  // the counts.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GetPlayerItemCountCommand> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
  // Gets the answer pointer by move; the step keeps no reference of its own.
  std::shared_ptr<IGetPlayerItemCountProtocolHolder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPlayerItemCountQueueCommand)

// Player/GetPetInteractiveCountRecord: the four bubble-game counts to the achievement holder.
class GetPetInteractiveCountRecordQueueCommand : public DeferredQueuedCommand {
 public:
  using Holder = GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder;
  using Inject = Engine::DI::Deps<GetPetInteractiveCountRecordCommand, AccountInfo, Holder>;
  GetPetInteractiveCountRecordQueueCommand(std::shared_ptr<GetPetInteractiveCountRecordCommand> command,
                                           std::shared_ptr<AccountInfo> accountInfo,
                                           std::shared_ptr<Holder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  // By the time the step ends, the holder has been given a list with one entry for each of the
  // four game types.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GetPetInteractiveCountRecordCommand> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
  // The same class receives the counts from AddPetInteractiveCountRecordQueueCommand, so both
  // steps can feed one list.
  std::shared_ptr<Holder> holder_;
};
ENGINE_DI_FACTORY_DECL(GetPetInteractiveCountRecordQueueCommand)

// Player/AddPetInteractiveCountRecord for the set bubble game (0, the talking game, until set).
class AddPetInteractiveCountRecordQueueCommand : public DeferredQueuedCommand {
 public:
  using Holder = GameLogic::AchievementSystem::BubbleGameAchievementProtocolHolder;
  using Inject = Engine::DI::Deps<AddPetInteractiveCountRecordCommand, AccountInfo, Holder>;
  AddPetInteractiveCountRecordQueueCommand(std::shared_ptr<AddPetInteractiveCountRecordCommand> command,
                                           std::shared_ptr<AccountInfo> accountInfo,
                                           std::shared_ptr<Holder> holder)
      : command_(std::move(command)), accountInfo_(std::move(accountInfo)), holder_(std::move(holder)) {}
  // Call this before the step is executed, because the type is read when the request is sent; a
  // later call affects the next run only.
  void SetInteractiveType(PetBubbleGameType type) { interactiveType_ = type; }
  // Sends the type along with the player id and ends once the counts from the answer have been
  // handed on.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<AddPetInteractiveCountRecordCommand> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<Holder> holder_;
  // Not reset when the step ends, so an instance that is run again repeats the last game set.
  PetBubbleGameType interactiveType_ = PetBubbleGameType::TalkingGame;
};
ENGINE_DI_FACTORY_DECL(AddPetInteractiveCountRecordQueueCommand)

// SwitchPlayerPetApparels for the selected cat with the apparel it wears; ends on the reply.
class SwitchPlayerPetApparelsQueueCommand : public DeferredQueuedCommand {
 public:
  using ISelectPetContent = GameLogic::PetSlotSystem::ISelectPetContent;
  using IPetApparelInfoTempHolder = GameLogic::ApparelSystem::IPetApparelInfoTempHolder;
  using Inject = Engine::DI::Deps<SwitchPlayerPetApparelsCommand, AccountInfo, ISelectPetContent,
                                  IPetApparelInfoTempHolder>;
  SwitchPlayerPetApparelsQueueCommand(std::shared_ptr<SwitchPlayerPetApparelsCommand> command,
                                      std::shared_ptr<AccountInfo> accountInfo,
                                      std::shared_ptr<ISelectPetContent> selectPetContent,
                                      std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        selectPetContent_(std::move(selectPetContent)),
        petApparelInfoTempHolder_(std::move(petApparelInfoTempHolder)) {}
  // Reads the selection and the apparel when it runs, so both must be final by then; a change made
  // while the request is out is not sent.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<SwitchPlayerPetApparelsCommand> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<ISelectPetContent> selectPetContent_;
  // Asked for the apparel on each run; the step keeps no list between runs.
  std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
};
ENGINE_DI_FACTORY_DECL(SwitchPlayerPetApparelsQueueCommand)

// UpdatePlayerClientVersion with this device's id and the build number; ends on the reply.
class UpdatePlayerClientVersionProtocolQueueCommand : public DeferredQueuedCommand {
 public:
  using Inject =
      Engine::DI::Deps<UpdatePlayerClientVersionProtocolCommand, DeviceIDParser, IGameVersionGetter>;
  // Takes no account record, so this step does not depend on a known player id.
  UpdatePlayerClientVersionProtocolQueueCommand(
      std::shared_ptr<UpdatePlayerClientVersionProtocolCommand> command,
      std::shared_ptr<DeviceIDParser> deviceIdParser, std::shared_ptr<IGameVersionGetter> gameVersionGetter)
      : command_(std::move(command)),
        deviceIdParser_(std::move(deviceIdParser)),
        gameVersionGetter_(std::move(gameVersionGetter)) {}
  void ExecuteCommand() override;

 private:
  std::shared_ptr<UpdatePlayerClientVersionProtocolCommand> command_;
  std::shared_ptr<DeviceIDParser> deviceIdParser_;
  // Asked for the build number on each run; the step stores no number itself.
  std::shared_ptr<IGameVersionGetter> gameVersionGetter_;
};
ENGINE_DI_FACTORY_DECL(UpdatePlayerClientVersionProtocolQueueCommand)

// AddPlayerPetIntimacy for the selected cat, then the pass experience step, then the quest step.
class AddPlayerPetIntimacyQueueCommand : public DeferredQueuedCommand {
 public:
  using ISelectPetContent = GameLogic::PetSlotSystem::ISelectPetContent;
  using IncreasePetIntimacyHolder = GameLogic::PetRoomSystem::IncreasePetIntimacyHolder;
  using IAddPassEXPQueueCommand = GameLogic::RewardSystem::IAddPassEXPQueueCommand;
  using IAddQuestIntimacyQueueCommand = GameLogic::AchievementSystem::IAddQuestIntimacyQueueCommand;
  using Inject = Engine::DI::Deps<AddPlayerPetIntimacyCommand, AccountInfo, ISelectPetContent,
                                  IncreasePetIntimacyHolder, AddPlayerPetIntimacyProtocolHolder,
                                  IAddPassEXPQueueCommand, IAddQuestIntimacyQueueCommand>;
  AddPlayerPetIntimacyQueueCommand(
      std::shared_ptr<AddPlayerPetIntimacyCommand> command, std::shared_ptr<AccountInfo> accountInfo,
      std::shared_ptr<ISelectPetContent> selectPetContent,
      std::shared_ptr<IncreasePetIntimacyHolder> increasePetIntimacyHolder,
      std::shared_ptr<AddPlayerPetIntimacyProtocolHolder> protocolHolder,
      std::shared_ptr<IAddPassEXPQueueCommand> addPassExpQueueCommand,
      std::shared_ptr<IAddQuestIntimacyQueueCommand> addQuestIntimacyQueueCommand)
      : command_(std::move(command)),
        accountInfo_(std::move(accountInfo)),
        selectPetContent_(std::move(selectPetContent)),
        increasePetIntimacyHolder_(std::move(increasePetIntimacyHolder)),
        protocolHolder_(std::move(protocolHolder)),
        addPassExpQueueCommand_(std::move(addPassExpQueueCommand)),
        addQuestIntimacyQueueCommand_(std::move(addQuestIntimacyQueueCommand)) {}
  // Runs three stages in a fixed order and ends after the third: the answer, the pass step, the
  // quest step. If one stage does not report its end, the later ones do not start and this step
  // does not end either.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<AddPlayerPetIntimacyCommand> command_;
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<ISelectPetContent> selectPetContent_;
  // This step reads the pending gain and does not reset it; clearing it is left to other code.
  std::shared_ptr<IncreasePetIntimacyHolder> increasePetIntimacyHolder_;
  // Given the cat's id, level and intimacy from the answer before the pass step starts.
  std::shared_ptr<AddPlayerPetIntimacyProtocolHolder> protocolHolder_;
  // Registering on this step replaces any end listener it had, so the same instance should not be
  // waiting in another sequence at that time.
  std::shared_ptr<IAddPassEXPQueueCommand> addPassExpQueueCommand_;
  // Gets its amount and its end listener only after the pass step has ended; its own end is what
  // ends the whole chain.
  std::shared_ptr<IAddQuestIntimacyQueueCommand> addQuestIntimacyQueueCommand_;
  // The gain as it was sent, kept in a member because the pass and quest stages use it in
  // callbacks that run after ExecuteCommand may have returned.
  int intimacy_ = 0;
  // A member because the pass step may end long after the callback that registers the listener has
  // returned.
  Engine::Subscription passEndSubscription_;
  // Set anew in each run, from inside the pass step's end listener.
  Engine::Subscription questEndSubscription_;
};
ENGINE_DI_FACTORY_DECL(AddPlayerPetIntimacyQueueCommand)

// Refreshes the balances through its own account step; ends first, then writes the four counters.
class UpdateCurrencyDisplayQueueCommand : public DeferredQueuedCommand {
 public:
  using Inject = Engine::DI::Deps<GetAccountInfoQueueCommand, GameCurrencyNumberWriter>;
  // The account step passed in should belong to this object alone, since running it here takes
  // over its end registration.
  UpdateCurrencyDisplayQueueCommand(std::shared_ptr<GetAccountInfoQueueCommand> getAccountInfoQueueCommand,
                                    std::shared_ptr<GameCurrencyNumberWriter> gameCurrencyNumberWriter)
      : getAccountInfoQueueCommand_(std::move(getAccountInfoQueueCommand)),
        gameCurrencyNumberWriter_(std::move(gameCurrencyNumberWriter)) {}
  // Sends no request of its own: it executes the account step and waits for its end, when the
  // record already holds the new balances.
  void ExecuteCommand() override;

 private:
  std::shared_ptr<GetAccountInfoQueueCommand> getAccountInfoQueueCommand_;
  // Needed after the end has been reported, so it must not depend on this step still existing
  // then.
  std::shared_ptr<GameCurrencyNumberWriter> gameCurrencyNumberWriter_;
};
ENGINE_DI_FACTORY_DECL(UpdateCurrencyDisplayQueueCommand)

}  // namespace GameNetwork
