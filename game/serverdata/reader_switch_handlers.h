#pragma once
// The reader switch's six handlers: for each of its three columns (the features' joined record lists), one
// installs the file readers and one the in-memory or shipped-copy readers, in the column's order.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/container/deps.h"
#include "game/localdata/game_local_records.h"

namespace GameNetwork {

// Installs one reader in one holder (both the container's single instances).
template <class HolderType, class ReaderType>
struct ReaderSwitch {
  using Holder = HolderType;
  using Reader = ReaderType;
  // What the column is given for this switch, in this order.
  using Targets = Engine::DI::Deps<Holder, Reader>;
};

// The same for the instance of a holder bound for a marker tag.
template <class HolderType, class ReaderType, class Tag>
struct TaggedReaderSwitch : ReaderSwitch<HolderType, ReaderType> {
  using Targets = Engine::DI::Deps<Engine::DI::Tagged<HolderType, Tag>, Engine::DI::Tagged<ReaderType, Tag>>;
};

template <class... Lists>
struct JoinedDeps;
template <>
struct JoinedDeps<> {
  using Type = Engine::DI::Deps<>;
};
template <class... As>
struct JoinedDeps<Engine::DI::Deps<As...>> {
  using Type = Engine::DI::Deps<As...>;
};
template <class... As, class... Bs, class... Rest>
struct JoinedDeps<Engine::DI::Deps<As...>, Engine::DI::Deps<Bs...>, Rest...>
    : JoinedDeps<Engine::DI::Deps<As..., Bs...>, Rest...> {};

// A column of installations, run in declaration order. It is given each switch's holder and reader (two
// per switch, in order) and keeps one installation per switch.
template <class... Switches>
class ReaderSwitchList {
 public:
  using Inject = typename JoinedDeps<typename Switches::Targets...>::Type;
  template <class... Targets>
  explicit ReaderSwitchList(std::shared_ptr<Targets>... targets) {
    static_assert(sizeof...(Targets) == 2 * sizeof...(Switches));
    const std::shared_ptr<void> given[] = {std::move(targets)...};
    std::size_t next = 0;
    (Add_<Switches>(given, next), ...);
  }

 protected:
  void InstallAll_() {
    for (const auto& each : installs_) each.install(each.holder, each.reader);
  }

 private:
  // A plain function per switch, not a closure: one std::function target type per switch would cost
  // more to compile than the switch itself.
  struct Install {
    std::shared_ptr<void> holder;
    std::shared_ptr<void> reader;
    void (*install)(const std::shared_ptr<void>& holder, const std::shared_ptr<void>& reader);
  };
  template <class Switch>
  static void InstallOne_(const std::shared_ptr<void>& holder, const std::shared_ptr<void>& reader) {
    static_cast<typename Switch::Holder*>(holder.get())
        ->SetReader(std::static_pointer_cast<typename Switch::Reader>(reader));
  }
  template <class Switch>
  void Add_(const std::shared_ptr<void>* given, std::size_t& next) {
    installs_.push_back({given[next], given[next + 1], &InstallOne_<Switch>});
    next += 2;
  }

  std::vector<Install> installs_;
};

// The installation of one entry in file mode or in memory mode.
template <class Entry, bool FileMode>
using EntrySwitch = std::conditional_t<
    std::is_void_v<typename Entry::MarkerTag>,
    ReaderSwitch<typename Entry::HolderInterface, std::conditional_t<FileMode, typename Entry::FileModeReader,
                                                                     typename Entry::MemoryModeReader>>,
    TaggedReaderSwitch<
        typename Entry::HolderInterface,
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
ENGINE_DI_FACTORY_DECL(ReadPersistentDataFromFileHandler)

class ReadPersistentDataFromAssetHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::ServerReplies, kMemoryMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};
ENGINE_DI_FACTORY_DECL(ReadPersistentDataFromAssetHandler)

class ReadClientDataFromFileHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::ClientData, kFileMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};
ENGINE_DI_FACTORY_DECL(ReadClientDataFromFileHandler)

class ReadClientDataFromTempHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::ClientData, kMemoryMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};
ENGINE_DI_FACTORY_DECL(ReadClientDataFromTempHandler)

class ReadAchievementDataFromFileHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::AchievementData, kFileMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromFile() { InstallAll_(); }
};
ENGINE_DI_FACTORY_DECL(ReadAchievementDataFromFileHandler)

class ReadAchievementDataFromTempHandler
    : public ColumnSwitches<GameFramework::ReaderColumn::AchievementData, kMemoryMode> {
 public:
  using ReaderSwitchList::ReaderSwitchList;
  void SetFromAsset() { InstallAll_(); }
};
ENGINE_DI_FACTORY_DECL(ReadAchievementDataFromTempHandler)

}  // namespace GameNetwork
