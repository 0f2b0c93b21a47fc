/*
 * Converts the carried item selection to a JSON array of integers and back, through one
 * LocalRecordFile. Writing casts each item to its number; reading checks each number before
 * casting it back, and a failed read hands over to a repair step that stores an empty array. The
 * items keep their order in both directions.
 */
#include "petslots/localdata/pet_slot_records.h"

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"

namespace GameLogic::PetSlotSystem {

namespace {

// Stored values 0 to 3 are accepted when reading; 4 is the first one refused.
constexpr int kItemKinds = 4;

}  // namespace

PetCardSelectedStatusLocalTxtReader::PetCardSelectedStatusLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/PlayerSelectedInteractiveItem.txt", "PlayerSelectedInteractiveItem.txt") {}

void PetCardSelectedStatusLocalTxtReader::WriteDefaultData() {
  // A file that is already there is left as it is, whatever it holds; its content is checked only
  // when GetSelectedItems reads it.
  if (file_.Exists()) return;
  WriteSelectedItemData({});
}

void PetCardSelectedStatusLocalTxtReader::WriteSelectedItemData(const std::vector<ItemEnum>& items) {
  std::vector<int> values;
  values.reserve(items.size());
  for (ItemEnum item : items) values.push_back(static_cast<int>(item));
  file_.Write(GameFramework::JsonHelper::ToJson(values));
}

std::vector<ItemEnum> PetCardSelectedStatusLocalTxtReader::GetSelectedItems() {
  std::vector<ItemEnum> items;
  file_.ReadOrRepair(
      [&](const std::string& line) {
        for (int value : GameFramework::JsonHelper::FromJson<int>(line)) {
          // A value no item has would reach the item lists as an index.
          if (value < 0 || value >= kItemKinds) {
            throw GameFramework::ArgumentException("No item has the value " + std::to_string(value));
          }
          items.push_back(static_cast<ItemEnum>(value));
        }
      },
      [&] {
        // The reading step may have added items before a later value threw: with [1,9], item 1 is
        // already in the list when 9 is refused. Clearing makes the result agree with the empty
        // selection stored next.
        items.clear();
        WriteSelectedItemData({});
      });
  return items;
}

ENGINE_DI_FACTORY(PetCardSelectedStatusLocalTxtHolder)
ENGINE_DI_FACTORY(PetCardSelectedStatusLocalTxtReader)
ENGINE_DI_FACTORY(PetCardSelectedStatusLocalTempReader)

}  // namespace GameLogic::PetSlotSystem
