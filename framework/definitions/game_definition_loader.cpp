/*
 * Runs the definition loaders one after another, giving most of them the full path of a CSV file.
 * SetUp is the entry point, and the private helpers it calls group the tables by topic. No flag
 * records that it has run, so a second SetUp call would repeat every load.
 */
#include "framework/definitions/game_definition_loader.h"

#include "engine/container/factory.h"
#include "framework/localization/localization_text_handler.h"
#include "network/weblinks/web_address_table.h"

namespace GameFramework {

void GameDefinitionLoader::SetUp() {
  LoadPet_();
  LoadPetRoom_();
  LoadPetConversations_();
  SetFacility_();
  mileStoneSettingLoader_->Load(Path_("/MileStone/MileStoneSetting.csv"));
  LoadTreasureBox_();
  LoadLocalization_();
  LoadApparel_();
  LoadWheelAward_();
  LoadApparelBoxProbability_();
  LoadStackPurchaseSpriteSetting_();
  // This loader and achievementCsvLoader_ get no path, so a change to Path_ does not reach them.
  itemSettingLoader_->Load();
  petUpgradeLevelAwardLoader_->Load(Path_("/Pet/UpgradeLevelAward.csv"));
  webAddressLoader_->Load(Path_("/WebAddress/GoogleFormAddress.csv"));
  storeIapProductLoader_->Load(Path_("/Product/GooglePlayProduct.csv"));
  achievementCsvLoader_->Load();
  gainBackgroundObjectLoader_->Load(Path_("/BackgroundObject/GainBackgroundObjectSetting.csv"));
  adsPrizeWheelLoader_->Load(Path_("/Ads/AdsPrizeAwardProbability.csv"));
  // The holder is the one dependency with a SetUp call of its own, which comes before its Load.
  feedRoomWatchAdRemainCountsLocalTxtHolder_->SetUp();
  feedRoomWatchAdRemainCountsLocalTxtHolder_->Load();
}

void GameDefinitionLoader::LoadPet_() {
  petInfoLoader_->Load(Path_("/Pet/PetSetting.csv"));
  petLevelUpgradeSettingLoader_->Load(Path_("/Pet/PetLevel.csv"));
  emotionDefinitionLoader_->Load(Path_("/Pet/EmotionDefinition.csv"));
  petAwardCreditLoader_->Load(Path_("/Pet/PetAwardCredit.csv"));
  petConversationIntimacyLoader_->Load(Path_("/Pet/ConversationIntimacy.csv"));
  conversationDiminishingLoader_->Load(Path_("/Pet/ConversationDiminishing.csv"));
  unlockPetSlotLoader_->Load(Path_("/Pet/UnlockPetSlot.csv"));
}

void GameDefinitionLoader::LoadPetRoom_() {
  petRoomLevelLoader_->Load(Path_("/PetRoom/PetRoomLevel.csv"));
  petRoomSettingLoader_->Load(Path_("/PetRoom/PetRoomSetting.csv"));
}

void GameDefinitionLoader::LoadPetConversations_() {
  petConversationLoader_->Load(Path_("/PetConversations/PetConversation.csv"));
  petConversationIntervalLoader_->Load(Path_("/PetConversations/PetConversationInterval.csv"));
}

void GameDefinitionLoader::SetFacility_() {
  // Comes before Load, so the table is read on top of whatever this call prepares; keep the two in
  // this order.
  facilitySettingLoader_->SetEmptyFacility();
  facilitySettingLoader_->Load(Path_("/Facility/FacilitySetting.csv"));
}

void GameDefinitionLoader::LoadTreasureBox_() {
  storeDefinitionLoader_->Load(Path_("/TreasureBox/StoreDefinition.csv"));
  treasureBoxDefinitionLoader_->Load(Path_("/TreasureBox/TreasureBoxDefinition.csv"));
  treasureBoxLevelLoader_->Load(Path_("/TreasureBox/TreasureBoxLevel.csv"));
}

void GameDefinitionLoader::LoadLocalization_() {
  // The language is set before the texts are loaded, and it is fixed here rather than read from a
  // setting. The header only forward-declares the handler, so these calls rely on the full type
  // included above.
  localizationTextHandler_->SetLanguage(Language::Chinese);
  localizationTextHandler_->Load(Path_("/LocalizationText.csv"));
}

void GameDefinitionLoader::LoadApparel_() {
  apparelDefinitionLoader_->Load(Path_("/Apparel/ApparelDefinition.csv"));
  apparelRoomSettingLoader_->Load(Path_("/Apparel/ApparelRoomSetting.csv"));
  outfitDefinitionLoader_->Load(Path_("/Apparel/OutfitDefinition.csv"));
}

void GameDefinitionLoader::LoadWheelAward_() {
  // The gold, fruit, bar and train loaders are all given the same special award file, so a change
  // to its layout or name concerns all four. The additional and normal awards have files of their
  // own.
  goldSettingLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
  fruitSettingLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
  barProbabilityLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
  additionalProbabilityLoader_->Load(Path_("/WheelAward/AdditionalAwardProbabilities.csv"));
  normalProbabilityLoader_->Load(Path_("/WheelAward/NormalAwardProbabilities.csv"));
  trainSettingLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
}

void GameDefinitionLoader::LoadApparelBoxProbability_() {
  // These two files lie in the TreasureBox folder but are loaded here, after the apparel and wheel
  // award tables.
  apparelBoxProbabilityLoader_->Load(Path_("/TreasureBox/ApparelBoxProbability.csv"));
  storeBoxProbabilityLoader_->Load(Path_("/TreasureBox/StoreBoxProbability.csv"));
}

void GameDefinitionLoader::LoadStackPurchaseSpriteSetting_() {
  stackCoinSpriteSettingLoader_->Load(Path_("/Product/StackCoinSpriteSetting.csv"));
  stackDiamondSpriteSettingLoader_->Load(Path_("/Product/StackDiamondSpriteSetting.csv"));
}

ENGINE_DI_FACTORY(GameDefinitionLoader)

}  // namespace GameFramework
