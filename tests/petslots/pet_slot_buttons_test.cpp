// The slot buttons: the five looks and their clicks, the presenter's status rules, hints, pictures and the
// strip's layout.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/device/device.h"
#include "engine/ui/graphics.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/pet_info_finder.h"
#include "petslots/buttons/pet_slot_button.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/buttons/pet_slot_button_view.h"
#include "petslots/rolling/rolling_pet_page_executor.h"
#include "support/shipped_texts.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameLogic::PetSlotSystem;
using Status = PetSlotButtonStatus;

// A whole strip of slot buttons with its view and presenter, built in the constructor so that a
// test can make a new one whenever it needs a clean state. The click handlers keep a pointer to
// this object, so a Strip must stay where it was built and not be copied. The presenter does not
// own the view; runtime is declared first and therefore outlives the presenter when the strip is
// destroyed.
struct Strip {
  // Four pages of five. The same number goes into the room's amount setting, so the presenter and
  // the view agree on how many slots there are.
  static constexpr int kSlots = 20;
  Strip() {
    Engine::GameObject& ui = runtime.CreateObject("SelectPetView");
    view = ui.AddComponent<PetSlotButtonView>();
    view->SetRectTransform(ui.AddComponent<Engine::RectTransform>());
    view->SetParts(&ui.CreateChild("petButtonContent_").GetTransform());
    Engine::GameObject& pool = runtime.CreateObject("PetSlotButtonsPool");
    std::vector<PetSlotButton*> made;
    for (int slot = 0; slot < kSlots; ++slot)
      made.push_back(PetSlotButtonTemplate().InstantiateAs<PetSlotButton>(pool));
    // The locator gives the buttons their places before the view receives them. From here on the
    // index in this list is the slot number used by the tests.
    buttons = PetSlotButtonPointLocator(std::make_shared<SelectPetPageSetting>()).LocatePetSlotButtons(made);
    view->SetPetSlotButton(buttons);
    // The view has its transform, content and buttons by now, and it is set up before the
    // presenter is built on it.
    view->SetUp();
    presenter = std::make_shared<PetSlotButtonPresenter>(
        Engine::DI::NonOwning(view),
        std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>(
            GameLogic::PetRoomSystem::PetInRoomAmountSetting{kSlots}),
        std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
            std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
            std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(
                GameLogic::PetRoomSystem::ShippedPetExternalSettings()),
            TestSupport::ShippedEnglishTexts()));
    presenter->SetUp();
    for (int slot = 0; slot < kSlots; ++slot) {
      // Makes a handler that records its text and slot: "lock " for slot 4 adds "lock 4" to
      // clicks. Keeping the bare pointer is fine because the texts passed in are literals, which
      // live as long as the program.
      auto say = [this, slot](const char* what) {
        return [this, slot, what] { clicks.push_back(what + std::to_string(slot)); };
      };
      // Four kinds of handler for five statuses: none is registered for a selected slot, so a
      // click there is expected to record nothing.
      presenter->RegisterOnClickNotRichConditionSlotEvent(slot, say("not rich "));
      presenter->RegisterOnClickLockSlotEvent(slot, say("lock "));
      presenter->RegisterOnClickVacancySlotEvent(slot, say("vacancy "));
      presenter->RegisterOnClickActivationSlotEvent(slot, say("select "));
    }
  }
  // Looks the part up by name below the slot's own button; the name has to exist, since the result
  // is used at once.
  Engine::GameObject& Part(int slot, const char* name) const {
    return buttons[slot]->GetGameObject().GetTransform().Find(name)->GetGameObject();
  }
  bool On(int slot, const char* name) const { return Part(slot, name).ActiveSelf(); }
  Engine::UI::Image& Image(int slot, const char* name) const {
    return *Part(slot, name).GetComponent<Engine::UI::Image>();
  }
  // Runs the button's click directly and not through the event system, so these tests need no step
  // that shows the strip.
  void Click(int slot) { buttons[slot]->GetUIButtonView().InvokeOnClick(); }
  std::vector<Status> Statuses() const {
    std::vector<Status> all;
    for (int slot = 0; slot < kSlots; ++slot) all.push_back(presenter->GetStatus(slot));
    return all;
  }

  Engine::Runtime runtime;
  PetSlotButtonView* view = nullptr;
  std::vector<PetSlotButton*> buttons;
  std::shared_ptr<PetSlotButtonPresenter> presenter;
  std::vector<std::string> clicks;
};

