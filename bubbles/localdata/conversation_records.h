/*
 * Keeps three kinds of per-player progress, and builds each from the same parts: a reader
 * interface, one reader that works on a file, one that works in memory, and a holder in front. A
 * holder shares ownership of one reader and forwards its calls to it, so code that keeps the
 * holder need not know where the progress lives. SetReader changes the storage while the holder
 * stays the same object; it neither copies progress across nor calls the new reader's
 * default-writing method, which is left to the caller. A holder keeps no progress itself.
 */
#pragma once
// The per-player records of the cats' conversations: how far each cat has got through its innate lines and
// its level lines, and the day's count of bubble games played; each in its file under "/AccountData/" or in
// memory.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/localdata/local_record_file.h"
#include "framework/records/record_json.h"

namespace GameFramework {
// Names are enough here, since this header uses these types only in Deps lists and as shared_ptr
// parameters; a source that calls into them needs their own headers.
struct ApplicationFolders;
class LocalDataLoader;
class LocalDataSaver;
}  // namespace GameFramework

namespace GameLogic::PetBubbleSystem {

// One cat's entry in a list, told apart from the others by PetId. A fresh entry stands at index 0,
// the same answer a cat without an entry gets.
struct InnateConversationIndexData {
  int PetId = 0;
  int ConversationIndexProgress = 0;
};
CATGAME_RECORD(InnateConversationIndexData)

struct LevelConversationIndexData {
  int PetId = 0;
  // Counts from 1, while the index below counts from 0. A default-built entry therefore already
  // equals what GetLevelIndexData reports for a cat without progress, so changing either default
  // changes that match.
  int ConversationIntervalProgress = 1;
  int ConversationIndexProgress = 0;
};
CATGAME_RECORD(LevelConversationIndexData)

class IInnateConversationProgressLocalTxtReader {
 public:
  virtual ~IInnateConversationProgressLocalTxtReader() = default;
  // Writes empty progress unless the file exists.
  virtual void WriteDefaultData() = 0;
  // The index of the cat's next innate line (0 for a cat without progress).
  virtual int GetCurrentIndex(int petId) = 0;
  // Takes no amount, in contrast to WriteConversationIndex, which is told the index to store.
  virtual void WriteAdditionConversationIndex(int petId) = 0;
  virtual void WriteConversationIndex(int petId, int index) = 0;
};

// Every read loads the file anew; an unreadable file is logged and rewritten holding only the asking cat.
class InnateConversationProgressLocalTxtReader : public IInnateConversationProgressLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  // Inject names the same three types in the same order as these parameters; a new dependency
  // belongs in both places.
  InnateConversationProgressLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                           std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                           std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  // Not const, and not a cheap query: asking loads the file, and with an unreadable file it even
  // ends in a write.
  int GetCurrentIndex(int petId) override;
  void WriteAdditionConversationIndex(int petId) override;
  void WriteConversationIndex(int petId, int index) override;

 private:
  GameFramework::LocalRecordFile file_;
  // Not a cache that spares disk reads: since a read loads the file anew, what stands here between
  // calls is not relied on as the current state.
  std::vector<InnateConversationIndexData> innateConversationData_;
};
ENGINE_DI_FACTORY_DECL(InnateConversationProgressLocalTxtReader)

class InnateConversationProgressTempReader : public IInnateConversationProgressLocalTxtReader {
 public:
  // Nothing to do, as the list starts out empty and there is no file to create. Calling it later
  // does not clear progress either, which matches the file reader leaving an existing file alone.
  void WriteDefaultData() override {}
  int GetCurrentIndex(int petId) override;
  void WriteAdditionConversationIndex(int petId) override;
  void WriteConversationIndex(int petId, int index) override;

 private:
  // Lives and dies with the reader: a new instance starts every cat without progress.
  std::vector<InnateConversationIndexData> innateConversationData_;
};
// The class has no Inject list, because it is built without arguments.
ENGINE_DI_FACTORY_DECL(InnateConversationProgressTempReader)

class IInnateConversationProgressLocalTxtHolder {
 public:
  virtual ~IInnateConversationProgressLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<IInnateConversationProgressLocalTxtReader> reader) = 0;
  virtual void SetCurrentIndex(int petId, int index) = 0;
  virtual int GetCurrentIndex(int petId) = 0;
  virtual void AddCurrentIndex(int petId) = 0;
  virtual void WriteDefaultData() = 0;
};

