/*
 * Lookups over short art and template lists, plus two builders that fill the cat and rarity lists
 * with handles composed from names. The list lookups scan from the front, so the first match wins.
 * They differ in what a miss gives: an exception for a face, a blank record for a cat, the first
 * entry for rarity art, a logged error and an empty optional for a template.
 */
#include "petroom/definitions/pet_editor_settings.h"

#include <array>

#include "engine/container/factory.h"
#include "framework/exceptions.h"
#include "framework/logging/game_logger.h"

namespace GameLogic::PetRoomSystem {

// The reference points into setting_, so it must not outlive the table. With no default case,
// compilers that warn about unhandled enumerators can report a new face; without a case it would
// reach the throw.
const PetTexture& PetEmotionSettingTable::GetTexture(FeedRoomPetEmotionType type) const {
  switch (type) {
    case FeedRoomPetEmotionType::Angry:
      return setting_.Angry;
    case FeedRoomPetEmotionType::Bring:
      return setting_.Bring;
    case FeedRoomPetEmotionType::Happy:
      return setting_.Happy;
    case FeedRoomPetEmotionType::Normal:
      return setting_.Normal;
    case FeedRoomPetEmotionType::Sad:
      return setting_.Sad;
    case FeedRoomPetEmotionType::Shock:
      return setting_.Shock;
    case FeedRoomPetEmotionType::Sweet:
      return setting_.Sweet;
    case FeedRoomPetEmotionType::UnHappy:
      return setting_.UnHappy;
    case FeedRoomPetEmotionType::Giggle:
      return setting_.Giggle;
  }
  throw GameFramework::ArgumentOutOfRangeException("type");
}

PetExternalSetting PetExternalSettingTable::GetPetSetting(int petId) const {
  for (const auto& setting : settings_) {
    if (setting.petId == petId) return setting;
  }
  // With the shipped art, id 8 matches nothing and comes back with petId 0, the id Mochi has too;
  // the empty Name tells the two apart.
  return PetExternalSetting{};
}

PetExternalSettingTable ShippedPetExternalSettings() {
  // The position in this list is the cat's id, so inserting or reordering names gives existing ids
  // other art.
  static constexpr std::array<const char*, 8> kNames = {"Mochi",   "Tofu",  "Sesame",  "Pudding",
                                                        "Biscuit", "Maple", "Saffron", "Aurora"};
  std::vector<PetExternalSetting> settings;
  for (int id = 0; id < static_cast<int>(kNames.size()); ++id) {
    const std::string name = kNames[id];
    PetEmotionSetting faces;
    // Entry i here and entry i of faceNames must mean the same face; a new face needs both lists
    // and the loop bound extended.
    PetTexture* textures[] = {&faces.Angry, &faces.Bring, &faces.Happy,   &faces.Normal, &faces.Sad,
                              &faces.Shock, &faces.Sweet, &faces.UnHappy, &faces.Giggle};
    const char* faceNames[] = {"Angry", "Bring", "Happy",   "Normal", "Sad",
                               "Shock", "Sweet", "UnHappy", "Giggle"};
    // For id 1 and face 2 this stores "Face_Tofu_Happy" in faces.Happy.
    for (int face = 0; face < 9; ++face) *textures[face] = PetTexture("Face_" + name + "_" + faceNames[face]);
    // The values follow the field order of PetExternalSetting. faces is copied here, so the loop
    // above must have filled it first.
    settings.push_back(PetExternalSetting{
        id, "PetName_" + name, Engine::Sprite("PetFace_" + name), Engine::Sprite("PetSitting_" + name),
        PetMaterial("PetMaterial_" + name), PetTexture("PetTexture_" + name), PetEmotionSettingTable(faces)});
  }
  return PetExternalSettingTable(std::move(settings));
}

Engine::Sprite PetRaritySettingTable::GetRaritySprite(PetRarity rarity) const {
  return GetRaritySetting(rarity).PetRaritySprite;
}

PetRaritySetting PetRaritySettingTable::GetRaritySetting(PetRarity rarity) const {
  for (const auto& setting : settings_) {
    if (setting.Rarity == rarity) return setting;
  }
  return settings_.empty() ? PetRaritySetting{} : settings_.front();
}

PetRaritySettingTable ShippedPetRaritySettings() {
  std::vector<PetRaritySetting> settings;
  // Names count stars from 1, enum values from 0: star 3 gives value 2 and "RarityStar3". One star
  // goes in first and so becomes the fallback of GetRaritySetting.
  for (int star = 1; star <= 5; ++star) {
    settings.push_back(PetRaritySetting{
        static_cast<PetRarity>(star - 1), Engine::Sprite("RarityStar" + std::to_string(star)),
        Engine::Sprite("SeasonPassRarityStar" + std::to_string(star)), Engine::Color::White()});
  }
  return PetRaritySettingTable(std::move(settings));
}

std::optional<PetTemplateDefinition> PetRarityTemplateDefinitionTable::GetPetTemplateDefinition(
    PetRarity rarity) const {
  for (const auto& definition : definitions_) {
    if (definition.petRarity == rarity) return definition;
  }
  // The logged number is the enum value, one below the star count.
  Logging::GameLogger::Log(
      Logging::LogLevelEnum::Error,
      "PetRarityTemplateDefinitionTable: wrong pet rarity " + std::to_string(static_cast<int>(rarity)));
  return std::nullopt;
}

ENGINE_DI_FACTORY(PetExternalSettingTable)
ENGINE_DI_FACTORY(PetRaritySettingTable)
ENGINE_DI_FACTORY(PetRarityTemplateDefinitionTable)

}  // namespace GameLogic::PetRoomSystem
