// The facilities' stand-ins record what the room and the loading end ask of them; the unlock's answer is
// never sent, so nothing waits on it.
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
  Facilities::FacilitySetter(recorder).SetUp(10);
  Facilities::AreaUnLocker unlocker(recorder);
  int unlocked = 0;
  auto unlock = unlocker.RegisterOnUnlockProtocolReceivedEvent([&] { ++unlocked; });
  unlocker.SetUp();
  unlocker.AddTime(0.25f);
  unlocker.UnLock();
  Facilities::FacilityHomePageSetter home(recorder);
  home.SetUp();
  home.OnUpdate();
  Facilities::FacilityBagSetter bag(recorder);
  bag.SetUp();
  bag.OnUpdate(0.5f);
  Facilities::FacilityPanelFacade(recorder).OnUpdate(0.5f);
  Facilities::PlayerOwnedFacilityInfoInitializer(recorder).InitializePlayerOwnedFacilityInfo();
  Facilities::NewFacilityHintHandler hints(recorder);
  hints.CheckNewFacilityHintActivation();
  hints.WriteNewFacility(7);
  Facilities::BackgroundBagPresenter backgrounds(recorder);
  backgrounds.SetBag({{}, {}});
  EXPECT_EQ(backgrounds.GetBag().size(), 2u);
  EXPECT_EQ(unlocked, 0);
  EXPECT_EQ(recorder->Calls(),
            (Strings{"FacilitySetter.SetUp(10)", "AreaUnLocker.SetUp", "AreaUnLocker.AddTime(0.25)",
                     "AreaUnLocker.UnLock", "FacilityHomePageSetter.SetUp", "FacilityHomePageSetter.OnUpdate",
                     "FacilityBagSetter.SetUp", "FacilityBagSetter.OnUpdate(0.5)",
                     "FacilityPanelFacade.OnUpdate(0.5)",
                     "PlayerOwnedFacilityInfoInitializer.InitializePlayerOwnedFacilityInfo",
                     "NewFacilityHintHandler.CheckNewFacilityHintActivation",
                     "NewFacilityHintHandler.WriteNewFacility(7)", "BackgroundBagPresenter.SetBag(2)"}));
}

}  // namespace
