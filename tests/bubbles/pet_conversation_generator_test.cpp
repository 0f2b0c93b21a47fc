// Which line a cat says: the innate cycle, the band walk and the kind draw.
#include "bubbles/conversation/pet_conversation_generator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bubbles/definitions/conversation_loaders.h"
#include "bubbles/localdata/conversation_records.h"
#include "engine/core/random.h"
#include "petroom/definitions/pet_info_tables.h"

namespace {

using namespace GameLogic::PetBubbleSystem;
using Strings = std::vector<std::string>;

// Runs the real generator, builders, index finders and table holders over small tables filled in
// memory, with the draw between innate and level lines replaced by a fixed answer. A test picks
// the kind through the shared drawer, asks for lines by cat id and level, and compares the exact
// texts. Each answer moves that cat's stored progress on, so the order of the calls within a test
// matters. The progress holders are shared with the generator, which lets a test plant a position
// or read one back. The last test takes the real drawer alone and checks its weights.
class FixedDrawer : public IPetConversationTypeDrawer {
 public:
  ConversationType DrawResult() override { return type; }
  ConversationType type = ConversationType::innateConversation;
};

struct Lines : ::testing::Test {
  void SetUp() override {
    // Conversation 1: three innate lines, two lines in each of bands 1 to 3.
    lines->AddNewSingleTypeConversationIdAmount();
    // Both calls come before the first AddRecord, whose last argument 1 is the conversation number
    // the cats carry below.
    lines->AddNewSingleTypeConversationIdAmount();
    for (int i = 0; i < 3; ++i) lines->AddRecord({0, "i" + std::to_string(i)}, 1);
    for (int band = 1; band <= 3; ++band)
      for (int i = 0; i < 2; ++i)
        lines->AddRecord({band, "b" + std::to_string(band) + "l" + std::to_string(i)}, 1);
    // A range's position in this table is its band number: levels 1 to 5 are band 1, 6 to 10 band
    // 2, 11 to 15 band 3. The {0, 0} entry takes place 0 and keeps the numbers aligned with the
    // records.
    for (IntervalRange range : {IntervalRange{0, 0}, {1, 5}, {6, 10}, {11, 15}}) bands->Add(range);
    GameLogic::PetRoomSystem::PetSettingInformation cat;
    cat.ConversationId = 1;
    // Both cats use the same conversation, so a difference between their lines can come from their
    // own progress or level but not from the texts.
    for (int id : {3, 4}) {
      cat.Id = id;
      pets->Add(cat);
    }
  }
  Strings Say(int petId, int level, int times) {
    Strings said;
    for (int i = 0; i < times; ++i) said.push_back(generator->GetConversation(petId, level));
    return said;
  }

