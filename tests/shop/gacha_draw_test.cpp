// The gacha machines' settings and the client draw: the weighted pick at its edges, the four lookups and
// their logged fallbacks, the shipped table's ties to the catalogue and the awards, one draw and ten.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_type_converter.h"
#include "engine/core/random.h"
#include "framework/exceptions.h"
#include "network/commands/apparel_commands.h"
#include "network/commands/currency_commands.h"
#include "network/queued/game_currency_number_writer.h"
#include "network/queued/queued_steps.h"
#include "petroom/definitions/pet_info_tables.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/gacha/goods_id_drawer.h"
#include "support/apparel_fakes.h"
#include "support/captured_log.h"
#include "support/gacha_rig.h"
#include "support/http_wait.h"
#include "support/local_server_rig.h"
#include "support/pattern_matches.h"
#include "support/recording_currency.h"
#include "support/test_folders.h"
#include "ui/currency/add_currency_handler.h"

namespace {

using namespace GameLogic::IAPSystem;
using Logging::LogLevelEnum;

TEST(WeightedPick, TheFirstRunningSumReachingRIsDrawnAndTiesGoToTheLowerIndex) {
  struct Case {
    std::vector<float> weights;
    float r;
    int drawn;
  };
  const Case cases[] = {
      {{0, 5, 5}, 0, 0},       // a zero weight at the head is drawn at r = 0
      {{2, 0, 3}, 2, 0},       // a zero weight behind a sum is never drawn
      {{2, 0, 3}, 2.001f, 2},  //
      {{0, 0, 0}, 0, 0},       // all zero
      {{1, 2, 0, 0}, 3, 1},    // r = total: zero weights at the tail are never drawn
      {{1, 2}, 3.5f, 1},       // nothing reaches r: the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(WeightedPickIndex(c.weights, c.r), c.drawn);
  }
  EXPECT_THROW(WeightedPickIndex({}, 0), GameFramework::ArgumentException);
}

DrawGoodsSetting Setting(int id, int once, int ten, GaShaPonType type) {
  DrawGoodsSetting setting;
  setting.DrawGoodsId = id;
  setting.DrawOnceCostId = once;
  setting.DrawTenTimesCostId = ten;
  setting.GaShaPonType = type;
  return setting;
}

TEST(DrawGoodsSettingTable, LookupsFindTheFirstMatchAndLogTheirFallbacks) {
  TestSupport::CapturedLog log;
  const DrawGoodsSettingTable table({Setting(1, 10, 20, GaShaPonType::DiamondDrawPet),
                                     Setting(2, 20, 30, GaShaPonType::YarnDrawApparel),
                                     Setting(2, 40, 50, GaShaPonType::DiamondDrawApparel)});
  ASSERT_NE(table.GetDrawGoodsSetting(2), nullptr);
  EXPECT_EQ(table.GetDrawGoodsSetting(2)->DrawOnceCostId, 20);
  EXPECT_EQ(table.GetDrawGoodsSetting(3), nullptr);
  EXPECT_EQ(table.GetDrawGoodsSettingByServerGoodsId(20)->DrawGoodsId, 1) << "a cost id of two settings";
  EXPECT_EQ(table.GetDrawGoodsSettingByServerGoodsId(99), nullptr);
  EXPECT_EQ(table.GetShaPonType(30), GaShaPonType::YarnDrawApparel);
  EXPECT_EQ(table.GetDrawTimesType(20), DrawTimesType::TenTimes) << "the earlier setting's ten cost id";
  EXPECT_EQ(table.GetDrawTimesType(40), DrawTimesType::Once);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot find"), 0);
  EXPECT_EQ(table.GetShaPonType(99), GaShaPonType::YarnDrawPet);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot find GaShaPonType. GoodsID 99"), 1);
  EXPECT_EQ(table.GetDrawTimesType(99), DrawTimesType::Once);
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "Cannot find DrawTimesType. GoodsID 99"), 1);
}