class InnateConversationProgressLocalTxtHolder : public IInnateConversationProgressLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<IInnateConversationProgressLocalTxtReader>;
  // The reader must not be null: apart from SetReader and Reader, the methods call straight
  // through it.
  explicit InnateConversationProgressLocalTxtHolder(
      std::shared_ptr<IInnateConversationProgressLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IInnateConversationProgressLocalTxtReader> reader) override {
    // Gives up the holder's share of the old reader. The next call already goes to the new one, so
    // a cat at index 4 in the old reader has whatever index the new reader knows for it.
    reader_ = std::move(reader);
  }
  void SetCurrentIndex(int petId, int index) override { reader_->WriteConversationIndex(petId, index); }
  int GetCurrentIndex(int petId) override { return reader_->GetCurrentIndex(petId); }
  void AddCurrentIndex(int petId) override { reader_->WriteAdditionConversationIndex(petId); }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  // A reference to the holder's own pointer, so after SetReader it shows the new reader. To put
  // the present reader back later, copy the shared_ptr before changing it.
  const std::shared_ptr<IInnateConversationProgressLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IInnateConversationProgressLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(InnateConversationProgressLocalTxtHolder)

class ILevelConversationProgressLocalTxtReader {
 public:
  virtual ~ILevelConversationProgressLocalTxtReader() = default;
  virtual void WriteDefaultData() = 0;
  // The cat's band and index; band 1, index 0 (not stored) for a cat without progress.
  virtual LevelConversationIndexData GetLevelIndexData(int petId) = 0;
  virtual void WriteAddCurrentIndex(int petId) = 0;
  virtual void WriteAddCurrentInterval(int petId) = 0;
  virtual void WriteInterval(int petId, int newInterval) = 0;
  virtual void WriteCurrentIndex(int petId, int index) = 0;
};

class LevelConversationProgressLocalTxtReader : public ILevelConversationProgressLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  LevelConversationProgressLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                          std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                          std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  void WriteDefaultData() override;
  // Returned by value: editing the result changes no stored progress, which takes one of the Write
  // methods.
  LevelConversationIndexData GetLevelIndexData(int petId) override;
  void WriteAddCurrentIndex(int petId) override;
  void WriteAddCurrentInterval(int petId) override;
  void WriteInterval(int petId, int newInterval) override;
  void WriteCurrentIndex(int petId, int index) override;

 private:
  // A template over the callable's type, so a lambda can be passed without wrapping it in
  // std::function. Being private, it is needed only where this class's own methods are defined.
  template <class Change>
  void Write_(int petId, Change change);

  GameFramework::LocalRecordFile file_;
  std::vector<LevelConversationIndexData> levelConversationIndexData_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationProgressLocalTxtReader)

class LevelConversationProgressTempReader : public ILevelConversationProgressLocalTxtReader {
 public:
  // Empty for the same reason as in the innate memory reader; a cat not yet in the list reads as
  // band 1, index 0.
  void WriteDefaultData() override {}
  LevelConversationIndexData GetLevelIndexData(int petId) override;
  void WriteAddCurrentIndex(int petId) override;
  void WriteAddCurrentInterval(int petId) override;
  void WriteInterval(int petId, int newInterval) override;
  void WriteCurrentIndex(int petId, int index) override;

 private:
  // Gives a reference so that the caller can change the entry in place. A reference to a vector's
  // element does not survive the vector growing, so it must not be kept across a call for another
  // cat.
  LevelConversationIndexData& Entry_(int petId);
  std::vector<LevelConversationIndexData> levelConversationIndexData_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationProgressTempReader)

class ILevelConversationProgressLocalTxtHolder {
 public:
  virtual ~ILevelConversationProgressLocalTxtHolder() = default;
  virtual void SetReader(std::shared_ptr<ILevelConversationProgressLocalTxtReader> reader) = 0;
  virtual void WriteDefaultData() = 0;
  virtual LevelConversationIndexData GetLevelIndexData(int petId) = 0;
  virtual void AddIndex(int petId) = 0;
  virtual void AddInterval(int petId) = 0;
  virtual void SetInterval(int petId, int newInterval) = 0;
  virtual void SetIndex(int petId, int index) = 0;
};

