// The selected cat's coin-yield button: the view's set-up, what each presenter operation shows, and the
// button's click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "framework/exceptions.h"
#include "petslots/buttons/pet_slot_button.h"
#include "petslots/selecting/select_pet_credit_presenter.h"
#include "petslots/selecting/select_pet_credit_view.h"
#include "support/heard_sounds.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Names = std::vector<std::string>;

// Puts a real view and presenter over three slot buttons made from the template, so tests read the
// result from the objects on the screen and not from a call log.
struct CreditRig {
  static constexpr int kSlots = 3;
  CreditRig() {
    Engine::GameObject& pool = runtime.CreateObject("PetSlotButtonsPool");
    for (int slot = 0; slot < kSlots; ++slot) {
      buttons.push_back(PetSlotButtonTemplate().InstantiateAs<PetSlotButton>(pool));
      buttons.back()->SetUp();
    }
    view = AddSelectPetCreditView(ui, ui.AddComponent<Engine::RectTransform>());
    view->SetGameSoundPlayer(sounds.sound);
    // The sound player and the slot buttons are given to the view before a test calls the
    // presenter's SetUp, which works on those buttons; their order in the vector is the slot
    // index.
    view->SetPetSlotButton(buttons);
    presenter = std::make_shared<SelectPetCreditPresenter>(Engine::DI::NonOwning<ISelectPetCreditView>(view));
  }
  // Reads the part's own active flag, so a part can count as shown even when a parent object is
  // off.
  bool Shown(PetSlotButton* button, const char* part) {
    return button->GetGameObject().GetTransform().Find(part)->GetGameObject().ActiveSelf();
  }
  bool Shown(const char* part) { return ui.GetTransform().Find(part)->GetGameObject().ActiveSelf(); }
  std::string TextOf(const char* path) {
    return ui.GetTransform().Find(path)->GetGameObject().GetComponent<Engine::UI::Text>()->GetText();
  }
  GameUI::UIButtonTextView& Button() { return *ui.GetComponentInChildren<GameUI::UIButtonTextView>(); }
  // The sprite is read from the image on the button's own object, the one that changes between the
  // enabled and disabled looks.
  std::string ButtonSprite() {
    return Button().GetGameObject().GetComponent<Engine::UI::Image>()->GetSprite().Name();
  }

  // Declared first because the initializers of ui and sounds use it. Members are destroyed in
  // reverse order, so it also outlives them.
  Engine::Runtime runtime;
  Engine::GameObject& ui = runtime.CreateObject("SelectPetView");
  TestSupport::HeardSounds sounds{runtime};
  std::vector<PetSlotButton*> buttons;
  SelectPetCreditView* view = nullptr;
  std::shared_ptr<SelectPetCreditPresenter> presenter;
};

// The set-up hides the collect effect and turns every slot button's four hints off.
TEST(SelectPetCreditTest, SetUpHidesTheEffectAndEverySlotButtonsHints) {
  CreditRig rig;
  for (PetSlotButton* button : rig.buttons) {
    // Hints are switched on beforehand so that finding them off proves the set-up did it, and not
    // that the template starts that way.
    button->SetCoinHintActive(true);
    button->SetInteractiveHintActive(true);
    button->SetNewApparelHintActive(true);
  }
  // The effect is likewise forced on, so its hidden state afterwards comes from the set-up.
  rig.ui.GetTransform().Find("awardCreditEffectObject_")->GetGameObject().SetActive(true);
  rig.presenter->SetUp();
  EXPECT_FALSE(rig.Shown("awardCreditEffectObject_"));
  for (PetSlotButton* button : rig.buttons)
    for (const char* hint : {"bubbleExistHint_", "coinFullHint_", "interactiveHint_", "newApparelHint_"})
      EXPECT_FALSE(rig.Shown(button, hint)) << hint;
}

// A view missing a part refuses its set-up with the null-reference error.
TEST(SelectPetCreditTest, AViewMissingAPartRefusesItsSetUp) {
  CreditRig rig;
  auto* bare = rig.runtime.CreateObject("Bare").AddComponent<SelectPetCreditView>();
  // No part has been given to this view, so its set-up must fail at once.
  EXPECT_THROW(bare->SetUp(), GameFramework::NullReferenceException);
  // Everything but the disabled sprite is filled in, so the error can be put down to that one gap.
  // Objects stand in for several parts at once, as presence is what counts here and not looks.
  SelectPetCreditView::Parts parts;
  parts.awardCreditButton = &rig.Button();
  parts.awardCreditButtonImage = rig.Button().GetGameObject().GetComponent<Engine::UI::Image>();
  parts.enableAwardCreditSprite = Engine::Sprite("On");
  parts.remainTimeObject = &rig.ui;
  parts.awardCreditRemainTimeText = rig.ui.AddComponent<Engine::UI::Text>();
  parts.awardCreditEffectObject = &rig.ui;
  parts.awardCreditEffectAwardCreditAmount = parts.awardCreditRemainTimeText;
  rig.view->SetParts(parts);  // no disabled sprite
  EXPECT_THROW(rig.view->SetUp(), GameFramework::NullReferenceException);
}

