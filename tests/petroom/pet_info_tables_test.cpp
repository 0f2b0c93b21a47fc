/*
 * Checks the cat data from CSV text up to the queries built on it. The loaders are resolved from a
 * kernel and write into singleton tables, which the tests then read from the same kernel. The
 * editor settings are looked up directly, with a different answer to a missing entry in each
 * table. On top of these, the finder joins table rows, art and texts by cat id, and the sorter
 * orders the cats of the latest player reply by slot, rarity and id.
 */
#include "petroom/definitions/pet_info_tables.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "framework/exceptions.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localization/localization_text_handler.h"
#include "network/records/pet_records.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/get_player_pet_list_protocol_holder.h"
#include "petroom/pet_info_finder.h"
#include "support/captured_log.h"
#include "support/shipped_texts.h"
#include "support/test_folders.h"

namespace {

using namespace GameLogic::PetRoomSystem;

constexpr const char* kHeader =
    "Id,Name,ConversationId,UpgradeSettingIndex,TreasureLevelBoxId,Rarity,ExchangedSilverVineAmount,Note,"
    "DiamondDrawProbability,YarnDrawProbability\n";

// The tables are singletons so that the loader and the test share one instance; with a new table
// per request the test would read an empty one after the load. The loaders themselves need no
// binding here.
class PetInfoTableLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel_.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
    kernel_.Bind<PetInfoTable>().ToSelf().InSingletonScope();
    kernel_.Bind<DrawPetProbabilityTable>().ToSelf().InSingletonScope();
    kernel_.Bind<EmotionDefinitionTable>().ToSelf().InSingletonScope();
  }
  void LoadPets(const std::string& rows) {
    kernel_.Get<PetInfoTableLoader>()->Load(
        TestSupport::TestFolders::Write(dirs_.Asset("/Pet/PetSetting.csv"), kHeader + rows));
  }

  TestSupport::TestFolders dirs_;
  Engine::DI::Kernel kernel_;
};

TEST_F(PetInfoTableLoaderTest, RowsBecomeCatsAndFormZeroWeightsAndTheFirstOfAnIdWins) {
  // The third row repeats id 3 with other values. It still counts towards the total of 3 and stays
  // last in the full list, but a lookup by id stops at the first match, so conversation 7 is found
  // rather than 8.
  LoadPets("3,Tofu,7,2,5,1,10,note,30,40.5\n9,Rex,1,0,0,5,150,,0.25,0\n3,Copy,8,0,0,3,99,,1,2\n");
  auto table = kernel_.Get<PetInfoTable>();
  ASSERT_EQ(table->GetTotal(), 3);
  const auto first = table->Get(3);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->ConversationId, 7);
  EXPECT_EQ(first->UpgradeSettingIndex, 2);
  EXPECT_EQ(first->TreasureLevelBoxId, 5);
  EXPECT_EQ(first->ExchangedSilverVineAmount, 10);
  struct Stars {
    int id;
    PetRarity rarity;
  } stars[] = {{3, PetRarity::Star1}, {9, PetRarity::Star5}};
  for (const auto& s : stars) EXPECT_EQ(table->Get(s.id)->Rarity, s.rarity) << s.id;
  EXPECT_FALSE(table->Get(4).has_value());
  EXPECT_EQ(table->GetAllPetInformation().back().ConversationId, 8);

  // The same load also fills the draw table. The rows land in form 0 in file order, and the three
  // lists run parallel: entry 1 is cat 9 with weights 0.25 and 0. A weight of zero and a repeated
  // id are both kept, and a form that no row filled gives null.
  const PetProbability* form = kernel_.Get<DrawPetProbabilityTable>()->GetPetProbabilityByFormIndex(0);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->PetId, (std::vector<int>{3, 9, 3}));
  EXPECT_EQ(form->DiamondDrawProbabilityList, (std::vector<float>{30, 0.25f, 1}));
  EXPECT_EQ(form->YarnDrawProbabilityList, (std::vector<float>{40.5f, 0, 2}));
  EXPECT_EQ(kernel_.Get<DrawPetProbabilityTable>()->GetPetProbabilityByFormIndex(1), nullptr);
}

TEST_F(PetInfoTableLoaderTest, ABadCellEndsTheLoadAndKeepsTheRowsBefore) {
  // The x stands in the Rarity column of the second row. Rows are added as they are read and not
  // taken back on failure, so cat 1 is still in the table after the throw.
  EXPECT_THROW(LoadPets("1,A,0,0,0,1,10,,1,1\n2,B,0,0,0,x,10,,1,1\n"), GameFramework::FormatException);
  EXPECT_EQ(kernel_.Get<PetInfoTable>()->GetTotal(), 1);
}

