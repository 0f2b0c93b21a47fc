#include "bubbles/localdata/conversation_records.h"

#include <algorithm>
#include <string>

#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/files/int_parser.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameLogic::PetBubbleSystem {

using GameFramework::JsonHelper;

CATGAME_RECORD_FIELDS(InnateConversationIndexData, PetId, ConversationIndexProgress)
CATGAME_RECORD_FIELDS(LevelConversationIndexData, PetId, ConversationIntervalProgress,
                      ConversationIndexProgress)

namespace {

// Returns the first entry with the id, or null when there is none. The pointer leads into the
// vector, so it must not be used after the list has grown or been replaced.
template <class T>
T* FindPet(std::vector<T>& list, int petId) {
  auto at = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.PetId == petId; });
  return at == list.end() ? nullptr : &*at;
}

}  // namespace

InnateConversationProgressLocalTxtReader::InnateConversationProgressLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders,
            "/AccountData/PetConversation/InnateConversationProgress.txt", "InnateConversationProgress.txt") {
}

void InnateConversationProgressLocalTxtReader::WriteDefaultData() {
  // An existing file is left as it is, so calling this at every start keeps the progress;
  // otherwise an empty list is written.
  if (file_.Exists()) return;
  innateConversationData_.clear();
  file_.Write(JsonHelper::ToJson(innateConversationData_));
}

// Reads the file on every call and replaces the list in memory with its content. A cat without an
// entry gets 0, and no entry is added for it.
int InnateConversationProgressLocalTxtReader::GetCurrentIndex(int petId) {
  int index = 0;
  file_.ReadOrRepair(
      [&](const std::string& line) {
        // The list is replaced before the lookup, and index changes only after parsing has
        // succeeded, so a failed parse leaves the answer at 0.
        innateConversationData_ = JsonHelper::FromJson<InnateConversationIndexData>(line);
        if (auto* entry = FindPet(innateConversationData_, petId)) index = entry->ConversationIndexProgress;
      },
      [&] {
        // The other cats' progress is lost with the file.
        innateConversationData_ = {InnateConversationIndexData{petId, 0}};
        file_.Write(JsonHelper::ToJson(innateConversationData_));
      });
  return index;
}

void InnateConversationProgressLocalTxtReader::WriteAdditionConversationIndex(int petId) {
  // The inner read also refreshes the list in memory, which the write then edits, so the other
  // cats' stored progress is carried over. A cat at 2 goes to 3, and one without an entry goes
  // from 0 to 1.
  WriteConversationIndex(petId, GetCurrentIndex(petId) + 1);
}

// Works on the list in memory and does not read the file first; the whole file is then replaced by
// that list.
void InnateConversationProgressLocalTxtReader::WriteConversationIndex(int petId, int index) {
  if (!FindPet(innateConversationData_, petId)) innateConversationData_.push_back({petId, 0});
  // Sets every entry with this id and not just the first, so duplicates in the file end up with
  // the same index.
  for (auto& entry : innateConversationData_)
    if (entry.PetId == petId) entry.ConversationIndexProgress = index;
  file_.Write(JsonHelper::ToJson(innateConversationData_));
}

// Same answers as the file-backed reader, but the list lives only as long as this object.
int InnateConversationProgressTempReader::GetCurrentIndex(int petId) {
  auto* entry = FindPet(innateConversationData_, petId);
  return entry ? entry->ConversationIndexProgress : 0;
}

void InnateConversationProgressTempReader::WriteAdditionConversationIndex(int petId) {
  WriteConversationIndex(petId, GetCurrentIndex(petId) + 1);
}

// Updates the first entry of the cat or appends one. After WriteConversationIndex(7, 4) on an
// empty list, GetCurrentIndex(7) gives 4.
void InnateConversationProgressTempReader::WriteConversationIndex(int petId, int index) {
  if (auto* entry = FindPet(innateConversationData_, petId)) {
    entry->ConversationIndexProgress = index;
    return;
  }
  innateConversationData_.push_back({petId, index});
}

LevelConversationProgressLocalTxtReader::LevelConversationProgressLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders,
            "/AccountData/PetConversation/LevelConversationProgress.txt", "LevelConversationProgress.txt") {}

void LevelConversationProgressLocalTxtReader::WriteDefaultData() {
  if (file_.Exists()) return;
  levelConversationIndexData_.clear();
  file_.Write(JsonHelper::ToJson(levelConversationIndexData_));
}

// Returns a copy, so changing the result does not change the stored progress; Write_ is the way to
// do that.
LevelConversationIndexData LevelConversationProgressLocalTxtReader::GetLevelIndexData(int petId) {
  LevelConversationIndexData data{petId, 1, 0};
  file_.ReadOrRepair(
      [&](const std::string& line) {
        levelConversationIndexData_ = JsonHelper::FromJson<LevelConversationIndexData>(line);
        if (auto* entry = FindPet(levelConversationIndexData_, petId)) data = *entry;
      },
      [&] {
        levelConversationIndexData_ = {LevelConversationIndexData{petId, 1, 0}};
        file_.Write(JsonHelper::ToJson(levelConversationIndexData_));
      });
  return data;
}

