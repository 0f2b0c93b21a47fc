#include "framework/definitions/game_definition_loader.h"

#include "framework/localization/localization_text_handler.h"
#include "network/weblinks/web_address_table.h"

namespace GameFramework {

GameDefinitionLoader::GameDefinitionLoader(
    std::shared_ptr<PetInfoTableLoader> petInfoLoader,
    std::shared_ptr<PetLevelUpgradeSettingLoader> petLevelUpgradeSettingLoader,
    std::shared_ptr<EmotionDefinitionLoader> emotionDefinitionLoader,
    std::shared_ptr<PetRoomLevelLoader> petRoomLevelLoader,
    std::shared_ptr<PetRoomSettingLoader> petRoomSettingLoader,
    std::shared_ptr<FacilitySettingLoader> facilitySettingLoader,
    std::shared_ptr<MileStoneSettingLoader> mileStoneSettingLoader,
    std::shared_ptr<StoreDefinitionLoader> storeDefinitionLoader,
    std::shared_ptr<TreasureBoxDefinitionLoader> treasureBoxDefinitionLoader,
    std::shared_ptr<TreasureBoxLevelLoader> treasureBoxLevelLoader,
    std::shared_ptr<ApparelDefinitionLoader> apparelDefinitionLoader,
    std::shared_ptr<LocalizationTextHandler> localizationTextHandler,
    std::shared_ptr<ApparelRoomSettingLoader> apparelRoomSettingLoader,
    std::shared_ptr<GoldSettingLoader> goldSettingLoader,
    std::shared_ptr<FruitSettingLoader> fruitSettingLoader,
    std::shared_ptr<BarProbabilityLoader> barProbabilityLoader,
    std::shared_ptr<ItemSettingLoader> itemSettingLoader,
    std::shared_ptr<ApparelBoxProbabilityLoader> apparelBoxProbabilityLoader,
    std::shared_ptr<PetUpgradeLevelAwardLoader> petUpgradeLevelAwardLoader,
    std::shared_ptr<StoreBoxProbabilityLoader> storeBoxProbabilityLoader,
    std::shared_ptr<AdditionalProbabilityLoader> additionalProbabilityLoader,
    std::shared_ptr<NormalProbabilityLoader> normalProbabilityLoader,
    std::shared_ptr<TrainSettingLoader> trainSettingLoader,
    std::shared_ptr<PetAwardCreditLoader> petAwardCreditLoader,
    std::shared_ptr<GameNetwork::WebAddressLoader> webAddressLoader,
    std::shared_ptr<StoreIAPProductLoader> storeIapProductLoader,
    std::shared_ptr<AchievementCsvLoader> achievementCsvLoader,
    std::shared_ptr<GainBackgroundObjectLoader> gainBackgroundObjectLoader,
    std::shared_ptr<AdsPrizeWheelLoader> adsPrizeWheelLoader,
    std::shared_ptr<StackCoinSpriteSettingLoader> stackCoinSpriteSettingLoader,
    std::shared_ptr<StackDiamondSpriteSettingLoader> stackDiamondSpriteSettingLoader,
    std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtHolder> feedRoomWatchAdRemainCountsLocalTxtHolder,
    std::shared_ptr<OutfitDefinitionLoader> outfitDefinitionLoader,
    std::shared_ptr<PetConversationLoader> petConversationLoader,
    std::shared_ptr<PetConversationIntervalLoader> petConversationIntervalLoader,
    std::shared_ptr<PetConversationIntimacyLoader> petConversationIntimacyLoader,
    std::shared_ptr<ConversationDiminishingLoader> conversationDiminishingLoader,
    std::shared_ptr<UnlockPetSlotLoader> unlockPetSlotLoader,
    std::shared_ptr<const ApplicationFolders> folders)
    : petInfoLoader_(std::move(petInfoLoader)),
      petLevelUpgradeSettingLoader_(std::move(petLevelUpgradeSettingLoader)),
      emotionDefinitionLoader_(std::move(emotionDefinitionLoader)),
      petRoomLevelLoader_(std::move(petRoomLevelLoader)),
      petRoomSettingLoader_(std::move(petRoomSettingLoader)),
      facilitySettingLoader_(std::move(facilitySettingLoader)),
      mileStoneSettingLoader_(std::move(mileStoneSettingLoader)),
      storeDefinitionLoader_(std::move(storeDefinitionLoader)),
      treasureBoxDefinitionLoader_(std::move(treasureBoxDefinitionLoader)),
      treasureBoxLevelLoader_(std::move(treasureBoxLevelLoader)),
      apparelDefinitionLoader_(std::move(apparelDefinitionLoader)),
      localizationTextHandler_(std::move(localizationTextHandler)),
      apparelRoomSettingLoader_(std::move(apparelRoomSettingLoader)),
      goldSettingLoader_(std::move(goldSettingLoader)),
      fruitSettingLoader_(std::move(fruitSettingLoader)),
      barProbabilityLoader_(std::move(barProbabilityLoader)),
      itemSettingLoader_(std::move(itemSettingLoader)),
      apparelBoxProbabilityLoader_(std::move(apparelBoxProbabilityLoader)),
      petUpgradeLevelAwardLoader_(std::move(petUpgradeLevelAwardLoader)),
      storeBoxProbabilityLoader_(std::move(storeBoxProbabilityLoader)),
      additionalProbabilityLoader_(std::move(additionalProbabilityLoader)),
      normalProbabilityLoader_(std::move(normalProbabilityLoader)),
      trainSettingLoader_(std::move(trainSettingLoader)),
      petAwardCreditLoader_(std::move(petAwardCreditLoader)),
      webAddressLoader_(std::move(webAddressLoader)),
      storeIapProductLoader_(std::move(storeIapProductLoader)),
      achievementCsvLoader_(std::move(achievementCsvLoader)),
      gainBackgroundObjectLoader_(std::move(gainBackgroundObjectLoader)),
      adsPrizeWheelLoader_(std::move(adsPrizeWheelLoader)),
      stackCoinSpriteSettingLoader_(std::move(stackCoinSpriteSettingLoader)),
      stackDiamondSpriteSettingLoader_(std::move(stackDiamondSpriteSettingLoader)),
      feedRoomWatchAdRemainCountsLocalTxtHolder_(std::move(feedRoomWatchAdRemainCountsLocalTxtHolder)),
      outfitDefinitionLoader_(std::move(outfitDefinitionLoader)),
      petConversationLoader_(std::move(petConversationLoader)),
      petConversationIntervalLoader_(std::move(petConversationIntervalLoader)),
      petConversationIntimacyLoader_(std::move(petConversationIntimacyLoader)),
      conversationDiminishingLoader_(std::move(conversationDiminishingLoader)),
      unlockPetSlotLoader_(std::move(unlockPetSlotLoader)),
      folders_(std::move(folders)) {}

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
  itemSettingLoader_->Load();
  petUpgradeLevelAwardLoader_->Load(Path_("/Pet/UpgradeLevelAward.csv"));
  webAddressLoader_->Load(Path_("/WebAddress/GoogleFormAddress.csv"));
  storeIapProductLoader_->Load(Path_("/Product/GooglePlayProduct.csv"));
  achievementCsvLoader_->Load();
  gainBackgroundObjectLoader_->Load(Path_("/BackgroundObject/GainBackgroundObjectSetting.csv"));
  adsPrizeWheelLoader_->Load(Path_("/Ads/AdsPrizeAwardProbability.csv"));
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
  facilitySettingLoader_->SetEmptyFacility();
  facilitySettingLoader_->Load(Path_("/Facility/FacilitySetting.csv"));
}

