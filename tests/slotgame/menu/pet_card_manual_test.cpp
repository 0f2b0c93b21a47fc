/*
 * Follows the pet card manual's window from SetUp, which hides it, through opening, cancel clicks
 * and closing. The presenter drives the view, and real click events on the button show when a
 * registered action runs.
 */
#include "slotgame/menu/pet_card_manual.h"

#include <gtest/gtest.h>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"

namespace {

using GameLogic::LittlePirrinGame::PetCardManualPresenter;
using GameLogic::LittlePirrinGame::PetCardManualView;

TEST(PetCardManualPresenter, OpensTheWindowAndItsCancelRunsTheRegisteredAction) {
  Engine::Runtime runtime;
  auto* view = GameLogic::LittlePirrinGame::PetCardManualViewTemplate().InstantiateAs<PetCardManualView>(
      runtime.CreateObject("Canvas"));
  view->SetUp();
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  // The presenter gets a pointer that doesn't own the view, so the view has to outlive it.
  PetCardManualPresenter presenter(
      Engine::DI::NonOwning<GameLogic::LittlePirrinGame::IPetCardManualView>(view));
  presenter.SetUp();
  int cancels = 0;
  auto& events = runtime.Extension<Engine::UI::EventSystem>();
  presenter.Open();
  EXPECT_TRUE(view->GetGameObject().ActiveSelf());
  events.Click(*runtime.FindAny("PetCardManualView/cancelButtonView_"));  // nothing registered: no-op
  auto cancel = presenter.RegisterOnClickCancelButtonEvent([&] { ++cancels; });
  events.Click(*runtime.FindAny("PetCardManualView/cancelButtonView_"));
  // The count is 1, not 2: the click made before registration was not kept for later.
  EXPECT_EQ(cancels, 1);
  // The action decides; the window stays until closed.
  EXPECT_TRUE(view->GetGameObject().ActiveSelf());
  presenter.Close();
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

}  // namespace