TEST_F(PetInfoTableLoaderTest, DrawFormsKeepTheirOrderOfFirstAppearance) {
  // Form 2 is added first, so a lookup by position would return it for 0. The lookup goes by form
  // index instead: 0 finds cat 6 with yarn weight 4, and the two separate additions to form 2 are
  // merged into cats 5 and 7.
  DrawPetProbabilityTable table;
  table.Add(2, {5, 1, 2});
  table.Add(0, {6, 3, 4});
  table.Add(2, {7, 5, 6});
  EXPECT_EQ(table.GetPetProbabilityByFormIndex(2)->PetId, (std::vector<int>{5, 7}));
  EXPECT_EQ(table.GetPetProbabilityByFormIndex(0)->YarnDrawProbabilityList, (std::vector<float>{4}));
}

TEST_F(PetInfoTableLoaderTest, EmotionsKeepTheirTextsAsTheyStand) {
  // Cells are not trimmed: the spaces around "purrs" belong to the text and must survive the load.
  kernel_.Get<EmotionDefinitionLoader>()->Load(TestSupport::TestFolders::Write(
      dirs_.Asset("/Pet/EmotionDefinition.csv"), "Id,Name,Info\n0,Happy, purrs \n1,Sad,\n"));
  const auto& all = kernel_.Get<EmotionDefinitionTable>()->GetAll();
  ASSERT_EQ(kernel_.Get<EmotionDefinitionTable>()->GetEmotionVarietyAmount(), 2);
  EXPECT_EQ(all[0].emotionName, "Happy");
  EXPECT_EQ(all[0].emotionInformation, " purrs ");
  EXPECT_EQ(all[1].Id, 1);
  EXPECT_EQ(all[1].emotionInformation, "");
}

// The three fallbacks of the editor data: a blank setting, the first entry, nothing with an error.
TEST(PetEditorSettingsTest, LookupsOfMissingEntriesFallBackEachInItsOwnWay) {
  const PetExternalSettingTable art = ShippedPetExternalSettings();
  EXPECT_EQ(art.GetSettingAmount(), 8);
  EXPECT_EQ(art.GetPetSetting(7).Name, "PetName_Aurora");
  // Id 42 is not among the eight shipped settings, so the caller gets a default setting whose icon
  // is invalid, and has to test the icon rather than expect an exception.
  const PetExternalSetting blank = art.GetPetSetting(42);
  EXPECT_EQ(blank.petId, 0);
  EXPECT_EQ(blank.Name, "");
  EXPECT_FALSE(blank.petFaceIcon.IsValid());

  // Star2 comes first and is therefore the answer for a rarity that is not listed. Star5 and Star1
  // both lead to it, so the fallback is the first entry and not the nearest rarity.
  const PetRaritySettingTable rarities({{PetRarity::Star2, Engine::Sprite("Two"), {}, {}},
                                        {PetRarity::Star4, Engine::Sprite("Four"), {}, {}}});
  EXPECT_EQ(rarities.GetRaritySprite(PetRarity::Star4).Name(), "Four");
  EXPECT_EQ(rarities.GetRaritySprite(PetRarity::Star5).Name(), "Two");
  EXPECT_EQ(rarities.GetRaritySetting(PetRarity::Star1).Rarity, PetRarity::Star2);
  EXPECT_EQ(ShippedPetRaritySettings().GetRaritySprite(PetRarity::Star5).Name(), "RarityStar5");

  // The capture is in place before the lookups, so that the hit can be shown to log nothing and
  // the miss exactly one error.
  TestSupport::CapturedLog log;
  const PetRarityTemplateDefinitionTable templates({{PetRarity::Star3, Engine::ObjectTemplate()}});
  EXPECT_TRUE(templates.GetPetTemplateDefinition(PetRarity::Star3).has_value());
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "PetRarityTemplateDefinitionTable"), 0);
  EXPECT_FALSE(templates.GetPetTemplateDefinition(PetRarity::Star1).has_value());
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "wrong pet rarity"), 1);
}

TEST(PetEditorSettingsTest, EachFaceTypeSelectsItsTextureAndOthersAreRefused) {
  const PetEmotionSettingTable faces = ShippedPetExternalSettings().GetPetSetting(1).emotionTable;
  EXPECT_EQ(faces.GetTexture(FeedRoomPetEmotionType::Angry).Name(), "Face_Tofu_Angry");
  EXPECT_EQ(faces.GetTexture(FeedRoomPetEmotionType::Giggle).Name(), "Face_Tofu_Giggle");
  EXPECT_EQ(faces.GetTexture(FeedRoomPetEmotionType::Normal), faces.Get().Normal);
  // The cast makes a value that no face type has. It must throw instead of falling back to the
  // normal face.
  EXPECT_THROW(faces.GetTexture(static_cast<FeedRoomPetEmotionType>(9)),
               GameFramework::ArgumentOutOfRangeException);
}

