/*
 * Registers the network commands with the dependency container, so that other code can be given a
 * command by its type. The work is split in two: one function binds the four award record
 * commands, the other binds the rest, including one queued loading step. Nearly all are
 * singletons, and the four that are not stand together at the end of the first function. Both
 * functions only add bindings to the kernel they are given; they request no command and send
 * nothing.
 */
#include "network/commands/protocol_command_bindings.h"

#include "engine/container/kernel.h"
#include "engine/core/console.h"
#include "engine/http/http_client.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/commands/get_unlock_area_command.h"
#include "network/commands/item_commands.h"
#include "network/commands/login_award_commands.h"
#include "network/commands/pet_commands.h"
#include "network/commands/quest_commands.h"
#include "network/commands/room_object_commands.h"
#include "network/commands/season_pass_commands.h"
#include "network/commands/store_commands.h"
#include "network/protocol/net_protocol_requester.h"
#include "network/protocol/protocol_error_handler.h"
#include "network/protocol/protocol_log.h"
#include "network/protocol/protocol_package_sender.h"
#include "network/protocol/web_requester.h"
#include "ui/network/network_connection_presenter.h"

namespace GameNetwork {

// Takes the kernel by reference and keeps no hold on it. The bindings are grouped by topic,
// roughly in line with the command headers included above.
void BindPathCommands(Engine::DI::Kernel& kernel) {
  // ToSelf binds the class under its own type, so users ask for the concrete command and not for
  // an interface. InSingletonScope makes them share one instance, which means that any field added
  // to such a command is shared by all its users.
  kernel.Bind<CreateAccountCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerIDCommand>().ToSelf().InSingletonScope();
  kernel.Bind<BindFBAccountCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetAvailableClientVersionCommand>().ToSelf().InSingletonScope();
  kernel.Bind<UpdatePlayerClientVersionProtocolCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetServerInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetServerTimeCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetAccountInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerCreditCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerDiamondCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerYarnCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerSilverVineCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PlayerUseCreditCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PlayerUseDiamondCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PlayerUseSilverVineCommand>().ToSelf().InSingletonScope();
  // The item commands can be shared because they have no fields of their own and create a new
  // package at each send, so two callers never write to the same request.
  kernel.Bind<GetPlayerItemCountCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddItemCountCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PlayerUseItemCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetItemDescriptionCommand>().ToSelf().InSingletonScope();
  // Nine of the ten pet commands are bound in this group. The tenth, GetPlayerPetListCommand, is
  // bound further down without singleton scope, so it should not be added here a second time.
  kernel.Bind<AddNewPetCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerPetIntimacyCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerPetIntimacyCountCommand>().ToSelf().InSingletonScope();
  kernel.Bind<EnterLevelCommand>().ToSelf().InSingletonScope();
  kernel.Bind<UpdatePlayerPetSlotCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetSlotStatusCommand>().ToSelf().InSingletonScope();
  kernel.Bind<UnlockPetSlotCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPetRoomEXPCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetRoomInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetSpecificPlayerPetApparelsCommand>().ToSelf().InSingletonScope();
  kernel.Bind<SwitchPlayerPetApparelsCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerPetOwnedApparelsCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerPetItemsAndCurrencyCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetsWithSpecificApparelCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddTreasureAwardCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetAdSettingCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetSceneObjectDefineTableCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerOwnedFacilityInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerOwnedBGObjectInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPlayerSceneObjectCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerAreaSlotInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<LevelUpPlayerRoomAreaCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerQuestProgressCommand>().ToSelf().InSingletonScope();
  kernel.Bind<UpdatePlayerQuestProgressCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetQuestIntimacyCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddQuestIntimacyCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPetInteractiveCountRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPetInteractiveCountRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPinBallGameRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPinBallGameRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPurchaseInfoProtocolCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetStoreInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PurchaseStoreItemCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetGoodsContentCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetStoreGiftPackInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerGiftPackPurchaseCountCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PurchaseStoreGiftPackItemCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerGiftPackPetApparelCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PurchaseStorePetApparelGiftPackItemCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetSeasonPassDefineCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetSeasonPassInfoCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddPassEXPCommand>().ToSelf().InSingletonScope();
  kernel.Bind<RecvPassAwardCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PurchasePassTicketCommand>().ToSelf().InSingletonScope();
  // The same six commands as in the login award header, all shared. Since a callback is handed in
  // with each call and not stored in the command class, callers with different callbacks can use
  // the same object.
  kernel.Bind<GetLoginAwardTableCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetPlayerLoginAwardStateCommand>().ToSelf().InSingletonScope();
  kernel.Bind<PlayerReceiveAwardCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetMilestoneStateCommand>().ToSelf().InSingletonScope();
  kernel.Bind<SetMilestoneStateCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetAnnouncementInfoCommand>().ToSelf().InSingletonScope();
  // Not a path command but a queued step that sends through the GetPlayerRoomAreaInfoCommand it is
  // constructed with. As a singleton it keeps that one instance for its whole life, even though
  // the type is bound without singleton scope below. Its answer subscription is likewise a single
  // field, so running the step again replaces the previous one.
  kernel.Bind<GetUnlockAreaCommand>().ToSelf().InSingletonScope();
  // From here on InSingletonScope is absent, so the kernel is not told to share these four
  // commands. Code that uses them must not count on getting the same object as another user.
  kernel.Bind<AddLoginDaysCommand>().ToSelf();
  kernel.Bind<GetPlayerRoomAreaInfoCommand>().ToSelf();
  // Someone who sends through one injected copy and listens on another can't assume that both are
  // the same object; the overload with a callback avoids this by sending and listening on one
  // instance.
  kernel.Bind<GetPlayerPetListCommand>().ToSelf();
  kernel.Bind<InstallPlayerSceneObjectCommand>().ToSelf();
}

// Separate from BindPathCommands, which binds none of these four types. A kernel that needs every
// command has to be passed to both functions, and doing so binds no type twice.
void BindAwardRecordCommands(Engine::DI::Kernel& kernel) {
  // All four are shared instances, the adding and the reading commands alike, so the rule about
  // fields in singleton commands holds for them too.
  kernel.Bind<AddAwardScoreRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetAwardScoreRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<AddAwardCountRecordCommand>().ToSelf().InSingletonScope();
  kernel.Bind<GetAwardCountRecordProtocolCommand>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