TEST(DrawGoodsSettingTable, ABrokenRowIsLoggedAndLeftOut) {
  TestSupport::CapturedLog log;
  TestSupport::TestFolders folders;
  const std::string path = folders.Asset("/Shop/DrawGoodsSetting.csv");
  TestSupport::TestFolders::Write(path, "header\n7,Note,1,2,0,1,P,U,L\n8,Short,1\n9,Kind,1,2,0,4,P,U,L\n");
  const DrawGoodsSettingTable table = ReadDrawGoodsSettingTable(path);
  ASSERT_EQ(table.GetAll().size(), 1u);
  EXPECT_EQ(table.GetAll()[0].GaShaPonType, GaShaPonType::DiamondDrawPet);
  EXPECT_EQ(table.GetAll()[0].UpperIcon.Name(), "U");
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "is left out"), 2);
  EXPECT_TRUE(ReadDrawGoodsSettingTable(folders.Asset("/Shop/None.csv")).GetAll().empty());
  EXPECT_EQ(log.Count(LogLevelEnum::Error, "cannot be read"), 1);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DrawGoodsSettingTable, TheShippedMachinesChargeCatalogueGoodsAndEveryDrawAwardHasItsSetting) {
  const std::string root = CATGAME_SOURCE_DIR;
  const DrawGoodsSettingTable table = ReadDrawGoodsSettingTable(root + "/assets" + kDrawGoodsSettingFile);
  std::set<int> catalogue;
  const auto stores = nlohmann::json::parse(ReadText(root + "/server/data/StoreInfo.json"));
  for (const auto& store : stores["Stores"])
    for (const auto& item : store["Items"]) catalogue.insert(item["GoodsID"].get<int>());
  for (int machine : {11000, 11100, 13000, 11101, 11001}) {
    SCOPED_TRACE(machine);
    const DrawGoodsSetting* setting = table.GetDrawGoodsSetting(machine);
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(catalogue.count(setting->DrawOnceCostId));
    EXPECT_TRUE(catalogue.count(setting->DrawTenTimesCostId));
  }
  // Apparel machines draw with form 0 or 1, cat machines with form 0.
  for (const DrawGoodsSetting& setting : table.GetAll()) {
    const int form = setting.UsingProbabilityIndex;
    EXPECT_TRUE(IsPetMachine(setting.GaShaPonType) ? form == 0 : form == 0 || form == 1)
        << setting.DrawGoodsId;
  }
  // "Draw_<g>" awards: a setting g that charges g, of the kind of the room's machine charging g.
  int awards = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(root + "/assets/Achievement")) {
    if (!file.is_regular_file()) continue;
    for (const auto& award : TestSupport::PatternMatches(ReadText(file.path().string()), "Draw_(\\d+)")) {
      ++awards;
      const int goods = std::stoi(award[1]);
      SCOPED_TRACE(goods);
      const DrawGoodsSetting* setting = table.GetDrawGoodsSetting(goods);
      ASSERT_NE(setting, nullptr);
      EXPECT_TRUE(setting->DrawOnceCostId == goods || setting->DrawTenTimesCostId == goods);
      EXPECT_EQ(setting->GaShaPonType, table.GetShaPonType(goods));
    }
  }
  EXPECT_GT(awards, 0);
  // The season pass's draw awards likewise.
  const std::string passAward = R"("(Normal|Paid)AwardType":"G","(Normal|Paid)AwardItemID":(\d+))";
  int passAwards = 0;
  for (const char* file : {"/server/data/SeasonPassDefine.json", "/assets/ServerData/SeasonPassDefine.txt"}) {
    for (const auto& award : TestSupport::PatternMatches(ReadText(root + file), passAward)) {
      ++passAwards;
      const int goods = std::stoi(award[3]);
      SCOPED_TRACE(goods);
      const DrawGoodsSetting* setting = table.GetDrawGoodsSetting(goods);
      ASSERT_NE(setting, nullptr);
      EXPECT_EQ(setting->GaShaPonType, table.GetShaPonType(goods));
    }
  }
  EXPECT_GT(passAwards, 0);
  EXPECT_NE(table.GetDrawGoodsSettingByServerGoodsId(13000), nullptr) << "the tutorial's unbox pictures";
}

struct DrawerRig {
  DrawerRig() {
    for (int apparel : {10101, 10102, 10103}) {
      GameLogic::ApparelSystem::ApparelDefinition definition;
      definition.apparelId = apparel;
      apparels->AddApparelDefinition(definition);
    }
    // Form 0: once on the second, promise on the first, ten on the third; form 1 lacks a weight.
    apparels->AddDrawGoodsProbability(0, 0, 0, 1);
    apparels->AddDrawGoodsProbability(0, 1, 0, 0);
    apparels->AddDrawGoodsProbability(0, 0, 1, 0);
    apparels->AddDrawGoodsProbability(1, 1, 1, 1);
    apparels->AddDrawGoodsProbability(1, 1, 1, 1);
    pets->Add(0, {1, 0, 2});
    pets->Add(0, {2, 3, 0});
  }
  std::vector<int> Ids(int form, int amount, GaShaPonType type) {
    std::vector<int> ids;
    for (const DrawGaShaPonData& data : drawer.DrawGoodsIds(form, amount, type)) {
      ids.push_back(data.GaShaID);
      EXPECT_EQ(data.GaShaPonType, ids.size() == 1 && amount == 1 && IsPetMachine(type)
                                       ? GaShaPonAwardType::Pet
                                       : GaShaPonAwardType::Apparel);
    }
    return ids;
  }
  std::shared_ptr<GameLogic::ApparelSystem::ApparelDefinitionTable> apparels =
      std::make_shared<GameLogic::ApparelSystem::ApparelDefinitionTable>();
  std::shared_ptr<GameLogic::PetRoomSystem::DrawPetProbabilityTable> pets =
      std::make_shared<GameLogic::PetRoomSystem::DrawPetProbabilityTable>();
  GoodsIDDrawer drawer{apparels, pets, std::make_shared<Engine::Random>(7)};
};