void GameDefinitionLoader::LoadTreasureBox_() {
  storeDefinitionLoader_->Load(Path_("/TreasureBox/StoreDefinition.csv"));
  treasureBoxDefinitionLoader_->Load(Path_("/TreasureBox/TreasureBoxDefinition.csv"));
  treasureBoxLevelLoader_->Load(Path_("/TreasureBox/TreasureBoxLevel.csv"));
}

void GameDefinitionLoader::LoadLocalization_() {
  localizationTextHandler_->SetLanguage(Language::Chinese);
  localizationTextHandler_->Load(Path_("/LocalizationText.csv"));
}

void GameDefinitionLoader::LoadApparel_() {
  apparelDefinitionLoader_->Load(Path_("/Apparel/ApparelDefinition.csv"));
  apparelRoomSettingLoader_->Load(Path_("/Apparel/ApparelRoomSetting.csv"));
  outfitDefinitionLoader_->Load(Path_("/Apparel/OutfitDefinition.csv"));
}

void GameDefinitionLoader::LoadWheelAward_() {
  goldSettingLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
  fruitSettingLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
  barProbabilityLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
  additionalProbabilityLoader_->Load(Path_("/WheelAward/AdditionalAwardProbabilities.csv"));
  normalProbabilityLoader_->Load(Path_("/WheelAward/NormalAwardProbabilities.csv"));
  trainSettingLoader_->Load(Path_("/WheelAward/SpecialAwardProbabilities.csv"));
}

void GameDefinitionLoader::LoadApparelBoxProbability_() {
  apparelBoxProbabilityLoader_->Load(Path_("/TreasureBox/ApparelBoxProbability.csv"));
  storeBoxProbabilityLoader_->Load(Path_("/TreasureBox/StoreBoxProbability.csv"));
}

void GameDefinitionLoader::LoadStackPurchaseSpriteSetting_() {
  stackCoinSpriteSettingLoader_->Load(Path_("/Product/StackCoinSpriteSetting.csv"));
  stackDiamondSpriteSettingLoader_->Load(Path_("/Product/StackDiamondSpriteSetting.csv"));
}

}  // namespace GameFramework
