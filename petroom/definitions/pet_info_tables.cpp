/*
 * Fills the cat, draw weight and emotion tables from CSV rows and answers lookups by id or draw
 * form. One pass over the cat file feeds two tables, so both list the cats in file order. The
 * loaders write into shared tables, which stay empty until Load has run. Adding only appends: a
 * second load of the same file doubles the entries, while Get still finds the first.
 */
#include "petroom/definitions/pet_info_tables.h"

#include "engine/container/factory.h"
#include "framework/files/csv_table_loader.h"
#include "framework/files/int_parser.h"

namespace GameLogic::PetRoomSystem {

using GameFramework::ParseFloatCell;
using GameFramework::ParseIntCell;

void PetInfoTable::Add(PetSettingInformation info) { infos_.push_back(info); }

// Hands out a copy of the whole list, so changes to it do not reach the table.
std::vector<PetSettingInformation> PetInfoTable::GetAllPetInformation() const { return infos_; }

void EmotionDefinitionTable::Add(EmotionDefinition definition) {
  definitions_.push_back(std::move(definition));
}

std::optional<PetSettingInformation> PetInfoTable::Get(int petId) const {
  for (const auto& info : infos_) {
    if (info.Id == petId) return info;
  }
  return std::nullopt;
}

// Finds or creates the form, then appends to its three lists together, which keeps index i on the
// same cat in each.
void DrawPetProbabilityTable::Add(int formIndex, const DrawPetProbabilitySetting& setting) {
  PetProbability* form = nullptr;
  for (auto& probability : probabilities_) {
    if (probability.DrawProbabilityFormIndex == formIndex) {
      form = &probability;
      break;
    }
  }
  if (!form) {
    probabilities_.push_back(PetProbability{formIndex, {}, {}, {}});
    // Taken after the push_back, since growing the vector can move the forms.
    form = &probabilities_.back();
  }
  form->PetId.push_back(setting.PetId);
  form->DiamondDrawProbabilityList.push_back(setting.DiamondDrawProbability);
  form->YarnDrawProbabilityList.push_back(setting.YarnDrawProbability);
}

// The pointer is null for an unknown form and leads into the vector, so adding another form can
// leave it dangling.
const PetProbability* DrawPetProbabilityTable::GetPetProbabilityByFormIndex(int formIndex) const {
  for (const auto& probability : probabilities_) {
    if (probability.DrawProbabilityFormIndex == formIndex) return &probability;
  }
  return nullptr;
}

void PetInfoTableLoader::Load(const std::string& fileName) {
  // The shared table is refilled by the next load, so every row is read here.
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    PetSettingInformation info;
    info.Id = ParseIntCell(row.Get(0));
    info.ConversationId = ParseIntCell(row.Get(2));
    info.UpgradeSettingIndex = ParseIntCell(row.Get(3));
    info.TreasureLevelBoxId = ParseIntCell(row.Get(4));
    // A cell of 4 becomes enum value 3.
    info.Rarity = static_cast<PetRarity>(ParseIntCell(row.Get(5)) - 1);  // stored as a star count
    info.ExchangedSilverVineAmount = ParseIntCell(row.Get(6));
    // Both weights are parsed before either Add, so a bad cell leaves neither table with half a
    // row; earlier rows stay in.
    DrawPetProbabilitySetting weights{info.Id, ParseFloatCell(row.Get(8)), ParseFloatCell(row.Get(9))};
    petInfoTable_->Add(info);
    drawPetProbabilityTable_->Add(0, weights);
  }
}

void EmotionDefinitionLoader::Load(const std::string& fileName) {
  auto table = csvTableLoader_->Load(fileName, 1);
  for (int i = 0; i < table->GetTotalCounts(); ++i) {
    const GameFramework::RowDataSet row = table->GetRowDataSet(i);
    table_->Add(EmotionDefinition{ParseIntCell(row.Get(0)), row.Get(1), row.Get(2)});
  }
}

ENGINE_DI_FACTORY(PetInfoTable)
ENGINE_DI_FACTORY(DrawPetProbabilityTable)
ENGINE_DI_FACTORY(EmotionDefinitionTable)
ENGINE_DI_FACTORY(PetInfoTableLoader)
ENGINE_DI_FACTORY(EmotionDefinitionLoader)

}  // namespace GameLogic::PetRoomSystem
