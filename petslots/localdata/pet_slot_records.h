/*
 * Keeps a list of chosen items behind one reader interface with two implementations: one stores it
 * as a record file, the other holds it in a vector that lives as long as the object. Callers use
 * the holder, which passes each call to its current reader, so SetReader changes the storage
 * without a change for them. Nothing is carried over by that switch: later reads return what the
 * new reader holds. WriteDefaultData also differs between the two, since the file reader keeps an
 * existing file while the memory reader clears its list.
 */
#pragma once
// The boost items the player carries into a game, kept in "/AccountData/PlayerSelectedInteractiveItem.txt"
// or in memory.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "network/records/item_records.h"

namespace GameFramework {

struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::PetSlotSystem {

using GameNetwork::ItemEnum;

class IPetCardSelectedStatusLocalTxtReader {
 public:
  virtual ~IPetCardSelectedStatusLocalTxtReader() = default;
  // An empty selection unless one is stored.
  virtual void WriteDefaultData() = 0;
  // Replaces the selection (in selection order).
  virtual void WriteSelectedItemData(const std::vector<ItemEnum>& items) = 0;
  // The list is returned by value, so a caller may change it freely; a change counts only once it
  // is handed to WriteSelectedItemData.
  virtual std::vector<ItemEnum> GetSelectedItems() = 0;
};

class PetCardSelectedStatusLocalTxtReader : public IPetCardSelectedStatusLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  PetCardSelectedStatusLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
                                      std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
                                      std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  void WriteSelectedItemData(const std::vector<ItemEnum>& items) override;
  // A missing or unreadable file, or a value no item has, is logged and replaced by an empty selection.
  std::vector<ItemEnum> GetSelectedItems() override;

 private:
  GameFramework::LocalRecordFile file_;
};
ENGINE_DI_FACTORY_DECL(PetCardSelectedStatusLocalTxtReader)

class PetCardSelectedStatusLocalTempReader : public IPetCardSelectedStatusLocalTxtReader {
 public:
  // Unlike the file reader, this drops a selection written earlier, so call it before
  // WriteSelectedItemData and not after.
  void WriteDefaultData() override { selectedItemEnums_.clear(); }
  // The whole list is replaced, without the range check the file reader applies when it reads;
  // duplicates stay in.
  void WriteSelectedItemData(const std::vector<ItemEnum>& items) override { selectedItemEnums_ = items; }
  std::vector<ItemEnum> GetSelectedItems() override { return selectedItemEnums_; }

 private:
  std::vector<ItemEnum> selectedItemEnums_;
};
ENGINE_DI_FACTORY_DECL(PetCardSelectedStatusLocalTempReader)

class IPetCardSelectedStatusLocalTxtHolder {
 public:
  virtual ~IPetCardSelectedStatusLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IPetCardSelectedStatusLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual void WriteSelectedItemData(const std::vector<ItemEnum>& items) = 0;
  virtual std::vector<ItemEnum> GetSelectedItems() = 0;
};

// Forwards to the reader the login installed.
class PetCardSelectedStatusLocalTxtHolder : public IPetCardSelectedStatusLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IPetCardSelectedStatusLocalTxtReader>;
  // The reader must not be null, as the forwarding calls use it without a check. The same holds
  // for SetReader.
  explicit PetCardSelectedStatusLocalTxtHolder(std::shared_ptr<IPetCardSelectedStatusLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IPetCardSelectedStatusLocalTxtReader> reader) override {
    // The holder lets go of the previous reader here. If nothing else shares a memory reader, its
    // selection is gone with it.
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  void WriteSelectedItemData(const std::vector<ItemEnum>& items) override {
    reader_->WriteSelectedItemData(items);
  }
  std::vector<ItemEnum> GetSelectedItems() override { return reader_->GetSelectedItems(); }
  const std::shared_ptr<IPetCardSelectedStatusLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IPetCardSelectedStatusLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(PetCardSelectedStatusLocalTxtHolder)

}  // namespace GameLogic::PetSlotSystem