// Common path of the four writers: read the file, let change edit a copy, put both values into the
// list, write it all. Each call is therefore one read and one write. The definition has to stay in
// this file above its uses, because the template is instantiated here with their lambdas.
template <class Change>
void LevelConversationProgressLocalTxtReader::Write_(int petId, Change change) {
  // This read also fills levelConversationIndexData_ from the file, so it must come before the
  // list is searched or written.
  LevelConversationIndexData data = GetLevelIndexData(petId);
  change(data);
  if (!FindPet(levelConversationIndexData_, petId)) levelConversationIndexData_.push_back({petId, 1, 0});
  for (auto& entry : levelConversationIndexData_) {
    if (entry.PetId != petId) continue;
    entry.ConversationIntervalProgress = data.ConversationIntervalProgress;
    entry.ConversationIndexProgress = data.ConversationIndexProgress;
  }
  file_.Write(JsonHelper::ToJson(levelConversationIndexData_));
}

void LevelConversationProgressLocalTxtReader::WriteAddCurrentIndex(int petId) {
  Write_(petId, [](LevelConversationIndexData& data) { ++data.ConversationIndexProgress; });
}
void LevelConversationProgressLocalTxtReader::WriteAddCurrentInterval(int petId) {
  Write_(petId, [](LevelConversationIndexData& data) { ++data.ConversationIntervalProgress; });
}
// Stores the band as given, with no check against the bands that exist.
void LevelConversationProgressLocalTxtReader::WriteInterval(int petId, int newInterval) {
  Write_(petId, [newInterval](LevelConversationIndexData& data) {
    data.ConversationIntervalProgress = newInterval;
  });
}
void LevelConversationProgressLocalTxtReader::WriteCurrentIndex(int petId, int index) {
  Write_(petId, [index](LevelConversationIndexData& data) { data.ConversationIndexProgress = index; });
}

// Unlike Entry_, this does not add an entry for an unknown cat; it only returns the defaults.
LevelConversationIndexData LevelConversationProgressTempReader::GetLevelIndexData(int petId) {
  auto* entry = FindPet(levelConversationIndexData_, petId);
  return entry ? *entry : LevelConversationIndexData{petId, 1, 0};
}

// Finds or creates the cat's entry, so the writers need no check of their own. A later push_back
// can move the entries, so the reference is for immediate use only.
LevelConversationIndexData& LevelConversationProgressTempReader::Entry_(int petId) {
  if (auto* entry = FindPet(levelConversationIndexData_, petId)) return *entry;
  levelConversationIndexData_.push_back({petId, 1, 0});
  return levelConversationIndexData_.back();
}

void LevelConversationProgressTempReader::WriteAddCurrentIndex(int petId) {
  ++Entry_(petId).ConversationIndexProgress;
}
void LevelConversationProgressTempReader::WriteAddCurrentInterval(int petId) {
  ++Entry_(petId).ConversationIntervalProgress;
}
void LevelConversationProgressTempReader::WriteInterval(int petId, int newInterval) {
  Entry_(petId).ConversationIntervalProgress = newInterval;
}
void LevelConversationProgressTempReader::WriteCurrentIndex(int petId, int index) {
  Entry_(petId).ConversationIndexProgress = index;
}

DiminishingIntimacyLocalTxtReader::DiminishingIntimacyLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> loader,
    std::shared_ptr<GameFramework::LocalDataSaver> saver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(loader), std::move(saver), *folders, "/AccountData/InteractConversationAmount.txt",
            "InteractConversationAmount.txt") {}

// Despite its name this also loads: an existing file's number becomes the count in memory. It has
// to run before AddInteractTimes, which adds to that count without reading the file.
void DiminishingIntimacyLocalTxtReader::WriteDefaultFile() {
  if (!file_.Exists()) {
    conversationTimes_ = 0;
    Save_();
    return;
  }
  // When the repair callback runs, the count restarts at 0 and the file is rewritten to match.
  file_.ReadOrRepair([&](const std::string& line) { conversationTimes_ = GameFramework::ParseIntCell(line); },
                     [&] {
                       conversationTimes_ = 0;
                       Save_();
                     });
}

// Resets the count whatever it was; this class does not look at the date, so the caller decides
// when a new day has begun.
void DiminishingIntimacyLocalTxtReader::WriteNewDateData() {
  conversationTimes_ = 0;
  Save_();
}

// Saved after each single step, so the file follows the count: 9 in memory becomes 10, and the
// file then holds the text 10.
void DiminishingIntimacyLocalTxtReader::AddInteractTimes() {
  ++conversationTimes_;
  Save_();
}

// The whole file, one line.
void DiminishingIntimacyLocalTxtReader::Save_() { file_.Write(std::to_string(conversationTimes_)); }

ENGINE_DI_FACTORY(InnateConversationProgressLocalTxtHolder)
ENGINE_DI_FACTORY(InnateConversationProgressLocalTxtReader)
ENGINE_DI_FACTORY(InnateConversationProgressTempReader)
ENGINE_DI_FACTORY(LevelConversationProgressLocalTxtHolder)
ENGINE_DI_FACTORY(LevelConversationProgressLocalTxtReader)
ENGINE_DI_FACTORY(LevelConversationProgressTempReader)
ENGINE_DI_FACTORY(DiminishingIntimacyHolder)
ENGINE_DI_FACTORY(DiminishingIntimacyLocalTxtReader)
ENGINE_DI_FACTORY(DiminishingIntimacyLocalTempReader)

}  // namespace GameLogic::PetBubbleSystem