  // Members are initialized in the order they are declared, so the tables must stay above the
  // holders and the holders above the generator. The tables are still empty then; SetUp adds the
  // rows through the shared pointers.
  std::shared_ptr<AllPetConversationTable> lines = std::make_shared<AllPetConversationTable>();
  std::shared_ptr<PetConversationIntervalTable> bands = std::make_shared<PetConversationIntervalTable>();
  std::shared_ptr<GameLogic::PetRoomSystem::PetInfoTable> pets =
      std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>();
  std::shared_ptr<IInnateConversationProgressLocalTxtHolder> innateProgress =
      std::make_shared<InnateConversationProgressLocalTxtHolder>(
          std::make_shared<InnateConversationProgressTempReader>());
  std::shared_ptr<ILevelConversationProgressLocalTxtHolder> levelProgress =
      std::make_shared<LevelConversationProgressLocalTxtHolder>(
          std::make_shared<LevelConversationProgressTempReader>());
  std::shared_ptr<FixedDrawer> drawer = std::make_shared<FixedDrawer>();
  std::shared_ptr<IInnateConversationTableHolder> innateTable =
      std::make_shared<InnateConversationTableHolder>(lines);
  std::shared_ptr<ILevelConversationTableHolder> levelTable =
      std::make_shared<LevelConversationTableHolder>(lines);
  std::shared_ptr<PetConversationIntervalTableHolder> bandHolder =
      std::make_shared<PetConversationIntervalTableHolder>(bands);
  std::shared_ptr<PetConversationGenerator> generator = std::make_shared<PetConversationGenerator>(
      drawer,
      std::make_shared<InnateConversationBuilder>(
          innateTable, std::make_shared<InnateConversationIndexFinder>(innateTable, innateProgress), pets),
      std::make_shared<LevelConversationBuilder>(
          std::make_shared<LevelConversationIndexFinder>(
              std::make_shared<LevelConversationIndexOutTableChecker>(levelProgress, levelTable, bandHolder),
              levelProgress, levelTable, bandHolder),
          levelTable, pets));
};

TEST_F(Lines, InnateLinesComeInTurnPerCatAndAStoredIndexPastThemIsClamped) {
  EXPECT_EQ(Say(3, 1, 5), (Strings{"i0", "i1", "i2", "i0", "i1"}));
  EXPECT_EQ(Say(4, 1, 1), Strings{"i0"});
  // Index 5 is past the three lines, so it drops to the last one, i2, and the call after that
  // wraps to i0.
  innateProgress->SetCurrentIndex(4, 5);
  EXPECT_EQ(Say(4, 1, 2), (Strings{"i2", "i0"}));
}

TEST_F(Lines, LevelLinesWalkTheBandsByTheCatsLevel) {
  drawer->type = ConversationType::levelConversation;
  // Level 7 is not past band 2's top: back two bands, never below 1.
  EXPECT_EQ(Say(3, 7, 5), (Strings{"b1l0", "b1l1", "b2l0", "b2l1", "b1l0"}));
  // Level 20 passes every band: up to the highest, then back to band 1.
  EXPECT_EQ(Say(4, 20, 7), (Strings{"b1l0", "b1l1", "b2l0", "b2l1", "b3l0", "b3l1", "b1l0"}));
}

TEST_F(Lines, AStoredBandOrIndexPastTheTablesIsClampedFirst) {
  drawer->type = ConversationType::levelConversation;
  // Band 4 is clamped to 3 and index 9 to 1, the second of two lines, which gives b3l1.
  levelProgress->SetInterval(3, 4);
  levelProgress->SetIndex(3, 9);
  EXPECT_EQ(Say(3, 20, 1), Strings{"b3l1"});
  // The stored band is that of the next line: b3l1 ended the highest band, so the progress is
  // already back at 1.
  EXPECT_EQ(levelProgress->GetLevelIndexData(3).ConversationIntervalProgress, 1);
  EXPECT_THROW(generator->GetConversation(9, 1), std::invalid_argument);  // no row in the cat table
}

TEST(ConversationTypeDraw, InnateUpToItsWeightThenLevelAndTheWeightsMustAddUpToOne) {
  auto setting = std::make_shared<PetConversationTypeProbabilitySetting>();
  PetConversationTypeDrawer drawer(setting, std::make_shared<Engine::Random>(1));
  EXPECT_EQ(drawer.ResultOf(0.0f), ConversationType::innateConversation);
  // A draw equal to the innate weight of 0.3 still counts as innate.
  EXPECT_EQ(drawer.ResultOf(0.3f), ConversationType::innateConversation);
  EXPECT_EQ(drawer.ResultOf(0.31f), ConversationType::levelConversation);
  EXPECT_EQ(drawer.ResultOf(1.0f), ConversationType::levelConversation);
  EXPECT_THROW(PetConversationTypeProbabilitySetting(0.3f, 0.6f), std::invalid_argument);
  // With a weight of 0.3 about 300 of 1000 draws are innate; the fixed seed makes the count the
  // same on each run.
  int innate = 0;
  for (int i = 0; i < 1000; ++i) innate += drawer.DrawResult() == ConversationType::innateConversation;
  EXPECT_GT(innate, 200);
  EXPECT_LT(innate, 400);
}

}  // namespace
