#pragma once
// The reader switch's six handlers: for each of its three columns (the features' joined record lists), one
// installs the file readers and one the in-memory or shipped-copy readers, in the column's order.
#include <memory>
#include <tuple>

#include <type_traits>

#include "engine/container/deps.h"
#include "game/localdata/game_local_records.h"

namespace GameNetwork {

// Installs one reader in one holder (both the container's single instances).
template <class Holder, class Reader>
class ReaderSwitch {
 public:
  using Inject = Engine::DI::Deps<Holder, Reader>;
  ReaderSwitch(std::shared_ptr<Holder> holder, std::shared_ptr<Reader> reader)
      : holder_(std::move(holder)), reader_(std::move(reader)) {}
  void Install() { holder_->SetReader(reader_); }

 private:
  std::shared_ptr<Holder> holder_;
  std::shared_ptr<Reader> reader_;
};

// The same for the instance of a holder bound for a marker tag.
template <class Holder, class Reader, class Tag>
class TaggedReaderSwitch : public ReaderSwitch<Holder, Reader> {
 public:
  using Inject = Engine::DI::Deps<Engine::DI::Tagged<Holder, Tag>, Engine::DI::Tagged<Reader, Tag>>;
  using ReaderSwitch<Holder, Reader>::ReaderSwitch;
};

// A column of installations, run in declaration order.
template <class... Switches>
class ReaderSwitchList {
 public:
  using Inject = Engine::DI::Deps<Switches...>;
  explicit ReaderSwitchList(std::shared_ptr<Switches>... switches) : switches_(std::move(switches)...) {}

 protected:
  void InstallAll_() {
    std::apply([](auto&... each) { (each->Install(), ...); }, switches_);
  }

 private:
  std::tuple<std::shared_ptr<Switches>...> switches_;
};

// The installation of one entry in file mode or in memory mode.
template <class Entry, bool FileMode>
using EntrySwitch = std::conditional_t<
    std::is_void_v<typename Entry::MarkerTag>,
    ReaderSwitch<typename Entry::HolderInterface,
                 std::conditional_t<FileMode, typename Entry::FileModeReader, typename Entry::MemoryModeReader>>,
    TaggedReaderSwitch<typename Entry::HolderInterface,
                       std::conditional_t<FileMode, typename Entry::FileModeReader, typename Entry::MemoryModeReader>,
                       typename Entry::MarkerTag>>;

template <class Column, bool FileMode>
struct ColumnSwitchesT;
template <class... Entries, bool FileMode>
struct ColumnSwitchesT<GameFramework::TypeList<Entries...>, FileMode> {
  using type = ReaderSwitchList<EntrySwitch<Entries, FileMode>...>;
};

// The installations of one column of the joined lists, in its order.
template <GameFramework::ReaderColumn Column, bool FileMode>
using ColumnSwitches = typename ColumnSwitchesT<GameFramework::ReaderSwitchColumn<Column>, FileMode>::type;

inline constexpr bool kFileMode = true;
inline constexpr bool kMemoryMode = false;

class ReadPersistentDataFromFileHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::ServerReplies, kFileMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};

class ReadPersistentDataFromAssetHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::ServerReplies, kMemoryMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};

class ReadClientDataFromFileHandler : public ColumnSwitches<GameFramework::ReaderColumn::ClientData, kFileMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};

class ReadClientDataFromTempHandler : public ColumnSwitches<GameFramework::ReaderColumn::ClientData, kMemoryMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};

class ReadAchievementDataFromFileHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::AchievementData, kFileMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};

class ReadAchievementDataFromTempHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::AchievementData, kMemoryMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};

}  // namespace GameNetwork
