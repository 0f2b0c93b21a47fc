// The big award card: its opening sound by award kind and rarity, the conversion panel's two delays, the
// payment picture, and the milestones' cards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/captured_log.h"
#include "../support/shipped_texts.h"
#include "engine/core/component_handle.h"
#include "engine/core/runtime.h"
#include "facilities/build_facility_setting_table.h"
#include "framework/timer/time_event.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/pet_info_finder.h"
#include "rewards/mile_stone_setting.h"
#include "rewards/milestone_award_card_presenter.h"
#include "rewards/special_award_card_presenter.h"
#include "ui/currency/stack_sprite.h"
#include "ui/widgets/ui_button_view.h"

namespace {

namespace Rewards = GameLogic::RewardSystem;
using GameLogic::PetRoomSystem::AwardRarity;
using GameLogic::PetRoomSystem::CommonAwardType;
using Strings = std::vector<std::string>;

// Records what the presenter asks of the card; its button runs the registered action.
class CardView : public Rewards::ISpecialAwardCardView {
 public:
  // Each recorded override appends one line to calls, so a test checks the order of the view's
  // calls as well as their arguments. A sprite is written by its name, and an empty sprite leaves
  // just the word and a trailing space.
  void SetAwardSprite(const Engine::Sprite& sprite) override { calls.push_back("Sprite " + sprite.Name()); }
  void SetAwardName(const std::string& name) override { calls.push_back("Name " + name); }
  void CloseConversionView() override { calls.push_back("CloseConversionView"); }
  void EnableClickButton() override { calls.push_back("EnableClickButton"); }
  void DisableClickButton() override { calls.push_back("DisableClickButton"); }
  // Replaces the stored action and leaves no entry in calls, so registering a button action never
  // shows up in an expected list.
  void RegisterOnClickBtn(std::function<void()> action) override { onClick = std::move(action); }
  void SetCurrencySprite(const Engine::Sprite& sprite) override {
    calls.push_back("CurrencySprite " + sprite.Name());
  }
  void SetCurrencyAmount(int amount) override { calls.push_back("CurrencyAmount " + std::to_string(amount)); }
  void OpenConversionView() override { calls.push_back("OpenConversionView"); }
  void Show() override { calls.push_back("Show"); }
  void Hide() override { calls.push_back("Hide"); }
  void PlayGetFacilitySound() override { calls.push_back("FacilitySound"); }
  void SetAwardRarity(AwardRarity rarity) override {
    calls.push_back("Rarity " + std::to_string(static_cast<int>(rarity)));
  }
  void PlayGetLowCatSound() override { calls.push_back("LowSound"); }
  void PlayGetHighClassCatSound() override { calls.push_back("HighSound"); }
  // Hands over the recorded lines and leaves the list empty, so each expectation covers just the
  // calls made since the previous Take.
  Strings Take() { return std::exchange(calls, {}); }

