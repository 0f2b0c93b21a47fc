#pragma once

namespace GameFramework {

// The reader switch's three columns, installed in this order.
enum class ReaderColumn { ServerReplies, ClientData, AchievementData };

// One per-player record: the holder users resolve (its interface, or the class itself where it has none),
// the holder class, the reader interface, the file reader and the in-memory reader. A record with a Tag
// has one holder and one pair of readers per tag. Position is its place in its reader-switch column.
template <ReaderColumn Column, int Position, class IHolder, class Holder, class IReader, class FileReader,
          class TempReader, class Tag = void>
struct LocalRecord {
  static constexpr ReaderColumn kColumn = Column;
  static constexpr int kPosition = Position;
  static constexpr int kSteps = 1;
  using HolderInterface = IHolder;
  using HolderClass = Holder;
  using ReaderInterface = IReader;
  using FileReaderClass = FileReader;
  using TempReaderClass = TempReader;
  using MarkerTag = Tag;
  // What the switch installs: the file reader through its interface's binding, or the in-memory reader.
  using FileModeReader = IReader;
  using MemoryModeReader = TempReader;
};

// One cached server reply: its persistent-data object reads the cache file or the shipped copy.
template <int Position, class PersistentData, class FileReader, class AssetReader>
struct CachedReply {
  static constexpr ReaderColumn kColumn = ReaderColumn::ServerReplies;
  static constexpr int kPosition = Position;
  static constexpr int kSteps = 1;
  using HolderInterface = PersistentData;
  using HolderClass = PersistentData;
  using MarkerTag = void;
  using FileModeReader = FileReader;
  using MemoryModeReader = AssetReader;
};

// Selects the entries of one reader-switch column.
template <ReaderColumn Column>
struct InColumn {
  template <class E>
  static constexpr bool value = E::kColumn == Column;
};

}  // namespace GameFramework