TEST(GoodsIDDrawer, OneDrawFollowsTheKindAndTenDrawsAreApparelWithAPromisedFirstSlot) {
  DrawerRig rig;
  EXPECT_EQ(rig.Ids(0, 1, GaShaPonType::DiamondDrawApparel), std::vector<int>{10102});
  EXPECT_EQ(rig.Ids(0, 1, GaShaPonType::DiamondDrawPet), std::vector<int>{2});
  EXPECT_EQ(rig.Ids(0, 1, GaShaPonType::YarnDrawPet), std::vector<int>{1});
  const std::vector<int> ten = {10101, 10103, 10103, 10103, 10103, 10103, 10103, 10103, 10103, 10103};
  EXPECT_EQ(rig.Ids(0, 10, GaShaPonType::YarnDrawApparel), ten);
  EXPECT_EQ(rig.Ids(0, 10, GaShaPonType::DiamondDrawPet), ten) << "no ten-draw of cats";
  EXPECT_TRUE(rig.Ids(0, 5, GaShaPonType::DiamondDrawApparel).empty());
  EXPECT_THROW(rig.drawer.DrawGoodsIds(0, 1, static_cast<GaShaPonType>(4)),
               GameFramework::ArgumentOutOfRangeException);
}

TEST(GoodsIDDrawer, WeightsNotOnePerDefinitionRefuseEveryApparelDrawOfTheForm) {
  DrawerRig rig;
  for (int amount : {1, 10}) {
    try {
      rig.drawer.DrawGoodsIds(1, amount, GaShaPonType::DiamondDrawApparel);
      ADD_FAILURE() << "drew with " << amount;
    } catch (const GameFramework::Exception& e) {
      EXPECT_STREQ(
          e.what(),
          "ApparelDefinition.csv probability setting is wrong. Please check this file to be correct.");
    }
  }
  EXPECT_THROW(rig.drawer.DrawGoodsIds(3, 1, GaShaPonType::DiamondDrawApparel),
               GameFramework::ArgumentException);
}

std::vector<int> Owned(const GaShaPonDataProcessor& processor) {
  std::vector<int> owned;
  for (const auto& result : processor.GetPerformanceDrawGaShaPonData())
    owned.push_back(result.IsAlreadyOwned);
  return owned;
}