  Strings calls;
  // Starts as a do-nothing lambda because calling an empty std::function would throw.
  std::function<void()> onClick = [] {};
};

// Builds the real presenter over the recording view. Tests drive time by calling OnUpdate on the
// card, so no real waiting is involved.
struct CardRig {
  CardRig() {
    payments = runtime.CreateObject("Payments").AddComponent<GameUI::SpriteWareHouse>();
    // Five pictures in a fixed order. The tests rely on it: SilverVine must come out as the fifth
    // entry, and currency 7 must find nothing.
    payments->SetSprites({Engine::Sprite("usd"), Engine::Sprite("diamond"), Engine::Sprite("coin"),
                          Engine::Sprite("yarn"), Engine::Sprite("silver vine")});
    card = std::make_shared<Rewards::SpecialAwardCardPresenter>(
        view, Engine::ComponentHandle<GameUI::SpriteWareHouse>(payments).Share(),
        std::make_shared<GameFramework::Timer::EventInvoker>(),
        std::make_shared<Rewards::SpecialAwardCardSetting>());
  }
  // Declared first, so it is destroyed last: the presenter and view go before the runtime in which
  // the payments object was created. The raw payments pointer is not deleted here.
  Engine::Runtime runtime;
  GameUI::SpriteWareHouse* payments = nullptr;
  std::shared_ptr<CardView> view = std::make_shared<CardView>();
  std::shared_ptr<Rewards::SpecialAwardCardPresenter> card;
};

// Runs each kind and rarity through one timed opening. The sound is chosen by both values
// together, and it must come exactly once, when the requested second is full.
TEST(SpecialAwardCardPresenter, TheOpeningSoundFollowsTheAwardKindAndTheCatsRarity) {
  struct Case {
    CommonAwardType type;
    AwardRarity rarity;
    const char* sound;
  };
  // For a Pet the step lies between Star3 (low) and Star4 (high), and None counts as low. The
  // Apparel row with Star5 shows that a high rarity alone does not give the high sound.
  const Case cases[] = {{CommonAwardType::Pet, AwardRarity::Star1, "LowSound"},
                        {CommonAwardType::Pet, AwardRarity::Star3, "LowSound"},
                        {CommonAwardType::Pet, AwardRarity::None, "LowSound"},
                        {CommonAwardType::Pet, AwardRarity::Star4, "HighSound"},
                        {CommonAwardType::Pet, AwardRarity::Star5, "HighSound"},
                        {CommonAwardType::Apparel, AwardRarity::Star5, "LowSound"},
                        {CommonAwardType::Facility, AwardRarity::None, "LowSound"}};
  for (const Case& c : cases) {
    // A new rig for each row, so no timer, kind or rarity carries over from the row before.
    CardRig rig;
    rig.card->Open();
    rig.card->SetAwardRarity(static_cast<int>(c.rarity));
    rig.card->SetCommonAwardType(c.type);
    rig.card->PlayOpenSoundAfterDelayTime(1.0f);
    // Neither setting the award kind nor requesting the sound touches the view yet. Just the
    // opening pair and the rarity, passed on as its number, are recorded.
    EXPECT_EQ(rig.view->Take(), (Strings{"Show", "CloseConversionView",
                                         "Rarity " + std::to_string(static_cast<int>(c.rarity))}));
    // 0.9 s is short of the requested 1.0 s, and the next 0.1 s completes it. Together the two
    // steps pin the moment of the sound from both sides.
    rig.card->OnUpdate(0.9f);
    EXPECT_TRUE(rig.view->Take().empty());
    rig.card->OnUpdate(0.1f);
    EXPECT_EQ(rig.view->Take(), Strings{c.sound}) << static_cast<int>(c.type) << static_cast<int>(c.rarity);
    rig.card->OnUpdate(5.0f);
    EXPECT_TRUE(rig.view->Take().empty()) << "once";
  }
}

// The second request comes at 0.5 s and starts the full second again. At 1.4 s in total the first
// request would long have fired, yet nothing is heard; at 1.5 s a single sound comes. No kind or
// rarity is set here, and the result is the low sound.
TEST(SpecialAwardCardPresenter, ASecondSoundRequestReArmsTheSameTimer) {
  CardRig rig;
  rig.card->PlayOpenSoundAfterDelayTime(1.0f);
  rig.card->OnUpdate(0.5f);
  rig.card->PlayOpenSoundAfterDelayTime(1.0f);
  rig.card->OnUpdate(0.9f);
  EXPECT_TRUE(rig.view->Take().empty());
  rig.card->OnUpdate(0.1f);
  EXPECT_EQ(rig.view->Take(), Strings{"LowSound"});
}

// Both delays count from the same OpenConversionAfterDelayTime call: 1.6 + 0.1 gives the panel at
// 1.7 s, and a further 0.6 + 0.1 gives the button at 2.4 s.
TEST(SpecialAwardCardPresenter, AnExchangedAwardShowsItsRefundLaterAndFreesTheButtonLaterStill) {
  CardRig rig;
  rig.card->SetConversionTreasure(GameUI::CurrencyType::SilverVine, 30);
  rig.card->OpenConversionAfterDelayTime();
  // Picture and amount are set while the panel is still closed, and the button is locked at once,
  // so a click cannot end the card before the refund has been seen.
  EXPECT_EQ(rig.view->Take(),
            (Strings{"CurrencySprite silver vine", "CurrencyAmount 30", "DisableClickButton"}));
  rig.card->OnUpdate(1.6f);
  EXPECT_TRUE(rig.view->Take().empty());
  rig.card->OnUpdate(0.1f);
  EXPECT_EQ(rig.view->Take(), Strings{"OpenConversionView"});  // 1.7 s
  rig.card->OnUpdate(0.6f);
  EXPECT_TRUE(rig.view->Take().empty());
  rig.card->OnUpdate(0.1f);
  EXPECT_EQ(rig.view->Take(), Strings{"EnableClickButton"});  // 2.4 s
}

TEST(SpecialAwardCardPresenter, ACurrencyWithoutAPaymentPictureShowsNoneAndSaysSo) {
  TestSupport::CapturedLog log;
  CardRig rig;
  // The cast makes a currency value that the five pictures do not cover. The amount must still be
  // set; just the picture is left empty.
  rig.card->SetConversionTreasure(static_cast<GameUI::CurrencyType>(7), 5);
  EXPECT_EQ(rig.view->Take(), (Strings{"CurrencySprite ", "CurrencyAmount 5"}));
  EXPECT_EQ(log.Count(Logging::LogLevelEnum::Error, "no payment picture for currency 7"), 1);
}

// Actions do not add up: the second registration takes the place of the first, so one click runs
// one action.
TEST(SpecialAwardCardPresenter, TheButtonRunsTheLastRegisteredAction) {
  CardRig rig;
  Strings ran;
  rig.card->RegisterOnClickBtn([&] { ran.push_back("first"); });
  rig.card->RegisterOnClickBtn([&] { ran.push_back("second"); });
  rig.view->onClick();
  EXPECT_EQ(ran, Strings{"second"});
  rig.card->Close();
  EXPECT_EQ(rig.view->Take(), Strings{"Hide"});
}

// Adds the milestone presenter on top of the base rig. It drives the same card, so its effects
// arrive in the same recording view.
struct MileStoneCardRig : CardRig {
  MileStoneCardRig() {
    auto* coinPiles = runtime.CreateObject("CoinPiles").AddComponent<GameUI::SpriteWareHouse>();
    coinPiles->SetSprites({Engine::Sprite("coins small"), Engine::Sprite("coins big")});
    auto coinTable = std::make_shared<GameUI::StackCoinSpriteSettingTable>();
    // One limit separates the two coin pictures: 500 stays below 1000 and shows the small pile,
    // 5000 lies above it and shows the big one.
    coinTable->Add(1000);
    auto* diamondPiles = runtime.CreateObject("DiamondPiles").AddComponent<GameUI::SpriteWareHouse>();
    diamondPiles->SetSprites({Engine::Sprite("diamonds small"), Engine::Sprite("diamonds big")});
    auto diamondTable = std::make_shared<GameUI::StackDiamondSpriteSettingTable>();
    // The diamonds have their own, much lower limit of 10, so an amount of 5 shows the small pile.
    diamondTable->Add(10);
    auto facilities = std::make_shared<GameLogic::FacilitySystem::BuildFacilitySettingTable>();
    // The id 6 is what the facility test passes as awardId; the row's name is not what the card
    // shows, since the title comes from the milestone's description.
    facilities->Add({6, "TowerName", Engine::Sprite("TowerIcon"), {}});
    GameLogic::PetRoomSystem::PetExternalSetting mimi;
    mimi.petId = 3;
    mimi.Name = "Mimi";
    mimi.petSittingIcon = Engine::Sprite("MimiSitting");
    milestoneCard = std::make_shared<Rewards::MileStoneAwardCardPresenter>(
        card, facilities,
        std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
            std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
            std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(
                std::vector<GameLogic::PetRoomSystem::PetExternalSetting>{mimi}),
            TestSupport::ShippedEnglishTexts()),
        std::make_shared<GameUI::StackDiamondSpriteGetter>(
            Engine::ComponentHandle<GameUI::SpriteWareHouse>(diamondPiles).Share(), diamondTable),
        std::make_shared<GameUI::StackCoinSpriteGetter>(
            Engine::ComponentHandle<GameUI::SpriteWareHouse>(coinPiles).Share(), coinTable));
  }
  // Fills just the four fields these tests need and leaves the rest of the setting at its
  // defaults.
  static Rewards::MileStoneSetting Row(Rewards::MileStoneAwardTypeEnum type, int id, int amount,
                                       std::string description) {
    Rewards::MileStoneSetting row;
    row.awardType = type;
    row.awardId = id;
    row.awardAmount = amount;
    row.description = std::move(description);
    return row;
  }
  std::shared_ptr<Rewards::MileStoneAwardCardPresenter> milestoneCard;
};