TEST(PetSlotButtonTest, EachStatusSetsItsLookAndTheOneClickItRuns) {
  // One row gives everything a status is expected to set: the button's scale, which of the five
  // hint objects are on, the colour of the pet's face and the handler a click reaches.
  struct Case {
    Status status;
    float scale;
    bool notOwn, selected, lock, lockNoEffect, vacancy;
    bool whiteFace;
    const char* click;  // "" for none
  };
  // The first three rows share the vacancy hint and the black face, and differ in the extra hint:
  // lockNoEffect, lock or notOwn. The last two have a white face; Select alone has full size and
  // the selected object.
  const Case cases[] = {
      {Status::NoRichCondition, 0.85f, false, false, false, true, true, false, "not rich 4"},
      {Status::Lock, 0.85f, false, false, true, false, true, false, "lock 4"},
      {Status::Vacancy, 0.85f, true, false, false, false, true, false, "vacancy 4"},
      {Status::Activation, 0.85f, false, false, false, false, false, true, "select 4"},
      {Status::Select, 1, false, true, false, false, false, true, ""},
  };
  for (const Case& c : cases) {
    // A new strip for each row, so no look or recorded click carries over from the row before.
    Strip strip;
    switch (c.status) {
      case Status::NoRichCondition:
        strip.presenter->SetNoRichConditionStatus(4);
        break;
      case Status::Lock:
        strip.presenter->SetLockStatus(4);
        break;
      case Status::Vacancy:
        strip.presenter->SetVacancyStatus(4);
        break;
      case Status::Activation:
        strip.presenter->SetActivationStatus(4);
        break;
      case Status::Select:
        strip.presenter->SetSelectStatus(4);
        break;
    }
    // The status as a number, which the failure messages can print.
    const int name = static_cast<int>(c.status);
    EXPECT_EQ(strip.presenter->GetStatus(4), c.status) << name;
    EXPECT_EQ(strip.buttons[4]->GetGameObject().GetTransform().LocalScale(),
              (Engine::Vector3{c.scale, c.scale, c.scale}))
        << name;
    EXPECT_EQ(strip.On(4, "notOwnPetHint_"), c.notOwn) << name;
    EXPECT_EQ(strip.On(4, "selectedObject_"), c.selected) << name;
    EXPECT_EQ(strip.On(4, "lockPetHint_"), c.lock) << name;
    EXPECT_EQ(strip.On(4, "lockNoEffectPetHint_"), c.lockNoEffect) << name;
    EXPECT_EQ(strip.On(4, "vacancyHint_"), c.vacancy) << name;
    EXPECT_EQ(strip.Image(4, "petLogo_").GetColor(),
              c.whiteFace ? Engine::Color::White() : Engine::Color::Black())
        << name;
    strip.Click(4);
    // An empty text in the table becomes an empty list, so for Select the check demands that no
    // handler ran at all.
    EXPECT_EQ(strip.clicks,
              std::string(c.click).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.click})
        << name;
  }
}

TEST(PetSlotButtonPresenterTest, EverySlotStartsNotReachableAndUnlockingSparesOccupiedSlots) {
  Strip strip;
  // Checked before any status is set by the test, so this is the state the set-up leaves: all 20
  // slots alike.
  EXPECT_EQ(strip.Statuses(), std::vector<Status>(Strip::kSlots, Status::NoRichCondition));
  strip.presenter->SetLockStatus(0);
  strip.presenter->SetActivationStatus(1);
  strip.presenter->SetSelectStatus(2);
  strip.presenter->SetVacancyStatus(3);
  // Slots 0 to 4 hold one status each, and all get the same call. Lock becomes Vacancy, while
  // Activation, Select and NoRichCondition stay as they were. A slot that is already vacant stays
  // vacant, so the call can be repeated without harm.
  for (int slot = 0; slot < 5; ++slot) strip.presenter->UnlockToVacancyStatus(slot);
  EXPECT_EQ(strip.presenter->GetStatus(0), Status::Vacancy);
  EXPECT_EQ(strip.presenter->GetStatus(1), Status::Activation);
  EXPECT_EQ(strip.presenter->GetStatus(2), Status::Select);
  EXPECT_EQ(strip.presenter->GetStatus(3), Status::Vacancy);
  EXPECT_EQ(strip.presenter->GetStatus(4), Status::NoRichCondition);
}

TEST(PetSlotButtonPresenterTest, SelectingLeavesExactlyOneSelectedButtonAndDeselectingNone) {
  Strip strip;
  for (int slot : {0, 1, 2}) strip.presenter->SetActivationStatus(slot);
  strip.presenter->SetSelectStatus(0);
  // Selecting slot 2 has to put slot 0 back to Activation by itself; the test never deselects it.
  strip.presenter->SetSelectStatus(2);
  EXPECT_EQ(strip.presenter->GetStatus(0), Status::Activation);
  EXPECT_EQ(strip.presenter->GetStatus(2), Status::Select);
  const std::vector<Status> statuses = strip.Statuses();
  // Counts over all the slots, so a second selected button anywhere in the strip would be found,
  // not just one on slot 0 or 2.
  EXPECT_EQ(std::count(statuses.begin(), statuses.end(), Status::Select), 1);
  // Slot 0 lost its click while it was selected; "select 0" shows that going back to Activation
  // gives it back.
  strip.Click(0);
  strip.Click(2);  // the selected button's click does nothing
  EXPECT_EQ(strip.clicks, (std::vector<std::string>{"select 0"}));
  strip.presenter->UnSelectAllActivationButtons();
  EXPECT_EQ(strip.presenter->GetStatus(2), Status::Activation);
  EXPECT_FALSE(strip.On(2, "selectedObject_"));
}

