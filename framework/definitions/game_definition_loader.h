/*
 * Declares the object that brings the game's definition tables into memory. The container passes
 * it the table loaders and the application folders, and one SetUp call then runs the loaders
 * through private helpers grouped by topic. Path_ turns each table's relative name into a path
 * under the asset folder. SetUp returns nothing and the class has no getters, so the loaded data
 * is not available through it.
 */
#pragma once
// Loads every definition table of the main scene, in one fixed order, before any feature sets up.
#include <memory>
#include <string>
#include <utility>

#include "engine/container/deps.h"
#include "framework/application_folders.h"
#include "framework/definitions/stand_in_loaders.h"

namespace GameNetwork {
class WebAddressLoader;
}

namespace GameFramework {

// This and WebAddressLoader are the only injected loaders that are forward-declared here.
class LocalizationTextHandler;

// Holds its dependencies and no other state. Every pointer has to be set by the time SetUp runs,
// because neither the constructor nor SetUp tests for null. Shared ownership keeps the loaders
// alive as long as this object.
class GameDefinitionLoader {
 public:
  using Inject = Engine::DI::Deps<PetInfoTableLoader,
                                  PetLevelUpgradeSettingLoader,
                                  EmotionDefinitionLoader,
                                  PetRoomLevelLoader,
                                  PetRoomSettingLoader,
                                  FacilitySettingLoader,
                                  MileStoneSettingLoader,
                                  StoreDefinitionLoader,
                                  TreasureBoxDefinitionLoader,
                                  TreasureBoxLevelLoader,
                                  ApparelDefinitionLoader,
                                  LocalizationTextHandler,
                                  ApparelRoomSettingLoader,
                                  GoldSettingLoader,
                                  FruitSettingLoader,
                                  BarProbabilityLoader,
                                  ItemSettingLoader,
                                  ApparelBoxProbabilityLoader,
                                  PetUpgradeLevelAwardLoader,
                                  StoreBoxProbabilityLoader,
                                  AdditionalProbabilityLoader,
                                  NormalProbabilityLoader,
                                  TrainSettingLoader,
                                  PetAwardCreditLoader,
                                  GameNetwork::WebAddressLoader,
                                  StoreIAPProductLoader,
                                  AchievementCsvLoader,
                                  GainBackgroundObjectLoader,
                                  AdsPrizeWheelLoader,
                                  StackCoinSpriteSettingLoader,
                                  StackDiamondSpriteSettingLoader,
                                  IFeedRoomWatchAdRemainCountsLocalTxtHolder,
                                  OutfitDefinitionLoader,
                                  PetConversationLoader,
                                  PetConversationIntervalLoader,
                                  PetConversationIntimacyLoader,
                                  ConversationDiminishingLoader,
                                  UnlockPetSlotLoader,
                                  ApplicationFolders>;
  // The parameters follow the Inject list one for one and in the same order, so a new dependency
  // goes in at the same position in both. ApplicationFolders is listed without const and taken as
  // a pointer to const, a conversion shared_ptr makes implicitly. The fields are initialized in
  // the order they are declared in the class, whatever order the initializers have, so keep those
  // two lists alike as well. Each pointer is taken by value and moved into its field, which avoids
  // an extra reference count change.
  GameDefinitionLoader(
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

  // The 40 steps in order; the first failure ends it and propagates.
  void SetUp();

 private:
  // Plain concatenation, so the relative part has to begin with a slash: with assetPath "Assets",
  // "/Pet/PetSetting.csv" gives "Assets/Pet/PetSetting.csv", while "Pet/PetSetting.csv" would give
  // "AssetsPet/PetSetting.csv". Whether the file exists is not tested here.
  std::string Path_(const char* relative) const { return folders_->assetPath + relative; }
  // Covers the tables in the Pet folder except UpgradeLevelAward.csv, which SetUp loads later by
  // itself.
  void LoadPet_();
  void LoadPetRoom_();
  // Runs after LoadPet_, so the pet tables come before the conversations.
  void LoadPetConversations_();
  // Makes two calls on the same loader, SetEmptyFacility and then Load.
  void SetFacility_();
  // Covers the store, box and box level definitions; the box probabilities come later, in
  // LoadApparelBoxProbability_.
  void LoadTreasureBox_();
  // Reads LocalizationText.csv directly from the asset folder, the one path built here without a
  // subfolder.
  void LoadLocalization_();
  void LoadApparel_();
  // Runs six loaders over three files, since four of them share one.
  void LoadWheelAward_();
  // Loads the store box probabilities too, not only those of the apparel box.
  void LoadApparelBoxProbability_();
  // Reads from the Product folder, as the store product list does.
  void LoadStackPurchaseSpriteSetting_();

  // The fields keep the order of the constructor's parameters, which is not the order of loading:
  // outfitDefinitionLoader_ stands near the end here but is loaded before the wheel awards.
  std::shared_ptr<PetInfoTableLoader> petInfoLoader_;
  std::shared_ptr<PetLevelUpgradeSettingLoader> petLevelUpgradeSettingLoader_;
  std::shared_ptr<EmotionDefinitionLoader> emotionDefinitionLoader_;
  std::shared_ptr<PetRoomLevelLoader> petRoomLevelLoader_;
  std::shared_ptr<PetRoomSettingLoader> petRoomSettingLoader_;
  std::shared_ptr<FacilitySettingLoader> facilitySettingLoader_;
  std::shared_ptr<MileStoneSettingLoader> mileStoneSettingLoader_;
  // Its table lies in the TreasureBox folder, unlike the product list given to
  // storeIapProductLoader_.
  std::shared_ptr<StoreDefinitionLoader> storeDefinitionLoader_;
  std::shared_ptr<TreasureBoxDefinitionLoader> treasureBoxDefinitionLoader_;
  std::shared_ptr<TreasureBoxLevelLoader> treasureBoxLevelLoader_;
  std::shared_ptr<ApparelDefinitionLoader> apparelDefinitionLoader_;
  // Takes a language as well as a path, so it needs two calls where most loaders need one.
  std::shared_ptr<LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<ApparelRoomSettingLoader> apparelRoomSettingLoader_;
  // Shares its file with fruitSettingLoader_, barProbabilityLoader_ and trainSettingLoader_, but
  // each is given the path and loads separately.
  std::shared_ptr<GoldSettingLoader> goldSettingLoader_;
  std::shared_ptr<FruitSettingLoader> fruitSettingLoader_;
  std::shared_ptr<BarProbabilityLoader> barProbabilityLoader_;
  // Its Load takes no argument, so this class does not choose where it reads from.
  std::shared_ptr<ItemSettingLoader> itemSettingLoader_;
  std::shared_ptr<ApparelBoxProbabilityLoader> apparelBoxProbabilityLoader_;
  std::shared_ptr<PetUpgradeLevelAwardLoader> petUpgradeLevelAwardLoader_;
  std::shared_ptr<StoreBoxProbabilityLoader> storeBoxProbabilityLoader_;
  std::shared_ptr<AdditionalProbabilityLoader> additionalProbabilityLoader_;
  std::shared_ptr<NormalProbabilityLoader> normalProbabilityLoader_;
  std::shared_ptr<TrainSettingLoader> trainSettingLoader_;
  std::shared_ptr<PetAwardCreditLoader> petAwardCreditLoader_;
  // Only Load is called on it; the WebAddressTable bound beside it in the module is not a
  // dependency of this class.
  std::shared_ptr<GameNetwork::WebAddressLoader> webAddressLoader_;
  // Given the Google Play product file by a fixed path, with no branch on the platform.
  std::shared_ptr<StoreIAPProductLoader> storeIapProductLoader_;
  std::shared_ptr<AchievementCsvLoader> achievementCsvLoader_;
  std::shared_ptr<GainBackgroundObjectLoader> gainBackgroundObjectLoader_;
  // Has a probability file of its own in the Ads folder, apart from the WheelAward files.
  std::shared_ptr<AdsPrizeWheelLoader> adsPrizeWheelLoader_;
  std::shared_ptr<StackCoinSpriteSettingLoader> stackCoinSpriteSettingLoader_;
  std::shared_ptr<StackDiamondSpriteSettingLoader> stackDiamondSpriteSettingLoader_;
  // Held by interface, so the module's binding decides the class behind it. It is the last
  // dependency SetUp uses, after all the tables.
  std::shared_ptr<IFeedRoomWatchAdRemainCountsLocalTxtHolder> feedRoomWatchAdRemainCountsLocalTxtHolder_;
  std::shared_ptr<OutfitDefinitionLoader> outfitDefinitionLoader_;
  std::shared_ptr<PetConversationLoader> petConversationLoader_;
  std::shared_ptr<PetConversationIntervalLoader> petConversationIntervalLoader_;
  // Loaded in LoadPet_ together with conversationDiminishingLoader_, as both files lie in the Pet
  // folder and not in PetConversations.
  std::shared_ptr<PetConversationIntimacyLoader> petConversationIntimacyLoader_;
  std::shared_ptr<ConversationDiminishingLoader> conversationDiminishingLoader_;
  std::shared_ptr<UnlockPetSlotLoader> unlockPetSlotLoader_;
  // Pointer to const, since this class only reads assetPath. Path_ reads it on each call, so the
  // value that counts is the one present while SetUp runs.
  std::shared_ptr<const ApplicationFolders> folders_;
};
// Goes together with the ENGINE_DI_FACTORY line in game_definition_loader.cpp; both have to name
// the same class.
ENGINE_DI_FACTORY_DECL(GameDefinitionLoader)

}  // namespace GameFramework