TEST(MileStoneAwardCardPresenter, ACurrencyCardShowsThePileForTheAmountAndSoundsAtOnce) {
  using Type = Rewards::MileStoneAwardTypeEnum;
  struct Case {
    Type type;
    int amount;
    const char* sprite;
  };
  // The last row passes a kind that is no currency: the card still opens with its text, but with
  // an empty picture.
  const Case cases[] = {{Type::Coin, 5000, "coins big"},
                        {Type::Coin, 500, "coins small"},
                        {Type::Diamond, 5, "diamonds small"},
                        {Type::Facility, 5, ""}};
  for (const Case& c : cases) {
    MileStoneCardRig rig;
    rig.milestoneCard->OpenCurrencyAward(MileStoneCardRig::Row(c.type, 0, c.amount, "A pile of coins"));
    // An update of zero seconds adds no time, so the sound at the end of the list must already be
    // due without any wait.
    rig.card->OnUpdate(0.0f);
    EXPECT_EQ(rig.view->Take(), (Strings{std::string("Sprite ") + c.sprite, "Name A pile of coins", "Show",
                                         "CloseConversionView", "LowSound"}))
        << c.amount;
  }
}

// Opens two cards in turn on one rig. Picture and name are set before Show, so the card never
// appears with the previous award's content.
TEST(MileStoneAwardCardPresenter, FacilityAndCatCardsTakeTheirPicturesAndTheCatsName) {
  MileStoneCardRig rig;
  rig.milestoneCard->OpenFacilityAward(
      MileStoneCardRig::Row(Rewards::MileStoneAwardTypeEnum::Facility, 6, 0, "A tower"));
  EXPECT_EQ(rig.view->Take(), (Strings{"Sprite TowerIcon", "Name A tower", "Show", "CloseConversionView"}));

  // The {0} in the description is replaced by the name found for pet 3, which turns it into "Mimi
  // joins you!".
  rig.milestoneCard->OpenPetAward(
      MileStoneCardRig::Row(Rewards::MileStoneAwardTypeEnum::Pet, 3, 0, "{0} joins you!"));
  EXPECT_EQ(rig.view->Take(),
            (Strings{"Sprite MimiSitting", "Name Mimi joins you!", "Show", "CloseConversionView"}));
  rig.view->onClick();  // the cat card's own button closes it
  EXPECT_EQ(rig.view->Take(), Strings{"Hide"});
}

}  // namespace