class LevelConversationProgressLocalTxtHolder : public ILevelConversationProgressLocalTxtHolder {
 public:
  using Inject = Engine::DI::Deps<ILevelConversationProgressLocalTxtReader>;
  // As with the innate holder, a null reader is not allowed, because the forwarding methods do not
  // test for it.
  explicit LevelConversationProgressLocalTxtHolder(
      std::shared_ptr<ILevelConversationProgressLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<ILevelConversationProgressLocalTxtReader> reader) override {
    reader_ = std::move(reader);
  }
  void WriteDefaultData() override { reader_->WriteDefaultData(); }
  LevelConversationIndexData GetLevelIndexData(int petId) override {
    return reader_->GetLevelIndexData(petId);
  }
  // "Interval" in these names is what the reader's interface calls the band; "index" is the
  // position that goes with it.
  void AddIndex(int petId) override { reader_->WriteAddCurrentIndex(petId); }
  void AddInterval(int petId) override { reader_->WriteAddCurrentInterval(petId); }
  void SetInterval(int petId, int newInterval) override { reader_->WriteInterval(petId, newInterval); }
  void SetIndex(int petId, int index) override { reader_->WriteCurrentIndex(petId, index); }
  const std::shared_ptr<ILevelConversationProgressLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<ILevelConversationProgressLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(LevelConversationProgressLocalTxtHolder)

class IDiminishingIntimacyLocalTxtReader {
 public:
  virtual ~IDiminishingIntimacyLocalTxtReader() = default;
  // Loads the day's count (0 and a new file when missing; an unreadable file is logged and restarts at 0).
  virtual void WriteDefaultFile() = 0;
  virtual void WriteNewDateData() = 0;
  virtual int GetInteractTimes() = 0;
  virtual void AddInteractTimes() = 0;
};

// The count is read from the file only by WriteDefaultFile; every change rewrites the whole file.
class DiminishingIntimacyLocalTxtReader : public IDiminishingIntimacyLocalTxtReader {
 public:
  using Inject = Engine::DI::Deps<GameFramework::LocalDataLoader, GameFramework::LocalDataSaver,
                                  GameFramework::ApplicationFolders>;
  DiminishingIntimacyLocalTxtReader(std::shared_ptr<GameFramework::LocalDataLoader> loader,
                                    std::shared_ptr<GameFramework::LocalDataSaver> saver,
                                    std::shared_ptr<const GameFramework::ApplicationFolders> folders);
  // Has to run before the count is used or raised. With 5 stored in the file, an AddInteractTimes
  // made first would count from 0 and write 1 over the 5.
  void WriteDefaultFile() override;
  void WriteNewDateData() override;
  // Answers from memory without touching the file, hence 0 until WriteDefaultFile has loaded the
  // stored count.
  int GetInteractTimes() override { return conversationTimes_; }
  void AddInteractTimes() override;
  const std::string& FilePath() const { return file_.Path(); }

 private:
  // Takes no argument, so conversationTimes_ must hold its new value before the call.
  void Save_();
  GameFramework::LocalRecordFile file_;
  int conversationTimes_ = 0;
};
ENGINE_DI_FACTORY_DECL(DiminishingIntimacyLocalTxtReader)

class DiminishingIntimacyLocalTempReader : public IDiminishingIntimacyLocalTxtReader {
 public:
  // Unlike the file reader, which picks up the stored count here, this one forgets it: after three
  // AddInteractTimes the count is 3, and this call brings it back to 0.
  void WriteDefaultFile() override { interactTimes_ = 0; }
  void WriteNewDateData() override { interactTimes_ = 0; }
  int GetInteractTimes() override { return interactTimes_; }
  void AddInteractTimes() override { ++interactTimes_; }

 private:
  int interactTimes_ = 0;
};
ENGINE_DI_FACTORY_DECL(DiminishingIntimacyLocalTempReader)

class DiminishingIntimacyHolder {
 public:
  using Inject = Engine::DI::Deps<IDiminishingIntimacyLocalTxtReader>;
  // This holder has no interface and its methods are not virtual, so it cannot be replaced by
  // another holder; a different behaviour comes in through the reader, which must not be null.
  explicit DiminishingIntimacyHolder(std::shared_ptr<IDiminishingIntimacyLocalTxtReader> reader)
      : reader_(std::move(reader)) {}
  void SetReader(std::shared_ptr<IDiminishingIntimacyLocalTxtReader> reader) { reader_ = std::move(reader); }
  void WriteDefaultFile() { reader_->WriteDefaultFile(); }
  void WriteNewDateData() { reader_->WriteNewDateData(); }
  int GetInteractTimes() { return reader_->GetInteractTimes(); }
  void AddInteractTimes() { reader_->AddInteractTimes(); }
  // Follows SetReader as the other holders' Reader does, being a reference to the member.
  const std::shared_ptr<IDiminishingIntimacyLocalTxtReader>& Reader() const { return reader_; }

 private:
  std::shared_ptr<IDiminishingIntimacyLocalTxtReader> reader_;
};
ENGINE_DI_FACTORY_DECL(DiminishingIntimacyHolder)

}  // namespace GameLogic::PetBubbleSystem
