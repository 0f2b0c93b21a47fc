/*
 * Drives the hint handler against a real function view and checks that the dot on the facility
 * button is on exactly while the record holds a new facility. The handler and the test share one
 * holder, so ids written through the handler can be read and removed outside it.
 */
#include "facilities/facility/facility_hints.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "facilities/localdata/facility_hint_records.h"
#include "petroom/function/function_button_model.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/function/function_ui_view.h"

namespace {

using namespace GameLogic::FacilitySystem;

TEST(NewFacilityHintHandler, TheDotFollowsTheNewFacilities) {
  Engine::Runtime runtime;
  auto* view = GameLogic::PetRoomSystem::FunctionUIViewTemplate()
                   .InstantiateAs<GameLogic::PetRoomSystem::FunctionUIView>(runtime.CreateObject("Canvas"));
  view->SetUp();
  Engine::GameObject* dot =
      view->GetGameObject().FindChild("facilityButton_")->FindChild("newFacilityHintObject_");
  auto holder =
      std::make_shared<NewFacilityHintLocalTxtHolder>(std::make_shared<NewFacilityHintLocalTempReader>());
  NewFacilityHintHandler handler(
      holder,
      std::make_shared<GameLogic::PetRoomSystem::FunctionButtonPresenter>(
          std::make_shared<GameLogic::PetRoomSystem::FunctionButtonModel>(), Engine::DI::NonOwning(view)));
  handler.CheckNewFacilityHintActivation();
  EXPECT_FALSE(dot->ActiveSelf());
  handler.WriteNewFacility(3);
  EXPECT_TRUE(dot->ActiveSelf());
  // Turned off by hand so the next expectation passes only if the repeated write itself turns the
  // dot on; the list still holds 3 once.
  dot->SetActive(false);
  handler.WriteNewFacility(3);  // new already: the dot still comes on
  EXPECT_TRUE(dot->ActiveSelf());
  EXPECT_EQ(holder->GetNewFacilityIds(), std::vector<int>{3});
  // This bypasses the handler, so the check must run again before the dot goes off.
  holder->RemoveNewFacility(3);
  handler.CheckNewFacilityHintActivation();
  EXPECT_FALSE(dot->ActiveSelf());
}

}  // namespace