// The constructor body runs after both members are built, so the rows arrive when the finder
// already exists. It sees them because it shares the table instead of holding a copy.
struct FinderRig {
  FinderRig() {
    table->Add({1, 0, 0, 0, PetRarity::Star2, 20});
    table->Add({7, 0, 0, 0, PetRarity::Star5, 150});
  }
  // Must stay declared before the finder, whose initializer uses this pointer; members are
  // initialized in the order of their declaration.
  std::shared_ptr<PetInfoTable> table = std::make_shared<PetInfoTable>();
  PetInfoFinder finder{table, std::make_shared<PetExternalSettingTable>(ShippedPetExternalSettings()),
                       TestSupport::ShippedEnglishTexts()};
};

TEST(PetInfoFinderTest, CombinesTheTableTheArtAndTheTexts) {
  FinderRig rig;
  EXPECT_EQ(rig.finder.FindName(7), "Aurora");
  EXPECT_EQ(rig.finder.FindFaceIcon(7).Name(), "PetFace_Aurora");
  EXPECT_EQ(rig.finder.FindTexture(1).Name(), "PetTexture_Tofu");
  EXPECT_EQ(rig.finder.GetPetRarity(7), PetRarity::Star5);
  // The two counts have different sources: the amount is the two rows of the table, the settings
  // are the eight shipped art entries.
  EXPECT_EQ(rig.finder.GetTotalPetAmount(), 2);
  EXPECT_EQ(rig.finder.FindAllPetSettings().size(), 8u);
  const PetAwardInformation award = rig.finder.GetPetAwardInformation(1);
  EXPECT_EQ(award.PetName, "Tofu");
  EXPECT_EQ(award.PetSittingSprite.Name(), "PetSitting_Tofu");
  EXPECT_EQ(award.ExchangeSilverVileAmount, 20);
  EXPECT_EQ(award.PetRarity, PetRarity::Star2);
}

TEST(PetInfoFinderTest, ACatWithoutArtHasNoIconAndNoError) {
  FinderRig rig;
  TestSupport::CapturedLog log;
  // Cat 99 is in neither source. The blank art setting supplies the invalid icon, and the lookup
  // must stay quiet in the log.
  EXPECT_FALSE(rig.finder.FindFaceIcon(99).IsValid());
  EXPECT_FALSE(rig.finder.FindSittingIcon(99).IsValid());
  EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST(PetInfoSorterTest, SlotsFirstThenHighestRarityAndIdWithoutRepeats) {
  auto table = std::make_shared<PetInfoTable>();
  const PetRarity rarities[] = {PetRarity::Star1, PetRarity::Star2, PetRarity::Star4,
                                PetRarity::Star2, PetRarity::Star1, PetRarity::Star3};
  // The array index is the cat id: 2 is Star4, 5 is Star3, 1 and 3 are Star2, 0 and 4 are Star1.
  for (int id = 0; id < 6; ++id) table->Add({id, 0, 0, 0, rarities[id], 0});
  auto holder = std::make_shared<GetPlayerPetListProtocolHolder>();
  PetInfoSorter sorter(holder, table);

  GameNetwork::GetPlayerPetListResultPackage reply;
  // The fifth value is the slot, with -1 for a cat in none. Cats 1 and 3 are both Star2, so the
  // higher id goes first and the result is 2, 3, 1.
  reply.PetStates = {{3, 1, 0, 0, -1, {}}, {1, 1, 0, 0, -1, {}}, {2, 1, 0, 0, -1, {}}};
  holder->SetPetList(reply);
  EXPECT_EQ(sorter.GetPetSortIdByRarity(), (std::vector<int>{2, 3, 1}));

  // Cat 2 sits in slot 0 and cat 5 in slot 1, so they lead in slot order; the others follow by
  // rarity, then id. The sorter is not rebuilt, so it has to read the new reply from the holder.
  // Cat 0 is in the table but not in the reply, and stays out.
  reply.PetStates = {{5, 1, 0, 0, 1, {}},
                     {1, 1, 0, 0, -1, {}},
                     {2, 1, 0, 0, 0, {}},
                     {4, 1, 0, 0, -1, {}},
                     {3, 1, 0, 0, -1, {}}};
  holder->SetPetList(reply);
  EXPECT_EQ(sorter.GetPetSortIdBySlot(), (std::vector<int>{2, 5, 3, 1, 4}));
  EXPECT_EQ(sorter.GetPetSortIdBySlot(), (std::vector<int>{2, 5, 3, 1, 4}));    // the work lists start empty
  EXPECT_EQ(sorter.GetPetSortIdByRarity(), (std::vector<int>{2, 5, 3, 1, 4}));  // 2 is Star4, 5 Star3
}

}  // namespace
