#pragma once
// The cats' editor-made data: art per cat, face textures, rarity art, model templates per rarity, and the
// small setting records other features read.
#include <optional>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/ui/sprite.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/definitions/pet_unlock_setting.h"

namespace GameLogic::PetRoomSystem {

// Textures and materials are named handles like sprites: the headless engine draws nothing.
using PetTexture = Engine::Sprite;
using PetMaterial = Engine::Sprite;

enum class FeedRoomPetEmotionType { Angry = 0, Bring, Happy, Normal, Sad, Shock, Sweet, UnHappy, Giggle };

struct PetEmotionSetting {
  PetTexture Angry, Bring, Happy, Normal, Sad, Shock, Sweet, UnHappy, Giggle;
};

class PetEmotionSettingTable {
 public:
  PetEmotionSettingTable() = default;
  explicit PetEmotionSettingTable(PetEmotionSetting setting) : setting_(std::move(setting)) {}
  const PetEmotionSetting& Get() const { return setting_; }
  // The face of that name; a value outside the enumeration raises ArgumentOutOfRangeException "type".
  const PetTexture& GetTexture(FeedRoomPetEmotionType type) const;

 private:
  PetEmotionSetting setting_;
};

// One cat's art; a blank one (id 0, every reference empty) stands for a cat without art.
struct PetExternalSetting {
  int petId = 0;
  std::string Name;  // text key of the cat's name
  Engine::Sprite petFaceIcon;
  Engine::Sprite petSittingIcon;
  PetMaterial petMaterial;
  PetTexture petTexture;
  PetEmotionSettingTable emotionTable;
};

class PetExternalSettingTable {
 public:
  PetExternalSettingTable() = default;
  explicit PetExternalSettingTable(std::vector<PetExternalSetting> settings)
      : settings_(std::move(settings)) {}
  // The first with the id, else a blank setting.
  PetExternalSetting GetPetSetting(int petId) const;
  const std::vector<PetExternalSetting>& GetAllSettings() const { return settings_; }
  int GetSettingAmount() const { return static_cast<int>(settings_.size()); }

 private:
  std::vector<PetExternalSetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PetExternalSettingTable)

// The shipped art of the cats 0 .. 7: keys "PetName_<name>" and handles named after each cat.
PetExternalSettingTable ShippedPetExternalSettings();

struct PetRaritySetting {
  PetRarity Rarity = PetRarity::Star1;
  Engine::Sprite PetRaritySprite;
  Engine::Sprite SeasonPassRaritySprite;
  Engine::Color RarityBackgroundColor;
};

class PetRaritySettingTable {
 public:
  PetRaritySettingTable() = default;
  explicit PetRaritySettingTable(std::vector<PetRaritySetting> settings) : settings_(std::move(settings)) {}
  // A rarity not in the asset gives the first entry's; an empty asset an empty sprite.
  Engine::Sprite GetRaritySprite(PetRarity rarity) const;
  // A rarity not in the asset gives the first entry; an empty asset a default setting.
  PetRaritySetting GetRaritySetting(PetRarity rarity) const;

 private:
  std::vector<PetRaritySetting> settings_;
};
ENGINE_DI_FACTORY_DECL(PetRaritySettingTable)

// The shipped rarity art: one entry per rarity, sprites "RarityStar1" .. "RarityStar5".
PetRaritySettingTable ShippedPetRaritySettings();

struct PetTemplateDefinition {
  PetRarity petRarity = PetRarity::Star1;
  Engine::ObjectTemplate petTemplate;
};

class PetRarityTemplateDefinitionTable {
 public:
  PetRarityTemplateDefinitionTable() = default;
  explicit PetRarityTemplateDefinitionTable(std::vector<PetTemplateDefinition> definitions)
      : definitions_(std::move(definitions)) {}
  // The first with the rarity; none logs an error and gives nothing.
  std::optional<PetTemplateDefinition> GetPetTemplateDefinition(PetRarity rarity) const;

 private:
  std::vector<PetTemplateDefinition> definitions_;
};
ENGINE_DI_FACTORY_DECL(PetRarityTemplateDefinitionTable)

// Pet slots of the room.
struct PetInRoomAmountSetting {
  int PetAmount = 0;
};

struct PetActivitySetting {
  float walkSpeed_ = 0.5f;
  float walkFaceSpeed_ = 2;
  float runSpeed_ = 2.5f;
  float runFaceSpeed_ = 4;
};

// Weights of a cat's next action.
struct PetPersonality {
  float runningProbability = 0;
  float walkingProbability = 0;
  float idlingProbability = 0;
};

struct CompositePetPersonality {
  std::vector<PetPersonality> PetPersonalities;
};

}  // namespace GameLogic::PetRoomSystem
