/*
 * Exercises the dialog's view on its own, with three anchors and so three buttons, in a real
 * object tree. The rig instantiates the view, sets it up and then creates the buttons; the tests
 * call the view's setters and read the result back from the child objects by name. Clicks go
 * through the event system, so handler registration is tested along the path of a real press.
 */
#include "ui/allocation/allocation_tip_view.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"

namespace {

using Engine::UI::ClickResult;

// The view is a plain pointer to a component in the runtime's object tree, usable only while the
// rig lives.
struct AllocationViewRig {
  AllocationViewRig() {
    view = GameUI::AllocationTipViewTemplate(3).InstantiateAs<GameUI::AllocationTipView>(
        runtime.CreateObject("UpperCanvas"));
    view->SetUp();
    view->InstanceButton();
  }
  // Buttons are found by name, from AllocationUIButtonView0 to AllocationUIButtonView2. The result
  // is dereferenced unchecked, so i must be 0 to 2.
  Engine::GameObject& Button(int i) {
    return *view->GetGameObject().FindChild("buttonParent_/AllocationUIButtonView" + std::to_string(i));
  }
  // Reads the marker's own active flag, so it also works while the dialog around it is hidden.
  bool Marker(int i, const char* name) { return Button(i).FindChild(name)->ActiveSelf(); }
  ClickResult Click(Engine::GameObject& object) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(object);
  }

  Engine::Runtime runtime;
  GameUI::AllocationTipView* view = nullptr;
};

TEST(AllocationTipView, OneButtonPerAnchorWithItsNameFaceAndOneMarkerPerStatus) {
  AllocationViewRig rig;
  EXPECT_FALSE(rig.view->IsActive());
  ASSERT_EQ(rig.view->GetAllocationAmount(), 3);
  rig.view->SetPetName(1, "Mimi");
  EXPECT_EQ(rig.Button(1).FindChild("petNameText")->GetComponent<Engine::UI::Text>()->GetText(), "Mimi");
  rig.view->SetPetSprite(1, Engine::Sprite("face1"));
  EXPECT_EQ(rig.Button(1).FindChild("petImage")->GetComponent<Engine::UI::Image>()->GetSprite().Name(),
            "face1");
  // One button is taken through the statuses in turn, since each change must also switch off the
  // marker of the status before it.
  rig.view->SelectedPetStatus(0);
  EXPECT_TRUE(rig.Marker(0, "selectedPet_"));
  rig.view->OwnedPetStatus(0);
  EXPECT_TRUE(rig.Marker(0, "ownedPet_"));
  EXPECT_FALSE(rig.Marker(0, "selectedPet_"));
  rig.view->PetOwnedItemStatus(0);
  EXPECT_TRUE(rig.Marker(0, "petOwnedItem_"));
  rig.view->OwnedYetPetStatus(0);
  // A cat not owned yet shows no marker at all, not even ownedYetPet_.
  for (const char* marker : {"ownedPet_", "ownedYetPet_", "petOwnedItem_", "selectedPet_"})
    EXPECT_FALSE(rig.Marker(0, marker)) << marker;
  // Three buttons make 0 to 2 the valid indexes, so 3 is the first one outside.
  EXPECT_THROW(rig.view->OwnedPetStatus(3), GameFramework::ArgumentOutOfRangeException);
}

TEST(AllocationTipView, ClicksRunTheLastRegisteredHandlerAndButtonsMoveOntoAnchors) {
  AllocationViewRig rig;
  rig.view->Show();
  std::string clicked;
  rig.view->RegisterOnClickAllocationButton(2, [&] { clicked += "first "; });
  // Replaces the handler above; were both kept, the text would start with "first cat2".
  rig.view->RegisterOnClickAllocationButton(2, [&] { clicked += "cat2 "; });
  rig.view->RegisterOnClickConfirmButton([&] { clicked += "confirm "; });
  rig.view->RegisterOnClickCancelButton([&] { clicked += "cancel"; });
  rig.Click(rig.Button(2));
  rig.Click(*rig.view->GetGameObject().FindChild("confirmButton_"));
  rig.Click(*rig.view->GetGameObject().FindChild("cancelButton_"));
  EXPECT_EQ(clicked, "cat2 confirm cancel");
  // The first argument is the button, the second the anchor it moves onto. The expected position
  // is read from the anchor itself, so the test does not depend on the layout's numbers.
  rig.view->ReplaceButtonPosition(0, 2);
  const auto anchor = rig.view->GetGameObject()
                          .FindChild("allocationUiAnchor2")
                          ->GetComponent<Engine::RectTransform>()
                          ->AnchoredPosition();
  EXPECT_EQ(rig.view->GetButton(0).AnchorPosition().x, anchor.x);
  EXPECT_EQ(rig.view->GetButton(0).AnchorPosition().y, anchor.y);
}

TEST(AllocationTipView, AMissingPartFailsItsSetUp) {
  Engine::Runtime runtime;
  auto* view = runtime.CreateObject("AllocationTipView").AddComponent<GameUI::AllocationTipView>();
  // The object has a transform but none of the named children, so it is the search for the parts
  // that fails.
  view->SetRectTransform(view->GetGameObject().AddComponent<Engine::RectTransform>());
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);
}

}  // namespace
