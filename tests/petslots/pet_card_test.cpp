// The pet card: built hidden with every part checked, its item slots driven through the presenter, and
// its interactive credit 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/exceptions.h"
#include "framework/numbers/ui_number.h"
#include "network/records/item_records.h"
#include "petslots/card/pet_card_view.h"
#include "petslots/pet_card_presenter.h"
#include "support/heard_sounds.h"
#include "ui/items/item_views.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using namespace GameFramework::Audio;
using GameLogic::LittlePirrinGame::PetCardView;
using GameLogic::PetSlotSystem::PetCardPresenter;
using Names = std::vector<std::string>;

// Holds what a card needs around it. The order of the members matters: sounds is built on runtime,
// sound is taken from sounds, and icons exists before the constructor body fills it. A sprite's
// place in that list is the number an item's spriteId refers to.
struct PetCardTest : ::testing::Test {
  PetCardTest() {
    icons->SetSprites({Engine::Sprite("Coin"), Engine::Sprite("Fruit"), Engine::Sprite("Firework")});
  }
  // Returns a card that has its sound player and icons but has not been set up, so a test can
  // still take something away before calling SetUp. Each call makes its own Canvas, which keeps
  // the cards of one test apart.
  PetCardView* Card() {
    auto* card = GameLogic::LittlePirrinGame::PetCardViewTemplate().InstantiateAs<PetCardView>(
        runtime.CreateObject("Canvas"));
    card->SetGameSoundPlayer(sound);
    card->SetItemWareHouse(icons);
    return card;
  }
  Engine::GameObject& Slot(PetCardView* card, int index) {
    return *card->GetGameObject().FindChild("FeedItemView" + std::to_string(index));
  }
  // Goes through the event system instead of calling a handler directly, so the card has to be
  // shown first.
  void Click(Engine::GameObject& slot, const std::string& button) {
    runtime.Extension<Engine::UI::EventSystem>().Click(*slot.FindChild(button));
  }
  Names Heard() { return sounds.Heard(); }
  Engine::Runtime runtime;
  TestSupport::HeardSounds sounds{runtime};
  std::shared_ptr<GameSoundPlayer> sound = sounds.sound;
  std::shared_ptr<GameUI::SpriteWareHouse> icons = std::make_shared<GameUI::SpriteWareHouse>();
};

TEST_F(PetCardTest, BuiltHiddenWithItsCreditAtZero) {
  PetCardView* card = Card();
  card->SetUp();
  EXPECT_FALSE(card->GetGameObject().ActiveSelf());
  // The shared_ptr is made from an empty owner and the raw card, so it points at the card without
  // owning it and never deletes it when the presenter goes away.
  PetCardPresenter presenter(std::shared_ptr<PetCardView>(std::shared_ptr<void>{}, card));
  EXPECT_EQ(presenter.GetLevelCredit(), 0);
  EXPECT_EQ(presenter.GetSelectItemButtonCounts(), 3);
  // SetUp leaves the card hidden, so without this Show the last check would pass even if Close did
  // nothing.
  card->Show();
  presenter.Close();
  EXPECT_FALSE(card->GetGameObject().ActiveSelf());
}

// The template's parts, found by their names.
PetCardView::Parts PartsOf(PetCardView* card) {
  // Gives a complete set of parts that a test can spoil one at a time. The names have to match the
  // template's objects exactly, because each object found is used at once.
  Engine::GameObject& o = card->GetGameObject();
  auto text = [&](const char* name) { return o.FindChild(name)->GetComponent<Engine::UI::Text>(); };
  auto button = [&](const char* name) { return o.FindChild(name)->GetComponent<GameUI::UIButtonView>(); };
  PetCardView::Parts parts;
  parts.startButton = button("startButton_");
  parts.cancelButton = button("cancelButton_");
  parts.manualButton = button("manualButton_");
  parts.interactiveCoin = text("interactiveCoin_");
  parts.intimacyTxt = text("intimacyTxt_");
  // Pushed in slot order, so the index in feedItems equals the number in the object's name.
  for (int slot = 0; slot < 3; ++slot) {
    parts.feedItems.push_back(
        o.FindChild("FeedItemView" + std::to_string(slot))->GetComponent<GameUI::FeedItemView>());
  }
  parts.petLevelText = text("petLevelText_");
  // This part is the object's transform itself, not a component looked up on it.
  parts.intimacyBar = &o.FindChild("intimacyBar_")->GetTransform();
  parts.petImage = o.FindChild("petImage_")->GetComponent<Engine::UI::Image>();
  parts.petName = text("petName_");
  parts.petCardAnimator = o.FindChild("petCardAnimator_")->GetComponent<Engine::Animator>();
  parts.enterFeedCredit = o.FindChild("enterFeedCredit_")->GetComponent<GameFramework::Numbers::UINumber>();
  return parts;
}

