#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "award_rig.h"
#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "slotgame/award/magnification_board.h"
#include "slotgame/award/magnification_view.h"

namespace {

using namespace GameLogic::LittlePirrinGame;

struct SilentBoard : IGameMagnificationView {
  void SetUp() override {}
  void SetNumber(int, int) override {}
  void OnUpdate(float) override {}
};

// The interface and the class each get a presenter of their own, both over the one model and view.
TEST(MagnificationModule, TheInterfaceAndTheClassHaveTheirOwnPresenterOverOneModel) {
  AwardTest::AwardRig rig;
  auto kernel = Engine::DI::NonOwning(&rig.Kernel());
  // The module's own view binding checks its template in the runtime.
  Engine::Runtime runtime;
  kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  // Conditional, so it wins over the module's own template binding.
  kernel->Bind<IGameMagnificationView>()
      .ToConstant(std::make_shared<SilentBoard>())
      .When([](const Engine::DI::Request&) { return true; });
  MagnificationModule module;
  module.SetKernel(kernel);
  module.Load();
  auto board = kernel->Get<GameMagnificationPresenter>();
  auto shared = kernel->Get<IMagnificationPresenter>();
  EXPECT_EQ(board, kernel->Get<GameMagnificationPresenter>());
  EXPECT_EQ(shared, kernel->Get<IMagnificationPresenter>());
  EXPECT_NE(static_cast<IMagnificationPresenter*>(board.get()), shared.get());
  const std::vector<int> mags = {2, 5, 10, 10, 10, 20, 20, 20, 50, 100};
  shared->SetLeftToRightMags(mags);
  EXPECT_EQ(board->GetLeftToRightMagnifications(), mags);
}

}  // namespace
