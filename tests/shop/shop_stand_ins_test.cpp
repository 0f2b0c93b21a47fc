// The shop's stand-ins record what the rest of the game asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "shop/additional_drawer_setter.h"

namespace {

using Strings = std::vector<std::string>;
namespace Shop = GameLogic::IAPSystem;

TEST(ShopStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Shop::AdditionalDrawerSetter drawer(recorder);
  drawer.SetMagnification(1.5f);
  drawer.Revert();
  EXPECT_EQ(recorder->Calls(),
            (Strings{"AdditionalDrawerSetter.SetMagnification(1.5)", "AdditionalDrawerSetter.Revert"}));
}

}  // namespace