TEST_F(PetCardTest, AMissingPartOrPropertyStopsTheSetUp) {
  using Parts = PetCardView::Parts;
  // Each entry clears one part. For the slots it clears the middle entry of a list that keeps its
  // three places, so SetUp has to look at the entries and not just at the length.
  const std::function<void(Parts&)> unset[] = {
      [](Parts& p) { p.startButton = nullptr; },     [](Parts& p) { p.cancelButton = nullptr; },
      [](Parts& p) { p.manualButton = nullptr; },    [](Parts& p) { p.interactiveCoin = nullptr; },
      [](Parts& p) { p.intimacyTxt = nullptr; },     [](Parts& p) { p.feedItems[1] = nullptr; },
      [](Parts& p) { p.petLevelText = nullptr; },    [](Parts& p) { p.intimacyBar = nullptr; },
      [](Parts& p) { p.petImage = nullptr; },        [](Parts& p) { p.petName = nullptr; },
      [](Parts& p) { p.petCardAnimator = nullptr; }, [](Parts& p) { p.enterFeedCredit = nullptr; },
  };
  int index = 0;
  for (const auto& change : unset) {
    // A new card with a full set of parts for every entry, so the exception can come from nothing
    // but the one part cleared.
    PetCardView* card = Card();
    Parts parts = PartsOf(card);
    change(parts);
    card->SetParts(parts);
    EXPECT_THROW(card->SetUp(), GameFramework::NullReferenceException) << index++;
  }
  PetCardView* card = Card();
  // Card() has already supplied both properties, so this overwrites one of them and leaves the
  // other parts as the template made them.
  card->SetItemWareHouse(nullptr);
  EXPECT_THROW(card->SetUp(), GameFramework::NullReferenceException);
  // Starts again from a new card, which has its icons back, so that the sound player is the one
  // thing absent.
  card = Card();
  card->SetGameSoundPlayer(nullptr);
  EXPECT_THROW(card->SetUp(), GameFramework::NullReferenceException);
}

TEST_F(PetCardTest, ItemSlotsShowTheirItemAndTakeOneHandlerEach) {
  PetCardView* card = Card();
  card->SetUp();
  PetCardPresenter presenter(std::shared_ptr<PetCardView>(std::shared_ptr<void>{}, card));
  GameNetwork::Item firework;
  // Index 2 is the third sprite set in the fixture's constructor, "Firework".
  firework.spriteId = 2;
  firework.Count = 7;
  presenter.SetItemStatus(1, firework);
  EXPECT_EQ(Slot(card, 1).FindChild("itemImg_")->GetComponent<Engine::UI::Image>()->GetSprite().Name(),
            "Firework");
  EXPECT_EQ(Slot(card, 1).FindChild("remainCounts_")->GetComponent<Engine::UI::Text>()->GetText(), "7");

  card->Show();  // clicks reach a shown card only
  Names clicks;
  presenter.RegisterOnClickSelectItemBtn(0, [&] { clicks.push_back("first"); });
  // Registering again for the same slot replaces the handler before it: one click on slot 0
  // records "second" and not "first".
  presenter.RegisterOnClickSelectItemBtn(0, [&] { clicks.push_back("second"); });
  // The buy button has a handler of its own, registered by slot like the select button's; here it
  // is slot 2 that is clicked.
  presenter.RegisterOnClickBuyItemButtonEvent(2, [&] { clicks.push_back("buy"); });
  Click(Slot(card, 0), "pressItemBtn_");
  Click(Slot(card, 2), "buyItemBtn_");
  EXPECT_EQ(clicks, (Names{"second", "buy"}));

  // This look keeps the buy object on and adds the carry-full object to it.
  presenter.OpenItemEnoughCarryFullStatus(2);
  EXPECT_TRUE(Slot(card, 2).FindChild("buyItemObject_")->ActiveSelf());
  EXPECT_TRUE(Slot(card, 2).FindChild("carryFullObject_")->ActiveSelf());
  // Applied to a slot whose buy object is on, so the check below shows that changing the look also
  // switches off what the earlier look had switched on.
  presenter.OpenSelectedItemStatus(2);
  EXPECT_FALSE(Slot(card, 2).FindChild("buyItemObject_")->ActiveSelf());
  EXPECT_TRUE(Slot(card, 2).FindChild("selectedObject_")->ActiveSelf());

  // The result is dropped on purpose: it takes away what was heard during the earlier steps, so
  // the comparison below sees just the two sounds played next.
  Heard();
  presenter.PlayClickSelectItemButtonSound();
  presenter.PlayClickUnSelectItemButtonSound();
  // Selecting is heard as "No" and unselecting as "Yes", in the order of the two calls.
  EXPECT_EQ(Heard(), (Names{"No", "Yes"}));
}

}  // namespace