// Each operation of the presenter and what the view then shows.
TEST(SelectPetCreditTest, EachOperationShowsOnTheView) {
  CreditRig rig;
  rig.presenter->SetUp();
  auto& presenter = *rig.presenter;
  PetSlotButton* slot1 = rig.buttons[1];

  // Opening the coin hint lights two parts on slot 1: the full-coin mark and the general bubble
  // mark.
  presenter.OpenAwardCreditHint(1);
  EXPECT_TRUE(rig.Shown(slot1, "coinFullHint_"));
  EXPECT_TRUE(rig.Shown(slot1, "bubbleExistHint_"));
  EXPECT_FALSE(rig.Shown(rig.buttons[0], "coinFullHint_"));
  presenter.ShowBubbleGameHint(1);
  // The bubble mark is shared by both hints. With the game hint still on, closing the coin hint
  // must leave the mark lit; it goes out when the second hint is hidden too.
  presenter.CloseAwardCreditHint(1);
  EXPECT_FALSE(rig.Shown(slot1, "coinFullHint_"));
  EXPECT_TRUE(rig.Shown(slot1, "interactiveHint_"));
  EXPECT_TRUE(rig.Shown(slot1, "bubbleExistHint_"));
  presenter.HideBubbleGameHint(1);
  EXPECT_FALSE(rig.Shown(slot1, "interactiveHint_"));
  EXPECT_FALSE(rig.Shown(slot1, "bubbleExistHint_"));
  // Slots run 0 .. 2, so 3 is the first index past the end; -1 below is the one before the start.
  // Both must throw and not touch a button.
  EXPECT_THROW(presenter.OpenAwardCreditHint(CreditRig::kSlots), std::out_of_range);
  EXPECT_THROW(presenter.HideBubbleGameHint(-1), std::out_of_range);

  presenter.SetButtonAwardCreditAmount(125);
  EXPECT_EQ(rig.TextOf("awardCreditButton_/text_"), "125");
  // The time arrives as finished text and is shown unchanged; the amounts above and below are
  // numbers that become text.
  presenter.SetAwardCreditRemainTime("00:04:59");
  EXPECT_EQ(rig.TextOf("remainTimeObject_/awardCreditRemainTimeText_"), "00:04:59");
  presenter.CloseRemainTime();
  EXPECT_FALSE(rig.Shown("remainTimeObject_"));
  presenter.OpenRemainTime();
  EXPECT_TRUE(rig.Shown("remainTimeObject_"));

  presenter.SetEffectAwardCreditAmount(40);
  EXPECT_EQ(rig.TextOf("awardCreditEffectObject_/awardCreditEffectAwardCreditAmount_"), "40");
  presenter.OpenAwardCreditEffect();
  EXPECT_TRUE(rig.Shown("awardCreditEffectObject_"));
  presenter.OpenAwardCreditEffect();  // while showing: shown again
  EXPECT_TRUE(rig.Shown("awardCreditEffectObject_"));
  presenter.CloseAwardCreditEffect();
  EXPECT_FALSE(rig.Shown("awardCreditEffectObject_"));
  // The effect's closing time is a fixed number available through the presenter; the view does not
  // hide the effect during this test without being told to.
  EXPECT_FLOAT_EQ(presenter.GetEffectCloseTime(), 1.767f);
}

// A click of the enabled button plays the coin sound, then runs the one registered action; the disabled
// button shows its sprite and ignores clicks; a second registration replaces the first.
TEST(SelectPetCreditTest, TheButtonsClickPlaysTheCoinSoundThenRunsTheActionWhileEnabled) {
  CreditRig rig;
  rig.presenter->SetUp();
  Names calls;
  rig.presenter->RegisterOnClickAwardCreditButtonEvent([&] { calls.push_back("first"); });
  // The action looks at the sounds heard so far at the moment it runs, which is how the order is
  // tested: if the sound came later, the entry would be plain "collect".
  rig.presenter->RegisterOnClickAwardCreditButtonEvent([&] {
    calls.push_back(rig.sounds.Heard() == Names{"PetRoomGetCatCoin"} ? "collect after the sound" : "collect");
  });
  rig.presenter->DisableAwardCreditButton();
  EXPECT_EQ(rig.ButtonSprite(), "AwardCreditButtonDisabled");
  // A disabled button swallows the whole click, the sound as well as the action.
  rig.Button().InvokeOnClick();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(rig.sounds.Heard().empty());

  rig.presenter->EnableAwardCreditButton();
  EXPECT_EQ(rig.ButtonSprite(), "AwardCreditButtonEnabled");
  rig.Button().InvokeOnClick();
  // One entry means that "first" did not run, so the later registration took its place.
  EXPECT_EQ(calls, Names{"collect after the sound"});
}

}  // namespace