TEST(GaShaPonDataProcessor, ARepeatInsideOneTenDrawIsOwnedFromItsSecondCopyOn) {
  TestSupport::GaShaPonRig rig;
  rig.AddApparel(10101, 0, 1, 1);  // every slot draws it
  rig.AddApparel(10102, 0, 0, 0);
  rig.processor->ProcessDrawGaShaPonData(Setting(11000, 3001, 3002, GaShaPonType::DiamondDrawApparel), 7, 10,
                                         GaShaPonType::DiamondDrawApparel);
  const auto& data = rig.processor->GetDrawApparelProtocolData();
  EXPECT_EQ(data.PetId, 7);
  EXPECT_EQ(data.AddNewApparelId, std::vector<int>{10101});
  EXPECT_EQ(data.AddCurrencyAmountData.Coin, 45);
  EXPECT_EQ(Owned(*rig.processor), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(rig.recorder->Calls(),
            (std::vector<std::string>{"NewApparelHintStatusHandler.AddNewApparelInData(7,0,10101)",
                                      "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint"}));
  EXPECT_TRUE(rig.localBag->IsApparelContain(7, GameLogic::ApparelSystem::ApparelType::Head, 10101));
}

TEST(GaShaPonDataProcessor, RepeatsAreWorthTheirExchangeCurrencyAndMoneyIsWorthNothing) {
  struct Case {
    GameUI::CurrencyType currency;
    int coin, diamond, yarn, silverVine;
  };
  for (const Case& c :
       {Case{GameUI::CurrencyType::Coin, 5, 0, 0, 0}, Case{GameUI::CurrencyType::Diamond, 0, 5, 0, 0},
        Case{GameUI::CurrencyType::Yarn, 0, 0, 5, 0}, Case{GameUI::CurrencyType::SilverVine, 0, 0, 0, 5},
        Case{GameUI::CurrencyType::USD, 0, 0, 0, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.currency));
    TestSupport::GaShaPonRig rig;
    rig.AddApparel(10101, 1, 1, 1, c.currency, 5);
    rig.CatOwns(7, {10101});
    rig.processor->ProcessDrawGaShaPonData(Setting(13000, 3004, 3005, GaShaPonType::YarnDrawApparel), 7, 1,
                                           GaShaPonType::YarnDrawApparel);
    const auto& sums = rig.processor->GetDrawApparelProtocolData().AddCurrencyAmountData;
    EXPECT_TRUE(rig.processor->GetDrawApparelProtocolData().AddNewApparelId.empty());
    EXPECT_EQ((std::vector<int>{sums.Coin, sums.Diamond, sums.Yarn, sums.SilverVine}),
              (std::vector<int>{c.coin, c.diamond, c.yarn, c.silverVine}));
    EXPECT_EQ(Owned(*rig.processor), std::vector<int>{1});
  }
}

TEST(GaShaPonDataProcessor, ACatIsNewOrWorthItsSilverVine) {
  TestSupport::GaShaPonRig rig;
  rig.AddPet(4, 1, 0, 30);
  rig.AddPet(5, 0, 1, 0);
  rig.PlayerOwns({4, 5});
  const auto cat = Setting(11100, 3003, 3003, GaShaPonType::DiamondDrawPet);
  rig.processor->ProcessDrawGaShaPonData(cat, 0, 1, GaShaPonType::DiamondDrawPet);
  EXPECT_EQ(rig.processor->GetDrawPetProtocolData().AddCurrencyAmountData.SilverVine, 30);
  ASSERT_EQ(rig.processor->GetPerformanceDrawGaShaPonData().size(), 1u);
  EXPECT_EQ(rig.processor->GetPerformanceDrawGaShaPonData()[0].PetId, 4);
  // A cat worth nothing: no grant at all.
  rig.processor->ProcessDrawGaShaPonData(cat, 0, 1, GaShaPonType::YarnDrawPet);
  EXPECT_FALSE(rig.processor->GetDrawPetProtocolData().AddCurrencyAmountData.IsOwnedCurrencyData());
  EXPECT_TRUE(rig.processor->GetDrawPetProtocolData().AddNewPetId.empty());
  rig.PlayerOwns({});
  rig.processor->ProcessDrawGaShaPonData(cat, 0, 1, GaShaPonType::YarnDrawPet);
  EXPECT_EQ(rig.processor->GetDrawPetProtocolData().AddNewPetId, std::vector<int>{5});
  EXPECT_EQ(Owned(*rig.processor), std::vector<int>{0});
}

TEST(GaShaPonDataProcessor, ADrawErrorLeavesTheLastDrawAsItWas) {
  TestSupport::GaShaPonRig rig;
  rig.AddApparel(10101, 1, 1, 1);
  const auto machine = Setting(11000, 3001, 3002, GaShaPonType::DiamondDrawApparel);
  rig.processor->ProcessDrawGaShaPonData(machine, 7, 1, GaShaPonType::DiamondDrawApparel);
  rig.apparels->AddApparelDefinition({});  // one definition more than weights
  EXPECT_THROW(rig.processor->ProcessDrawGaShaPonData(machine, 8, 10, GaShaPonType::DiamondDrawApparel),
               GameFramework::InvalidOperationException);
  EXPECT_EQ(rig.processor->GetDrawApparelProtocolData().PetId, 7);
  EXPECT_EQ(rig.processor->GetPerformanceDrawGaShaPonData().size(), 1u);
}

// The request paths sent, in order.
std::vector<std::string> Paths(const TestSupport::LocalServerRig& server) {
  std::vector<std::string> paths;
  for (const std::string& sent : server.Sent()) paths.push_back(sent.substr(0, sent.find(' ')));
  return paths;
}

TEST(PurchaseDrawApparelProtocolSender, NewApparelAndCoinsGoInOneRequestYarnAndSilverVineAfterIt) {
  TestSupport::LocalServerRig server;
  server.Start("gacha-device");
  auto recorder = std::make_shared<TestSupport::CallRecorder>();
  TestSupport::FakeCounter counters[4];
  auto writer = std::make_shared<GameNetwork::GameCurrencyNumberWriter>(
      server.account, counters[0].presenter, counters[1].presenter, counters[2].presenter,
      counters[3].presenter);
  auto display = [&] {
    return std::make_shared<GameNetwork::UpdateCurrencyDisplayQueueCommand>(
        std::make_shared<GameNetwork::GetAccountInfoQueueCommand>(
            server.rig.Make<GameNetwork::GetAccountInfoCommand>(), server.account),
        writer);
  };
  auto grants = std::make_shared<GameUI::AddCurrencyHandler>(
      server.account, server.rig.Make<GameNetwork::AddPlayerCreditCommand>(),
      server.rig.Make<GameNetwork::AddPlayerDiamondCommand>(),
      server.rig.Make<GameNetwork::AddPlayerYarnCommand>(),
      server.rig.Make<GameNetwork::AddPlayerSilverVineCommand>(), display());
  auto converter = std::make_shared<GameLogic::ApparelSystem::ApparelTypeConverter>();
  auto fetched = std::make_shared<GameLogic::ApparelSystem::GetSpecificPlayerPetApparelsHolder>();
  auto localBag = std::make_shared<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>(converter);
  auto bagCommand = std::make_shared<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand>(
      server.rig.Make<GameNetwork::GetSpecificPlayerPetApparelsCommand>(),
      std::make_shared<GameLogic::ApparelSystem::ApparelBagInitializer>(localBag, converter, fetched),
      server.account, fetched);
  PurchaseDrawApparelProtocolSender sender(
      display(), server.rig.Make<GameNetwork::AddPlayerPetItemsAndCurrencyCommand>(), grants, bagCommand,
      server.account, fetched, converter,
      std::make_shared<TestSupport::FakeNewApparelHintStatusHandler>(recorder),
      std::make_shared<TestSupport::FakeOpenSelectPetNewApparelHintHandler>(recorder));
  int ended = 0;
  sender.RegisterOnSendProtocolEndEvent([&] { ++ended; });
  DrawApparelProtocolData data;
  data.PetId = 0;
  data.AddNewApparelId = {10001};
  data.AddCurrencyAmountData.Coin = 100;
  data.AddCurrencyAmountData.Yarn = 3;
  data.AddCurrencyAmountData.SilverVine = 2;
  sender.SendProtocol(data);
  ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [&] { return ended == 1; }));
  EXPECT_EQ(Paths(server), (std::vector<std::string>{"GetAccountInfo", "AddPlayerPetItemsAndCurrency",
                                                     "AddPlayerYarn", "AddPlayerSilverVine", "GetAccountInfo",
                                                     "GetSpecificPlayerPetApparels"}));
  EXPECT_TRUE(recorder->Calls().empty()) << "taken: every mark stays";
  EXPECT_TRUE(localBag->IsApparelContain(0, 10001));
  const auto account =
      nlohmann::json::parse(server.Call("GetAccountInfo", R"({"PlayerID":")" + server.playerId + R"("})"));
  EXPECT_EQ(account["CurrentCredits"], 3100);
  EXPECT_EQ(account["CurrentYarns"], 23);
  EXPECT_EQ(account["CurrentSilverVines"], 12);

  // The owned hat again with new glasses, both in the local bag as the draw put them: the server refuses
  // the whole result, the bag is read back without the glasses, and only their new mark goes.
  data.AddNewApparelId = {10001, 20001};
  data.AddCurrencyAmountData = {};
  localBag->AddApparel(0, GameLogic::ApparelSystem::ApparelType::Eye, 20001);
  sender.SendProtocol(data);
  ASSERT_TRUE(TestSupport::PollUntil(*server.transport, [&] { return ended == 2; }));
  const auto paths = Paths(server);
  EXPECT_EQ(std::vector<std::string>(paths.begin() + 6, paths.end()),
            (std::vector<std::string>{"GetAccountInfo", "AddPlayerPetItemsAndCurrency",
                                      "GetSpecificPlayerPetApparels"}));
  EXPECT_EQ(recorder->Calls(),
            (std::vector<std::string>{"NewApparelHintStatusHandler.UseApparelInData(0,1,20001)",
                                      "OpenSelectPetNewApparelHintHandler.CheckPetRoomUIApparelHint"}));
  EXPECT_FALSE(localBag->IsApparelContain(0, 20001));
  EXPECT_TRUE(localBag->IsApparelContain(0, 10001));
  server.Stop();
}

}  // namespace
