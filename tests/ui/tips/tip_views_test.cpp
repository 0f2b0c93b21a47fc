/*
 * Runs the tip views on an engine runtime with real child objects, texts and buttons. The fixture
 * builds the buttons, sends clicks through the event system and collects the sounds that were
 * played. Views are given their parts first and are set up afterwards, which leaves them hidden.
 * The message box is also driven through its presenter, so a click there runs from the button to
 * the presenter and back to the view.
 */
#include "ui/tips/tip_views.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "support/heard_sounds.h"
#include "ui/tips/tip_presenters.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameFramework::Audio;
using Names = std::vector<std::string>;

// Member order matters: sounds is built from runtime and sound is taken from sounds. Destruction
// runs the other way, so the runtime goes last.
struct TipViewTest : ::testing::Test {
  // The three components share one child object, which is why Click can take the returned view and
  // pass its game object to the event system.
  GameUI::UIButtonView* Button(const std::string& name, Engine::GameObject& parent) {
    Engine::GameObject& o = parent.CreateChild(name);
    o.AddComponent<Engine::UI::Button>();
    o.AddComponent<Engine::UI::Image>();
    return o.AddComponent<GameUI::UIButtonView>();
  }
  void Click(Engine::Component* c) { runtime.Extension<Engine::UI::EventSystem>().Click(c->GetGameObject()); }
  Names Heard() { return sounds.Heard(); }
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<GameSoundPlayer> sound = sounds.sound;
};

TEST_F(TipViewTest, MessageBoxStartsHiddenAndItsButtonConfirmsWithASound) {
  Engine::GameObject& object = runtime.CreateObject("SimpleTip");
  auto* view = object.AddComponent<GameUI::SimpleTipView>();
  auto* button = Button("Confirm", object);
  auto* title = object.CreateChild("Title").AddComponent<Engine::UI::Text>();
  view->SetParts(button, title);
  view->SetGameSoundPlayer(sound);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());

  // The deleter does nothing because the component belongs to its game object; a plain shared_ptr
  // would delete it as a second owner.
  GameUI::SimpleTipViewPresenter presenter(std::shared_ptr<GameUI::ISimpleTipView>(view, [](auto*) {}));
  // SetTitle comes before RegisterOnClose because it drops a close handler registered earlier; the
  // other way round closes would stay 0.
  presenter.SetTitle("Saved");
  int closes = 0;
  auto onClose = presenter.RegisterOnClose([&] { ++closes; });
  presenter.Open();
  EXPECT_EQ(title->GetText(), "Saved");
  EXPECT_TRUE(view->IsActive());
  EXPECT_EQ(Heard(), Names{"ScaleUI"});
  Click(button);
  // Heard hands out what was played since the last call, so Yes stands alone here.
  EXPECT_EQ(Heard(), Names{"Yes"});
  EXPECT_FALSE(view->IsActive());
  EXPECT_EQ(closes, 1);

  auto* bare = runtime.CreateObject("BareTip").AddComponent<GameUI::SimpleTipView>();
  bare->SetUp();  // no parts are required
  bare->SetTitle("nothing to show it on");
  EXPECT_FALSE(bare->IsActive());
}

TEST_F(TipViewTest, LeaveGameButtonsReachTheHandlersAndTheHeartsShow) {
  Engine::GameObject& object = runtime.CreateObject("LeaveGame");
  auto* view = object.AddComponent<GameUI::LeaveGameDialogView>();
  auto* hearts = object.CreateChild("Hearts").AddComponent<Engine::UI::Text>();
  view->SetParts(hearts);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());
  Names pressed;
  // Triggering without a handler has to be harmless; the list checked below holds just the two
  // presses made after registration.
  view->TriggerYesButton();  // nothing registered yet
  auto yes = view->RegisterOnPressYesButton([&] { pressed.push_back("yes"); });
  auto no = view->RegisterOnPressNoButton([&] { pressed.push_back("no"); });
  view->TriggerNoButton();
  view->TriggerYesButton();
  EXPECT_EQ(pressed, (Names{"no", "yes"}));
  view->SetHeartNumber("5");
  EXPECT_EQ(hearts->GetText(), "5");
}

TEST_F(TipViewTest, ItemUseQuestionChecksItsPartsInOrderAndClears) {
  Engine::GameObject& object = runtime.CreateObject("ItemUsed");
  auto* view = object.AddComponent<GameUI::ItemUsedTipView>();
  view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
  // Just the title is filled in, so SetUp meets a part that is not set and throws. The same view
  // then gets the full set and is set up again, so a failed set-up must not leave it unusable.
  GameUI::ItemUsedTipView::Parts parts{object.CreateChild("Title").AddComponent<Engine::UI::Text>()};
  view->SetParts(parts);
  EXPECT_THROW(view->SetUp(), GameFramework::NullReferenceException);

  parts.itemName = object.CreateChild("Name").AddComponent<Engine::UI::Text>();
  parts.descriptionTxt = object.CreateChild("Description").AddComponent<Engine::UI::Text>();
  parts.itemImg = object.CreateChild("Img").AddComponent<Engine::UI::Image>();
  parts.confirmBtn = Button("Confirm", object);
  parts.cancelBtn = Button("Cancel", object);
  view->SetParts(parts);
  view->SetGameSoundPlayer(sound);
  view->SetUp();
  EXPECT_FALSE(view->IsActive());

  Names pressed;
  auto confirm = view->RegisterOnClickConfirmBtn([&] { pressed.push_back("use"); });
  auto cancel = view->RegisterOnClickCancelBtn([&] { pressed.push_back("cancel"); });
  view->Show();
  // Cancel does not stop the confirm click after it, and neither click plays a sound: the first
  // Heard below holds just Bet.
  Click(parts.cancelBtn);
  Click(parts.confirmBtn);
  EXPECT_EQ(pressed, (Names{"cancel", "use"}));
  view->SetTitle("Use it?");
  view->SetItemName("Fish");
  view->SetDescription("Tasty");
  // Empties the title and the description but keeps the item name, so a caller that reuses the tip
  // must set the name again or the old one shows.
  view->ClearContents();
  EXPECT_EQ(parts.titleTxt->GetText(), "");
  EXPECT_EQ(parts.descriptionTxt->GetText(), "");
  EXPECT_EQ(parts.itemName->GetText(), "Fish");
  view->PlayOpenTipSound();
  EXPECT_EQ(Heard(), Names{"Bet"});
  view->PlayOnClickCancelButtonSound();
  EXPECT_EQ(Heard(), Names{"No"});
}

}  // namespace
