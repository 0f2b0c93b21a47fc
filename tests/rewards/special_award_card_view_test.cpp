// The award card view: hidden with its box and rarity mark from set-up, the rarity picture by rarity, the
// conversion box's currency and localized text, the sounds, and the button's "Yes" before the card hides and
// its action runs.
#include "rewards/views/special_award_card_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphics.h"
#include "engine/ui/selectables.h"
#include "support/heard_sounds.h"
#include "support/shipped_texts.h"

namespace SpecialAwardCardViewTest {

namespace Rewards = GameLogic::RewardSystem;
using GameLogic::PetRoomSystem::AwardRarity;
using Strings = std::vector<std::string>;

// Each test gets a fresh card, instantiated from its template in the fixture's own runtime, given
// the shipped English texts and the sound player, and then set up. The tests call the view
// directly and read the result from its child objects by path, so a renamed child breaks them at
// the lookup.
struct Card : ::testing::Test {
  Card() {
    object = &Rewards::SpecialAwardCardViewTemplate().Instantiate(runtime);
    view = object->GetComponent<Rewards::SpecialAwardCardView>();
    view->SetServices(TestSupport::ShippedEnglishTexts(), sounds.sound);
    view->SetUp();
  }
  Engine::GameObject& Child(const std::string& path) const { return *object->FindChild(path); }
  bool Active(const std::string& path) const { return Child(path).ActiveSelf(); }

  Engine::Runtime runtime;
  // Built from runtime, so it has to stay declared below it: members are initialized in
  // declaration order.
  TestSupport::HeardSounds sounds{runtime};
  Engine::GameObject* object = nullptr;
  Rewards::SpecialAwardCardView* view = nullptr;
};

TEST_F(Card, SetUpHidesTheCardItsBoxAndItsRarityMarkAndTheRarityPictureFollowsTheRarity) {
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(Active("conversionInfoView_"));
  EXPECT_FALSE(Active("rarityImage_"));
  const auto* mark = Child("rarityImage_").GetComponent<Engine::UI::Image>();
  // The picture's number is one above the enum's value: star 0 shows "Star1" and star 4 shows
  // "Star5".
  for (int star = 0; star < 5; ++star) {
    view->SetAwardRarity(static_cast<AwardRarity>(star));
    EXPECT_TRUE(Active("rarityImage_")) << star;
    EXPECT_EQ(mark->GetSprite().Name(), "Star" + std::to_string(star + 1));
  }
  view->SetAwardRarity(AwardRarity::None);
  EXPECT_FALSE(Active("rarityImage_"));
}

TEST_F(Card, TheAwardAndTheExchangedCurrencyShowWithTheLocalizedNote) {
  view->Show();
  view->SetAwardSprite(Engine::Sprite("Cat7"));
  view->SetAwardName("Mochi");
  EXPECT_EQ(Child("awardImg").GetComponent<Engine::UI::Image>()->GetSprite().Name(), "Cat7");
  // One SetAwardSprite call feeds both the award and its shadow.
  EXPECT_EQ(Child("awardShadowImg").GetComponent<Engine::UI::Image>()->GetSprite().Name(), "Cat7");
  EXPECT_EQ(Child("petName_").GetComponent<Engine::UI::Text>()->GetText(), "Mochi");
  view->SetCurrencySprite(Engine::Sprite("Coin"));
  view->SetCurrencyAmount(500);
  view->OpenConversionView();
  EXPECT_TRUE(Active("conversionInfoView_"));
  EXPECT_EQ(Child("conversionInfoView_/currencyAmount_").GetComponent<Engine::UI::Text>()->GetText(), "500");
  EXPECT_EQ(Child("conversionInfoView_/descriptionText_").GetComponent<Engine::UI::Text>()->GetText(),
            "You already have this outfit. It was exchanged for currency.");
  view->CloseConversionView();
  EXPECT_FALSE(Active("conversionInfoView_"));
}

TEST_F(Card, SoundsAndTheButtonsYesBeforeTheCardHidesAndItsActionRuns) {
  view->PlayGetFacilitySound();
  view->PlayGetLowCatSound();
  view->PlayGetHighClassCatSound();
  // The low cat shares the facility's clip; only the high-class cat has its own. Heard() hands
  // over what has played since it was last asked, so these three do not turn up again in the list
  // below.
  EXPECT_EQ(sounds.Heard(), (Strings{"PetRoomGetFacility", "PetRoomGetFacility", "NewCat"}));
  view->Show();
  Strings seen;
  // The action notes the sounds first and the card's state second, so {"Yes", "hidden"} proves
  // that both had happened by the time it ran.
  view->RegisterOnClickBtn([&] {
    seen = sounds.Heard();
    seen.push_back(object->ActiveSelf() ? "shown" : "hidden");
  });
  Child("goToHouseButton_").GetComponent<Engine::UI::Button>()->OnClick().Invoke();
  EXPECT_EQ(seen, (Strings{"Yes", "hidden"}));
  // A disabled button does nothing.
  view->Show();
  view->DisableClickButton();
  // The first click left "Yes" and "hidden" here; without clearing, the check for an empty list
  // would fail even when the disabled button stays quiet.
  seen.clear();
  Child("goToHouseButton_").GetComponent<Engine::UI::Button>()->OnClick().Invoke();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace SpecialAwardCardViewTest
