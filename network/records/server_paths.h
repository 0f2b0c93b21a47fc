/*
 * One macro list holds every path text as a row, and two short-lived helper macros expand it: once
 * into a named string constant per row, once into an array that can be looped over. Both come from
 * the same rows in the same order, so a name and its text cannot drift apart between them. The
 * list macro stays defined for includers, who can expand it with an X of their own, while the
 * helpers are undefined right after use. A count check at the end stops the build when rows come
 * or go unnoticed.
 */
#pragma once
// The 79 path texts of the game server, one list for the client's WebURL and the local server.
#include <array>
#include <string_view>

// X(method, "path text"): method is the WebURL path method's name for the path.
#define CATGAME_SERVER_PATHS(X)                                                 \
  X(CreateAccount, "CreateAccount")                                             \
  X(GetPlayerID, "GetPlayerID")                                                 \
  X(BindThirdPartyAccount, "BindThirdPartyAccount")                             \
  X(GetAvailableClientVersion, "GetAvailableClientVersion")                     \
  X(UpdatePlayerClientVersion, "UpdatePlayerClientVersion")                     \
  X(GetServerInfo, "GetServerInfo")                                             \
  X(GetServerTime, "GetServerTime")                                             \
  X(AddLoginDays, "AddLoginDays")                                               \
  X(GetAccountInfo, "GetAccountInfo")                                           \
  X(AddPlayerCredit, "AddPlayerCredit")                                         \
  X(AddPlayerDiamond, "AddPlayerDiamond")                                       \
  X(AddPlayerYarn, "AddPlayerYarn")                                             \
  X(AddPlayerSilverVine, "AddPlayerSilverVine")                                 \
  X(PlayerUseCredit, "PlayerUseCredit")                                         \
  X(PlayerUseDiamond, "PlayerUseDiamond")                                       \
  X(PlayerUseSilverVine, "PlayerUseSilverVine")                                 \
  X(GetPlayerItemCount, "GetPlayerItemCount")                                   \
  X(AddItem, "Player/Item/AddCount")                                            \
  X(PlayerUseItem, "PlayerUseItem")                                             \
  X(GetItemDescription, "GetItemDescription")                                   \
  X(GetPlayerPetList, "GetPlayerPetList")                                       \
  X(AddNewPet, "AddNewPet")                                                     \
  X(AddPlayerPetIntimacy, "AddPlayerPetIntimacy")                               \
  X(AddPlayerPetIntimacyCount, "AddPlayerPetIntimacyCount")                     \
  X(EnterLevel, "EnterLevel")                                                   \
  X(UpdatePlayerPetSlot, "UpdatePlayerPetSlot")                                 \
  X(GetPetSlotStatus, "GetPetSlotStatus")                                       \
  X(UnlockPetSlot, "UnlockPetSlot")                                             \
  X(AddPetRoomEXP, "AddPetRoomEXP")                                             \
  X(GetPetRoomInfo, "GetPetRoomInfo")                                           \
  X(GetSpecificPlayerPetApparels, "GetSpecificPlayerPetApparels")               \
  X(SwitchPlayerPetApparels, "SwitchPlayerPetApparels")                         \
  X(AddPlayerPetOwnedApparels, "AddPlayerPetOwnedApparels")                     \
  X(AddPlayerPetItemsAndCurrency, "AddPlayerPetItemsAndCurrency")               \
  X(GetPetsWithSpecificApparel, "GetPetsWithSpecificApparel")                   \
  X(AddTreasureAward, "AddTreasureAward")                                       \
  X(GetAdSetting, "GetAdSetting")                                               \
  X(GetSceneObjectDefineTable, "GetSceneObjectDefineTable")                     \
  X(GetPlayerOwnedFacilityInfo, "GetPlayerOwnedFacilityInfo")                   \
  X(GetPlayerOwnedBGObjectInfo, "GetPlayerOwnedBGObjectInfo")                   \
  X(AddPlayerSceneObject, "AddPlayerSceneObject")                               \
  X(GetPlayerAreaSlotInfo, "GetPlayerAreaSlotInfo")                             \
  X(InstallPlayerSceneObject, "InstallPlayerSceneObject")                       \
  X(ChangeAreaSlotAngle, "ChangeAreaSlotAngle")                                 \
  X(GetPlayerRoomAreaInfo, "GetPlayerRoomAreaInfo")                             \
  X(LevelUpPlayerRoomArea, "LevelUpPlayerRoomArea")                             \
  X(GetPlayerQuestProgress, "GetPlayerQuestProgress")                           \
  X(UpdatePlayerQuestProgress, "UpdatePlayerQuestProgress")                     \
  X(GetQuestIntimacy, "Player/GetQuestIntimacy")                                \
  X(AddQuestIntimacy, "Player/AddQuestIntimacy")                                \
  X(GetAwardCountRecord, "Player/GetAwardCountRecord")                          \
  X(AddAwardCountRecord, "Player/AddAwardCountRecord")                          \
  X(GetAwardScoreRecord, "Player/GetAwardScoreRecord")                          \
  X(AddAwardScoreRecord, "Player/AddAwardScoreRecord")                          \
  X(GetPetInteractiveCountRecord, "Player/GetPetInteractiveCountRecord")        \
  X(AddPetInteractiveCountRecord, "Player/AddPetInteractiveCountRecord")        \
  X(GetPinBallGameRecord, "Player/GetPinBallGameRecord")                        \
  X(AddPinBallGameRecord, "Player/AddPinBallGameRecord")                        \
  X(GetPurchaseInfo, "Player/GetPurchaseInfo")                                  \
  X(GetStoreInfo, "GetStoreInfo")                                               \
  X(PurchaseStoreItem, "PurchaseStoreItem")                                     \
  X(GetGoodsContent, "GetGoodsContent")                                         \
  X(GetStoreGiftPackInfo, "GetStoreGiftPackInfo")                               \
  X(GetPlayerGiftPackPurchaseCount, "GetPlayerGiftPackPurchaseCount")           \
  X(PurchaseStoreGiftPackItem, "PurchaseStoreGiftPackItem")                     \
  X(GetPlayerGiftPackPetApparel, "GetPlayerGiftPackPetApparel")                 \
  X(PurchaseStorePetApparelGiftPackItem, "PurchaseStorePetApparelGiftPackItem") \
  X(GetSeasonPassDefine, "GetSeasonPassDefine")                                 \
  X(GetSeasonPassInfo, "Player/GetSeasonPassInfo")                              \
  X(AddPassEXP, "Player/AddPassEXP")                                            \
  X(RecvPassAward, "Player/RecvPassAward")                                      \
  X(PurchasePassTicket, "Player/PurchasePassTicket")                            \
  X(GetLoginAwardTable, "GetLoginAwardTable")                                   \
  X(GetPlayerLoginAwardState, "GetPlayerLoginAwardState")                       \
  X(PlayerReceiveAward, "PlayerReceiveAward")                                   \
  X(GetMilestoneState, "GetMilestoneState")                                     \
  X(SetMilestoneState, "SetMilestoneState")                                     \
  X(GetAnnouncementInfo, "GetAnnouncementInfo")                                 \
  X(DeleteAccount, "DeleteAccount")

