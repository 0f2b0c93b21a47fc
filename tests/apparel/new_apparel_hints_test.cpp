// The new-apparel marks: their file in its exact form, its repair for the server's cats, marking and
// clearing, the outfit's clearing, and the pet room's badges.
#include "apparel/hints/new_apparel_hints.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_room_setters.h"
#include "apparel/apparel_type_converter.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/localdata/apparel_records.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petslots/select_pet_content.h"
#include "support/apparel_fakes.h"
#include "support/captured_log.h"
#include "support/test_folders.h"

namespace {

namespace Apparel = GameLogic::ApparelSystem;
using Logging::LogLevelEnum;

// The six slots 0 to 5 with nothing marked. Files are compared as text, so the order of the keys
// and the missing spaces are part of the expectation.
constexpr const char* kEmpty =
    R"([{"apparelType":0,"isNotUse":[]},{"apparelType":1,"isNotUse":[]},{"apparelType":2,"isNotUse":[]},)"
    R"({"apparelType":3,"isNotUse":[]},{"apparelType":4,"isNotUse":[]},{"apparelType":5,"isNotUse":[]}])";

// One cat's record as the file holds it. Without a second argument all its slots are empty, which
// is also how a repaired record looks.
std::string Record(int petId, const std::string& slots = kEmpty) {
  return R"({"petId":)" + std::to_string(petId) + R"(,"newApparelStatus":)" + slots + "}";
}
std::string Items(const std::vector<std::string>& records) {
  std::string text = R"({"Items":[)";
  // The comma goes before each record but the first, so there is none at the end.
  for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
  return text + "]}";
}

// The handler works on the holder, the holder on a reader for a file in the test's folder, and
// pets plays the server's cat list. Tests change the file or the list from outside and look at
// what the handler makes of it.
struct NewApparelHints : ::testing::Test {
  NewApparelHints() { SetCats({0, 3, 7}); }
  // Replaces the whole list, so a cat left out is gone from the server's view. The ids are what
  // matters here; the other fields are the same for each cat.
  void SetCats(const std::vector<int>& ids) {
    GameNetwork::GetPlayerPetListResultPackage reply;
    for (int id : ids) reply.PetStates.push_back({id, 1, 0, 0, -1, {}});
    pets->SetPetList(reply);
  }
  std::string File() const {
    // Line breaks at the end and the mark at the front are cut off, so what WriteFile wrote with
    // its added line break reads back equal to the text it was given.
    std::string text = TestSupport::TestFolders::Read(folders.Data("/AccountData/NewApparelHintStatus.txt"));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // The writer's byte-order mark.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
  }
  void WriteFile(const std::string& text) {
    TestSupport::TestFolders::Write(folders.Data("/AccountData/NewApparelHintStatus.txt"), text + "\n");
  }

