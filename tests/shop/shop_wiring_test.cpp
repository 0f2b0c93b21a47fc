// The running main scene makes the item and gacha classes that only the developer build's commands and the
// features still to come ask for, so a missing binding shows here rather than in that build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/container/kernel.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/records/item_records.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_probability_tables_presenter.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
#include "shop/items/item_model.h"
#include "shop/items/purchase_item_handler.h"
#include "shop/views/composite_store_content_view.h"
#include "shop/views/gasha_pon_probability_tables_view.h"
#include "support/main_scene_runner.h"

namespace {

TEST(ShopWiring, TheMainSceneMakesTheGachaDrawAndTheItemModelFromTheShippedTables) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("catgame-shop-wiring-" + std::to_string(::getpid()));
  std::ostringstream status;
  std::unique_ptr<CatGame::Runner> runner;
  ASSERT_TRUE(TestSupport::StartInMainScene(runner, folder, status)) << status.str();
  for (int i = 0; i < 120; ++i) runner->GetRuntime().Step();
  TestSupport::AnswerDownload(runner->GetRuntime());
  auto kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  EXPECT_NE(kernel->Get<GameLogic::IAPSystem::GaShaPonDataProcessor>(), nullptr);
  EXPECT_NE(kernel->Get<GameLogic::IAPSystem::PurchaseDrawApparelProtocolSender>(), nullptr);
  EXPECT_NE(kernel->Get<GameLogic::IAPSystem::PurchaseItemHandler>(), nullptr);
  EXPECT_NE(kernel->Get<GameLogic::IAPSystem::GaShaPonProbabilityTablesPresenter>(), nullptr);
  // The chances window the room placed is the one its presenter drives.
  EXPECT_EQ(kernel->Get<GameLogic::IAPSystem::IGaShaPonProbabilityTablesView>().get(),
            static_cast<GameLogic::IAPSystem::IGaShaPonProbabilityTablesView*>(
                kernel->Get<GameLogic::IAPSystem::GaShaPonProbabilityTablesView>().get()));
  // The loading's first refresh filled the model from the item tables and the server's answers.
  auto items = kernel->Get<GameLogic::IAPSystem::ItemsDataHolder>();
  ASSERT_NE(items->GetItem(GameNetwork::ItemEnum::Cheese), nullptr);
  EXPECT_EQ(items->GetAllItems().size(), 4u);
  EXPECT_FALSE(items->GetItem(GameNetwork::ItemEnum::Cheese)->name.empty());
  // The page list takes its rows from the shop's three pools.
  auto list = kernel->Get<GameLogic::IAPSystem::CompositeStoreContentView>();
  EXPECT_NE(list->ContentsPool, nullptr);
  EXPECT_NE(list->ExtensionContentsPool, nullptr);
  EXPECT_NE(list->DrawStoreContentsPool, nullptr);
  list.reset();
  kernel.reset();
  TestSupport::StopMainScene(runner, folder);
}

}  // namespace