namespace GameNetwork::ServerPaths {

// Turns one row into a constant: X(AddItem, "Player/Item/AddCount") becomes ServerPaths::AddItem
// with the value "Player/Item/AddCount". The name and the text may differ, as here, so code should
// use the constant and not build a path from the method name. Being inline, a constant is one
// object across all the sources that include this header, and its view points at a string literal,
// which lives as long as the program.
#define CATGAME_SERVER_PATH_CONSTANT_(method, text) inline constexpr std::string_view method = text;
// The method column has to hold valid and distinct C++ names, since a repeated one would define
// the same constant twice and fail to compile. A repeated path text under two names would compile.
// Keep // comments out of the rows of the list: the backslash joins the lines before comments are
// removed, so such a comment would swallow all rows after it. A row added at the end also needs a
// backslash on the row before it.
CATGAME_SERVER_PATHS(CATGAME_SERVER_PATH_CONSTANT_)
#undef CATGAME_SERVER_PATH_CONSTANT_

struct Entry {
  // The row's method name as text, made by the # operator from the first column, so it is spelled
  // exactly like the constant. It has to stay the first member: the entries are filled by
  // position, and as both members have the same type, swapping them would compile and silently
  // exchange names and paths.
  std::string_view method;
  // The text of the second column, equal to the value of the constant of the same row. It carries
  // no leading slash, and some texts have several parts, such as "Player/GetQuestIntimacy" for the
  // method GetQuestIntimacy.
  std::string_view path;
};

// Every path in order; "DeleteAccount" last (no command sends it).
#define CATGAME_SERVER_PATH_ENTRY_(method, text) Entry{#method, text},
// The element type and the length are deduced from the entries, so neither is written here and a
// new row makes the array longer by itself. The comma that each expansion leaves behind is allowed
// after the last entry. An index follows the position in the list, which means that inserting a
// row in the middle shifts the index of every later entry.
inline constexpr std::array kAll{CATGAME_SERVER_PATHS(CATGAME_SERVER_PATH_ENTRY_)};
#undef CATGAME_SERVER_PATH_ENTRY_
// Checked while compiling, so it costs nothing at run time. Adding or removing a row needs this
// number changed in the same edit: one more row makes the size 80 and the build stops here. It
// counts rows only and does not notice a changed text or two rows that trade places.
static_assert(kAll.size() == 79);

}  // namespace GameNetwork::ServerPaths
