// The facilities' stand-ins record what the room and the loading end ask of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "facilities/background_bag.h"
#include "facilities/facility_initializers.h"
#include "facilities/facility_room_setters.h"
#include "framework/call_recorder.h"

namespace {

using Strings = std::vector<std::string>;
namespace Facilities = GameLogic::FacilitySystem;

TEST(FacilityStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Facilities::BuildBgFactory(recorder).SetUp();
  Facilities::BackgroundPanelHandler(recorder).OnUpdate(0.5f);
  Facilities::BackgroundBagPresenter backgrounds(recorder);
  // Two empty entries are enough, because the record holds just the size of the bag. GetBag leaves
  // no entry of its own.
  backgrounds.SetBag({{}, {}});
  EXPECT_EQ(backgrounds.GetBag().size(), 2u);
  EXPECT_EQ(recorder->Calls(), (Strings{"BuildBgFactory.SetUp", "BackgroundPanelHandler.OnUpdate(0.5)",
                                        "BackgroundBagPresenter.SetBag(2)"}));
}

}  // namespace