  TestSupport::TestFolders folders;
  std::shared_ptr<Apparel::NewApparelHintLocalTxtHolder> holder =
      std::make_shared<Apparel::NewApparelHintLocalTxtHolder>(
          std::make_shared<Apparel::NewApparelHintLocalTxtReader>(
              std::make_shared<GameFramework::LocalDataLoader>(folders.Folders()),
              std::make_shared<GameFramework::LocalDataSaver>(), folders.Folders()));
  std::shared_ptr<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder> pets =
      std::make_shared<GameLogic::PetRoomSystem::GetPlayerPetListProtocolHolder>();
  std::shared_ptr<Apparel::NewApparelHintStatusHandler> handler =
      std::make_shared<Apparel::NewApparelHintStatusHandler>(holder, pets);
};

TEST_F(NewApparelHints, TheDefaultIsCatZeroAndTheFirstReadRepairsItForTheServersCats) {
  holder->WriteDefaultData();
  // The default knows cat 0 alone, although the server has three cats. Matching the list is left
  // to the first read.
  EXPECT_EQ(File(), Items({Record(0)}));
  WriteFile(Items({Record(0, R"([{"apparelType":0,"isNotUse":[12000]}])")}));
  holder->WriteDefaultData();  // an existing file stays
  EXPECT_EQ(File(), Items({Record(0, R"([{"apparelType":0,"isNotUse":[12000]}])")}));
  TestSupport::CapturedLog log;
  handler->InitializeNewApparelHintStatusData();
  // Cats 3 and 7 are added, and cat 0 gets all six slots again. Its mark 12000 is lost with the
  // old record.
  EXPECT_EQ(File(), Items({Record(0), Record(3), Record(7)}));
  EXPECT_EQ(log.Sink().Lines().size(), 0u) << "a mismatch is repaired without a line";
}

TEST_F(NewApparelHints, ACatListThatDiffersDropsEveryMarkAndABrokenFileIsLogged) {
  // Cat 7 is missing here, and cat 0 has two slots instead of six.
  WriteFile(Items(
      {Record(0, R"([{"apparelType":0,"isNotUse":[12000]},{"apparelType":1,"isNotUse":[]}])"), Record(3)}));
  handler->InitializeNewApparelHintStatusData();
  EXPECT_EQ(File(), Items({Record(0), Record(3), Record(7)}));
  // Cat 0 is on both lists and still loses its mark: the data is rebuilt as a whole, not merged.
  EXPECT_TRUE(handler->IsPetUseAllApparels(0));
  TestSupport::CapturedLog log;
  // This text is no JSON at all. The result is the same repair, but with one error line, unlike a
  // file that can be read and merely does not match.
  WriteFile("{broken");
  handler->InitializeNewApparelHintStatusData();
  EXPECT_EQ(File(), Items({Record(0), Record(3), Record(7)}));
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot analyze NewApparelHintStatus.txt file."), 1);
}

TEST_F(NewApparelHints, MarksAreAddedOnceClearedByWearingAndWrittenOnEveryChange) {
  handler->InitializeNewApparelHintStatusData();
  handler->AddNewApparelInData(0, 0, 12000);
  // The second identical call must leave a single 12000 in the list. Otherwise one wearing might
  // not clear the mark.
  handler->AddNewApparelInData(0, 0, 12000);
  handler->AddNewApparelInData(0, 5, 61000);
  EXPECT_EQ(File(),
            Items({Record(0, R"([{"apparelType":0,"isNotUse":[12000]},{"apparelType":1,"isNotUse":[]},)"
                             R"({"apparelType":2,"isNotUse":[]},{"apparelType":3,"isNotUse":[]},)"
                             R"({"apparelType":4,"isNotUse":[]},{"apparelType":5,"isNotUse":[61000]}])"),
                   Record(3), Record(7)}));
  EXPECT_TRUE(handler->IsContainApparelData(0, 0, 12000));
  EXPECT_FALSE(handler->IsUsedAllTypeApparel(0, 0));
  EXPECT_TRUE(handler->IsUsedAllTypeApparel(0, 1));
  EXPECT_FALSE(handler->IsPetUseAllApparels(0));
  handler->UseApparelInData(0, 0, 12000);
  handler->UseApparelInData(0, 5, 61000);
  EXPECT_TRUE(handler->IsUsedAllTypeApparel(0, 0));
  EXPECT_TRUE(handler->IsPetUseAllApparels(0));
  // Cleared slots stay as empty lists, so the text is again exactly that of fresh records.
  EXPECT_EQ(File(), Items({Record(0), Record(3), Record(7)}));
  // Clearing what is not marked writes nothing.
  WriteFile("untouched");
  // The text put into the file is a sentinel: any save would replace it, so finding it unchanged
  // proves that nothing was written.
  handler->UseApparelInData(0, 0, 12000);
  EXPECT_EQ(File(), "untouched");
  // A cat without a record: nothing new, and marks for it are not kept until it is added.
  handler->AddNewApparelInData(9, 0, 12000);
  EXPECT_EQ(File(), "untouched");
  // A cat without a record counts as having used everything, so no badge is shown for it.
  EXPECT_TRUE(handler->IsPetUseAllApparels(9));
  // The record has to exist first; the same call that was dropped above now leaves a mark.
  handler->AddNewPet(9);
  handler->AddNewApparelInData(9, 0, 12000);
  EXPECT_FALSE(handler->IsPetUseAllApparels(9));
}

TEST_F(NewApparelHints, TheRegulatorRewritesTheFileForTheServersCats) {
  handler->InitializeNewApparelHintStatusData();
  SetCats({0, 3});
  // The list has changed since the handler was initialized. The regulator works on the same holder
  // and drops cat 7 without going through the handler.
  Apparel::NewApparelHintRegulator(holder, pets).RegulateHolderData();
  EXPECT_EQ(File(), Items({Record(0), Record(3)}));
}

TEST_F(NewApparelHints, TheInMemoryTwinRepairsTheSameWayWithoutAFile) {
  auto memory = std::make_shared<Apparel::NewApparelHintLocalTempReader>();
  // The handler keeps using this holder, so changing the reader moves it from the file to memory
  // without building it again.
  holder->SetReader(memory);
  holder->WriteDefaultData();
  // Three records already, before the handler is initialized: the read itself fits the default to
  // the list it is given.
  EXPECT_EQ(holder->GetNewApparelHintStatus(pets->GetPetStates()).size(), 3u);
  handler->InitializeNewApparelHintStatusData();
  handler->AddNewApparelInData(7, 3, 92000);
  // Records follow the cat list 0, 3, 7, so index 2 is cat 7, and index 3 is its slot 3.
  EXPECT_EQ(memory->GetNewApparelHintStatus(pets->GetPetStates())[2].newApparelStatus[3].isNotUse,
            std::vector<int>{92000});
  // No file may appear, which shows that no step still went through the file reader.
  EXPECT_FALSE(std::filesystem::exists(folders.Data("/AccountData/NewApparelHintStatus.txt")));
}

TEST_F(NewApparelHints, WearingAnOutfitClearsItsPiecesForTheSelectedCatAndRefreshesTheTabs) {
  handler->InitializeNewApparelHintStatusData();
  // One mark in each of four slots. The outfit below names two of the ids, so the other two show
  // what must stay.
  for (auto [slot, id] : {std::pair{0, 12000}, {1, 22000}, {4, 41000}, {5, 61000}})
    handler->AddNewApparelInData(3, slot, id);
  auto selection = std::make_shared<GameLogic::PetSlotSystem::SelectPetContent>();
  // The facade is given no cat, it takes the selected one. The marks were therefore set on cat 3
  // as well.
  selection->SetSelectPetId(3);
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  Apparel::OutfitDefinition outfit;
  outfit.outfitHeadId = 12000;
  outfit.outfitEyesId = 22000;
  Apparel::NewApparelHintFacade(std::make_shared<Apparel::ApparelTypeConverter>(), handler, selection,
                                std::make_shared<TestSupport::FakeApparelPanelHandler>(recorder))
      .InitializeNewApparelHint(outfit);
  EXPECT_TRUE(handler->IsUsedAllTypeApparel(3, 0));
  EXPECT_TRUE(handler->IsUsedAllTypeApparel(3, 1));
  // The outfit names neither 41000 nor 61000, so both stay marked as new.
  EXPECT_TRUE(handler->IsContainApparelData(3, 4, 41000));
  EXPECT_TRUE(handler->IsContainApparelData(3, 5, 61000));
  // The tabs are refreshed once for the whole outfit, not once per piece.
  EXPECT_EQ(recorder->Calls(), std::vector<std::string>{"ApparelPanelHandler.OpenApparelTypeHint"});
}

}  // namespace