TEST(PetSlotButtonTest, TheBubbleBadgeShowsWhileTheCoinOrTheInteractiveHintIsOn) {
  Strip strip;
  PetSlotButton& button = *strip.buttons[6];
  button.SetCoinHintActive(true);
  button.SetInteractiveHintActive(true);
  // The interactive hint is still on, so turning the coin hint off must not take the shared badge
  // with it. The badge goes out at the next step, when the second hint is turned off too.
  button.SetCoinHintActive(false);
  EXPECT_TRUE(strip.On(6, "bubbleExistHint_"));
  EXPECT_FALSE(strip.On(6, "coinFullHint_"));
  button.SetInteractiveHintActive(false);
  EXPECT_FALSE(strip.On(6, "bubbleExistHint_"));
  button.SetInteractiveHintActive(true);
  EXPECT_TRUE(strip.On(6, "interactiveHint_"));
  // Switches the badge directly: it goes out although the interactive hint was turned on just
  // before.
  button.SetBubbleEventHintActive(false);
  EXPECT_FALSE(strip.On(6, "bubbleExistHint_"));
  button.SetNewApparelHintActive(true);
  EXPECT_TRUE(strip.On(6, "newApparelHint_"));
}

TEST(PetSlotButtonPresenterTest, AnEmptiedSlotShowsCatZerosFaceInBlackAndKeepsTheOutline) {
  Strip strip;
  // The pet comes first and the slot second: pet 1, named Tofu, goes to slot 2.
  strip.presenter->SetPetSlotButtonDisplay(1, 2);
  strip.presenter->SetActivationStatus(2);
  const Engine::Sprite tofu = strip.Image(2, "petLogo_").GetSprite();
  // Makes sure there is a real picture, since the comparisons below would say little about two
  // invalid sprites.
  EXPECT_TRUE(tofu.IsValid());
  EXPECT_EQ(strip.Image(2, "petOutline_").GetSprite(), tofu);
  EXPECT_EQ(strip.Part(2, "petName_").GetComponent<Engine::UI::Text>()->GetText(), "Tofu");
  strip.presenter->SetVacancyStatus(2);
  // Changes the face alone. The outline keeps Tofu's picture, and the black colour comes from the
  // status set just before.
  strip.presenter->SetDefaultPetVarietyIcon(2);
  // Slot 3 shows pet 0 as a reference, so the default face can be compared without naming its
  // sprite.
  strip.presenter->SetPetSlotButtonDisplay(0, 3);
  EXPECT_EQ(strip.Image(2, "petLogo_").GetSprite(), strip.Image(3, "petLogo_").GetSprite());
  EXPECT_NE(strip.Image(2, "petLogo_").GetSprite(), tofu);
  EXPECT_EQ(strip.Image(2, "petOutline_").GetSprite(), tofu);
  EXPECT_EQ(strip.Image(2, "petLogo_").GetColor(), Engine::Color::Black());
}

TEST(PetSlotButtonPresenterTest, TheUnlockEffectPlaysShow) {
  Strip strip;
  // Nothing advances the runtime between this call and the check, so the animator has to be in the
  // state as soon as the call returns.
  strip.presenter->PlayUnlockEffect(7);
  EXPECT_EQ(
      strip.Part(7, "unlockEffect_").GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
      "Show");
}

TEST(PetSlotButtonPointLocatorTest, PagesOfFiveStand840ApartFromMinus703) {
  Strip strip;
  // The x places of the first page, 141 apart.
  const float page0[] = {-703, -562, -421, -280, -139};
  for (int slot = 0; slot < Strip::kSlots; ++slot) {
    const Engine::Vector3 at = strip.buttons[slot]->GetGameObject().GetTransform().LocalPosition();
    // The remainder picks the place on the page and the whole-number division picks the page. Slot
    // 12 is 12 % 5 = 2, so -421, and 12 / 5 = 2 pages, so 1680 more: x is 1259.
    EXPECT_FLOAT_EQ(at.x, page0[slot % 5] + 840.0f * static_cast<float>(slot / 5)) << slot;
    EXPECT_FLOAT_EQ(at.y, 26) << slot;
  }
  // The view put them under the content, keeping their places.
  EXPECT_EQ(strip.buttons[12]->GetGameObject().GetTransform().Parent(),
            strip.view->GetGameObject().GetTransform().Find("petButtonContent_"));
}

}  // namespace
