/*
 * Generates small record classes from macros, so that code which resolves, switches and resets
 * records can run without real record data. A call to WriteDefaultData goes from the holder to
 * whichever reader it currently has, and ends there without touching a disk. The container
 * supplies the folders to the file reader and the first reader to the holder; SetReader can swap
 * that reader later. Both holder macros expand the reader macro first, because the holder's code
 * names the reader interface.
 */
#pragma once
// The shape of a stand-in for a per-player record: the record's holder interface, holder, reader interface,
// file reader (knowing its file) and in-memory reader, with WriteDefaultData only. Each owner declares its
// stand-ins with these macros in its own namespace; its real classes (same names) replace them in place.
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "framework/application_folders.h"

namespace GameFramework {

// Each class's factory is declared with it; the owner's .cpp defines it (ENGINE_DI_FACTORY).
#define CATGAME_RECORD_STAND_IN_FACTORY_(T) ENGINE_DI_FACTORY_DECL(T)

// The part of a reader every stand-in has.
class IStandInRecordReader {
 public:
  // Readers are handled through their interface, so the destructor is virtual to let a base
  // pointer destroy the full object.
  virtual ~IStandInRecordReader() = default;
  // The readers generated below do nothing here; the call just has to be accepted, whichever
  // reader the holder has.
  virtual void WriteDefaultData() = 0;
  // The record's file, "" for the in-memory reader and for files named later by their owner.
  virtual std::string FilePath() const = 0;
};

}  // namespace GameFramework

// The interface adds no members but is a type of its own for each record, so that the container
// can tell one record's readers from another's. The file reader works out its path once, in the
// constructor, and does not keep the folders object. The two parts are joined without a separator,
// so RelativePath needs its leading slash: "/data" and "/AccountData/AudioMute.txt" give
// "/data/AccountData/AudioMute.txt". An empty RelativePath gives "" and not the bare folder.
// RelativePath is pasted in twice, so pass a plain literal. The classes land in the namespace
// where the macro is used.
#define CATGAME_STAND_IN_RECORD_READERS(ReaderInterface, FileReader, TempReader, RelativePath)              \
  class ReaderInterface : public GameFramework::IStandInRecordReader {};                                    \
  class FileReader : public ReaderInterface {                                                               \
   public:                                                                                                  \
    using Inject = Engine::DI::Deps<GameFramework::ApplicationFolders>;                                     \
    explicit FileReader(std::shared_ptr<const GameFramework::ApplicationFolders> folders)                   \
        : filePath_(std::string(RelativePath).empty() ? "" : folders->persistentDataPath + RelativePath) {} \
    void WriteDefaultData() override {}                                                                     \
    std::string FilePath() const override { return filePath_; }                                             \
                                                                                                            \
   private:                                                                                                 \
    std::string filePath_;                                                                                  \
  };                                                                                                        \
  CATGAME_RECORD_STAND_IN_FACTORY_(FileReader)                                                              \
  class TempReader : public ReaderInterface {                                                               \
   public:                                                                                                  \
    void WriteDefaultData() override {}                                                                     \
    std::string FilePath() const override { return ""; }                                                    \
  };                                                                                                        \
  CATGAME_RECORD_STAND_IN_FACTORY_(TempReader)

// The interface name is made by pasting: Holder AudioMute yields IAudioMute, so that name must be
// free in the namespace. The holder starts with the reader the container injects and shares its
// ownership. After SetReader(temp) the next WriteDefaultData goes to temp, and the former reader
// is destroyed if nobody else holds it. The reader must not be null, because WriteDefaultData
// calls through it directly. Reader() belongs to the class and not to the interface, so a user
// holding just the interface cannot reach it; the reference it returns is to the member itself and
// therefore shows a later swap.
#define CATGAME_STAND_IN_RECORD(Holder, ReaderInterface, FileReader, TempReader, RelativePath)        \
  CATGAME_STAND_IN_RECORD_READERS(ReaderInterface, FileReader, TempReader, RelativePath)              \
  class I##Holder {                                                                                   \
   public:                                                                                            \
    virtual ~I##Holder() = default;                                                                   \
    virtual void SetReader(std::shared_ptr<ReaderInterface> reader) = 0;                              \
    virtual void WriteDefaultData() = 0;                                                              \
  };                                                                                                  \
  class Holder : public I##Holder {                                                                   \
   public:                                                                                            \
    using Inject = Engine::DI::Deps<ReaderInterface>;                                                 \
    explicit Holder(std::shared_ptr<ReaderInterface> reader) : reader_(std::move(reader)) {}          \
    void SetReader(std::shared_ptr<ReaderInterface> reader) override { reader_ = std::move(reader); } \
    void WriteDefaultData() override { reader_->WriteDefaultData(); }                                 \
    const std::shared_ptr<ReaderInterface>& Reader() const { return reader_; }                        \
                                                                                                      \
   private:                                                                                           \
    std::shared_ptr<ReaderInterface> reader_;                                                         \
  };                                                                                                  \
  CATGAME_RECORD_STAND_IN_FACTORY_(Holder)

// A record whose holder is a class without an interface (bound to itself).
#define CATGAME_STAND_IN_RECORD_CLASS_HOLDER(Holder, ReaderInterface, FileReader, TempReader, RelativePath) \
  CATGAME_STAND_IN_RECORD_READERS(ReaderInterface, FileReader, TempReader, RelativePath)                    \
  class Holder {                                                                                            \
   public:                                                                                                  \
    using Inject = Engine::DI::Deps<ReaderInterface>;                                                       \
    explicit Holder(std::shared_ptr<ReaderInterface> reader) : reader_(std::move(reader)) {}                \
    void SetReader(std::shared_ptr<ReaderInterface> reader) { reader_ = std::move(reader); }                \
    void WriteDefaultData() { reader_->WriteDefaultData(); }                                                \
    const std::shared_ptr<ReaderInterface>& Reader() const { return reader_; }                              \
                                                                                                            \
   private:                                                                                                 \
    std::shared_ptr<ReaderInterface> reader_;                                                               \
  };                                                                                                        \
  CATGAME_RECORD_STAND_IN_FACTORY_(Holder)
