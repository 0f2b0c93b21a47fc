/*
 * Stores the new-apparel marks as JSON text and the daily award as a single word, each through a
 * record file that can repair itself. Reading the marks takes the server's cat list along: stored
 * records count only while they cover those cats, otherwise empty ones replace them in storage
 * before the result is returned. The file reader and the in-memory reader share the static helpers
 * that build and compare records, so both apply the same rule. The award reader passes a word it
 * cannot understand to the same kind of repair.
 */
#include "apparel/localdata/apparel_records.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "apparel/apparel_types.h"
#include "engine/container/factory.h"
#include "framework/application_folders.h"
#include "framework/exceptions.h"
#include "framework/localdata/json_helper.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/records/record_json_define.h"

namespace GameLogic::ApparelSystem {

CATGAME_RECORD_FIELDS(NewApparelTypeData, apparelType, isNotUse)
CATGAME_RECORD_FIELDS(NewApparelHintStatus, petId, newApparelStatus)

std::vector<NewApparelTypeData> INewApparelHintLocalTxtReader::EmptyApparelTypeData() {
  std::vector<NewApparelTypeData> slots;
  // The loop index serves as both position and apparelType, which keeps entry i equal to slot i.
  for (int slot = 0; slot < kApparelTypeCount; ++slot) slots.push_back({slot, {}});
  return slots;
}

std::vector<NewApparelHintStatus> INewApparelHintLocalTxtReader::EmptyStatuses(
    const std::vector<GameNetwork::PetState>& pets) {
  std::vector<NewApparelHintStatus> statuses;
  for (const auto& pet : pets) statuses.push_back({pet.PetID, EmptyApparelTypeData()});
  return statuses;
}

// Order does not matter: equal sizes plus a record for each cat mean the same set, as long as ids
// do not repeat. Records for cats 1, 2, 3 against cats 1, 2 fail on the size; records for 1, 3
// against 1, 2 fail because cat 2 has none.
bool INewApparelHintLocalTxtReader::MatchesPets(const std::vector<NewApparelHintStatus>& statuses,
                                                const std::vector<GameNetwork::PetState>& pets) {
  if (statuses.size() != pets.size()) return false;
  return std::all_of(pets.begin(), pets.end(), [&](const GameNetwork::PetState& pet) {
    return std::any_of(statuses.begin(), statuses.end(),
                       [&](const NewApparelHintStatus& status) { return status.petId == pet.PetID; });
  });
}

NewApparelHintLocalTxtReader::NewApparelHintLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            "/AccountData/NewApparelHintStatus.txt", "NewApparelHintStatus.txt") {}

void NewApparelHintLocalTxtReader::WriteNewApparelHintStatus(
    const std::vector<NewApparelHintStatus>& statuses) {
  file_.Write(GameFramework::JsonHelper::ToJson(statuses));
}

void NewApparelHintLocalTxtReader::WriteDefaultData() {
  if (file_.Exists()) return;
  // Cat 0 is a placeholder: the next read compares it with the server's cats and replaces it when
  // they differ.
  WriteNewApparelHintStatus({NewApparelHintStatus{0, EmptyApparelTypeData()}});
}

std::vector<NewApparelHintStatus> NewApparelHintLocalTxtReader::GetNewApparelHintStatus(
    const std::vector<GameNetwork::PetState>& pets) {
  std::vector<NewApparelHintStatus> statuses;
  auto read = [&] {
    return GameFramework::JsonHelper::FromJson<NewApparelHintStatus>(file_.ReadFirstLine());
  };
  auto repair = [&] {
    statuses = EmptyStatuses(pets);
    WriteNewApparelHintStatus(statuses);
  };
  // The first callback handles a line that was read, the second a file that could not be used. A
  // mismatch of cats is no error, so the first callback calls repair itself and then reads the
  // file again; the result is what is really stored.
  file_.ReadOrRepair(
      [&](const std::string& line) {
        statuses = GameFramework::JsonHelper::FromJson<NewApparelHintStatus>(line);
        if (!MatchesPets(statuses, pets)) repair();
        statuses = read();
      },
      repair);
  return statuses;
}

void NewApparelHintLocalTempReader::WriteDefaultData() {
  tempData_ = {NewApparelHintStatus{0, EmptyApparelTypeData()}};
  hasData_ = true;
}

std::vector<NewApparelHintStatus> NewApparelHintLocalTempReader::GetNewApparelHintStatus(
    const std::vector<GameNetwork::PetState>& pets) {
  // The empty records are stored, not just returned, so marks added later build on the same cats.
  if (!hasData_ || !MatchesPets(tempData_, pets)) WriteNewApparelHintStatus(EmptyStatuses(pets));
  return tempData_;
}

// --- the photo-share award of today ---

namespace {
constexpr const char* kScreenShotAwardFile = "DailyScreenShotAward.txt";

// The word without surrounding white space, in lower case.
std::string TrimmedLowered(const std::string& text) {
  // Both ends close in until they meet a visible character; " True" followed by a carriage return
  // gives begin 1 and end 5, so "true". A blank line ends with begin equal to end and gives an
  // empty word.
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string word = text.substr(begin, end - begin);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}
}  // namespace

// The saver comes first here, as in the Inject list, while file_ takes the loader first.
DailyScreenShotAwardLocalTxtReader::DailyScreenShotAwardLocalTxtReader(
    std::shared_ptr<GameFramework::LocalDataSaver> localDataSaver,
    std::shared_ptr<GameFramework::LocalDataLoader> dataLoader,
    std::shared_ptr<const GameFramework::ApplicationFolders> folders)
    : file_(std::move(dataLoader), std::move(localDataSaver), *folders,
            std::string("/AccountData/") + kScreenShotAwardFile, kScreenShotAwardFile) {}

void DailyScreenShotAwardLocalTxtReader::WriteDefaultData() {
  // An existing word stays, so calling this again does not reopen an award already taken.
  if (!file_.Exists()) file_.Write("False");
}
void DailyScreenShotAwardLocalTxtReader::WriteNewDateData() { file_.Write("False"); }
void DailyScreenShotAwardLocalTxtReader::RecordPlayerReceiveAward() { file_.Write("True"); }

bool DailyScreenShotAwardLocalTxtReader::IsPlayerReceivedAwardToday() {
  bool received = false;
  file_.ReadOrRepair(
      [&](const std::string& line) {
        const std::string word = TrimmedLowered(line);
        if (word == "true") {
          received = true;
        } else if (word != "false") {
          // Throwing is what sends a foreign word, such as "1" or an empty line, to the repair
          // below; received is still false then.
          throw GameFramework::FormatException("String '" + line +
                                               "' was not recognized as a valid Boolean.");
        }
      },
      [&] { file_.Write("False"); });
  return received;
}

ENGINE_DI_FACTORY(NewApparelHintLocalTxtHolder)
ENGINE_DI_FACTORY(NewApparelHintLocalTxtReader)
ENGINE_DI_FACTORY(NewApparelHintLocalTempReader)
ENGINE_DI_FACTORY(DailyScreenShotAwardLocalTxtHolder)
ENGINE_DI_FACTORY(DailyScreenShotAwardLocalTxtReader)
ENGINE_DI_FACTORY(DailyScreenShotAwardLocalTempReader)

}  // namespace GameLogic::ApparelSystem
