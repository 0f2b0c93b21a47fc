/*
 * Tests the item tip presenters against one fake view that writes its calls as lines of text, so a
 * check compares a whole sequence and not single values. A test calls the presenter, plays the
 * player by invoking the confirm or cancel listener, and then takes the list. Handlers that a test
 * registers can write to the same list, which makes the order of sounds, actions and hiding
 * visible.
 */
#include "ui/tips/item_tip_presenters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "support/shipped_texts.h"
#include "ui/widgets/ui_button_view.h"

namespace {

using GameFramework::Audio::SoundClip;
using Calls = std::vector<std::string>;

// One fake for every item tip: calls recorded as lines, buttons pressed by the test.
struct FakeItemTipView : GameUI::IItemQueryTipView,
                         GameUI::IPurchaseSpecifyTipView,
                         GameUI::IItemExplanationTipView,
                         GameUI::ISpecifyTipView {
  Calls calls;
  // The interfaces use two names for the same registration, and both lead to this listener, so
  // confirm() stands for a press whichever presenter is tested. The cancel listener below works
  // the same way.
  Engine::SingleListener<> confirm;
  Engine::SingleListener<> cancel;
  // Returns the lines so far and leaves an empty list, so each check covers only the calls since
  // the one before.
  Calls Take() { return std::exchange(calls, {}); }
  void Record(std::string call) { calls.push_back(std::move(call)); }

  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  Engine::Subscription RegisterOnConfirmButtonClickEvent(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  Engine::Subscription RegisterOnCancelButtonClickEvent(std::function<void()> action) override {
    return cancel.Register(std::move(action));
  }
  void SetQueryTitle(const std::string& title) override { Record("query " + title); }
  // SetPaymentTypeSprite further down writes the same "payment" line, so expectations read alike
  // for both interfaces.
  void SetPaymentSprite(const Engine::Sprite& sprite) override { Record("payment " + sprite.Name()); }
  void SetItemTitle(const std::string& itemName) override { Record("item " + itemName); }
  void SetConsumptionTitle(const std::string& price) override { Record("price " + price); }
  void SetSubTitleActive(bool active) override { Record(active ? "subtitle on" : "subtitle off"); }
  void SetLeftItemStatus(const Engine::Sprite& sprite, const std::string& name) override {
    Record("left " + sprite.Name() + " " + name);
  }
  void SetRightItemStatus(const Engine::Sprite& sprite, const std::string& name) override {
    Record("right " + sprite.Name() + " " + name);
  }
  void SetConsumeAmountText(const std::string& amount) override { Record("amount " + amount); }
  void SetPaymentTypeSprite(const Engine::Sprite& sprite) override { Record("payment " + sprite.Name()); }
  void SetTitle(const std::string& title) override { Record("title " + title); }
  void SetDescription(const std::string& description) override { Record("description " + description); }
  void SetItemSprite(const Engine::Sprite& sprite) override { Record("sprite " + sprite.Name()); }
  void SetLeftItemSprite(const Engine::Sprite& sprite) override { Record("left " + sprite.Name()); }
  void SetRightItemSprite(const Engine::Sprite& sprite) override { Record("right " + sprite.Name()); }
  void SetAsLastSibling() override { Record("on top"); }
  // The named sound methods below go through this one, so a sound leaves the same kind of line
  // however the presenter asks for it.
  void PlaySound(SoundClip clip) override {
    Record("sound " + std::string(GameFramework::Audio::ToString(clip)));
  }
  // The buy question's own sounds, as its view plays them.
  void PlayClickCancelButtonSound() override { PlaySound(SoundClip::No); }
  void PlayClickConfirmButtonSound() override { PlaySound(SoundClip::BestYes); }
  void PlayOpenWindowSound() override { PlaySound(SoundClip::ScaleUI); }
  void Show() override { Record("Show"); }
  void Hide() override { Record("Hide"); }
};

TEST(ItemQueryTipPresenter, OpensWithTheLocalizedQuestionAndButtonsSoundBeforeTheirActions) {
  Engine::Runtime runtime;
  // The sprite store is a component, so it needs a runtime and an object even though the view is a
  // fake.
  auto* payments = runtime.CreateObject("Payments").AddComponent<GameUI::SpriteWareHouse>();
  // Sprites are picked by position: 0 is None, 1 is Diamond, 2 is Coin. Index 2 below therefore
  // gives "payment Coin", and index 4 is past the end and throws.
  payments->SetSprites({Engine::Sprite("None"), Engine::Sprite("Diamond"), Engine::Sprite("Coin")});
  auto view = std::make_shared<FakeItemTipView>();
  GameUI::ItemQueryTipPresenter presenter(view, TestSupport::ShippedEnglishTexts(),
                                          std::shared_ptr<GameUI::SpriteWareHouse>(payments, [](auto*) {}));
  // Writes to the view's own list, which is how the check below sees that the sound comes before
  // the action.
  presenter.RegisterOnClickConfirmButton([&] { view->Record("buy"); });
  presenter.RegisterOnClickCancelButton([&] { view->Record("keep"); });
  presenter.SetPaymentSprite(2);
  // The price 150 arrives as the text "150", and the false turns the subtitle off.
  presenter.SetItemConsumptionContent("Fish", 150, false);
  presenter.Open();
  EXPECT_EQ(view->Take(), (Calls{"payment Coin", "item Fish", "price 150", "subtitle off",
                                 "query Buy this item?", "sound ScaleUI", "Show"}));
  view->confirm();
  view->cancel();
  EXPECT_EQ(view->Take(), (Calls{"sound BestYes", "buy", "sound No", "keep"}));
  EXPECT_THROW(presenter.SetPaymentSprite(4), GameFramework::IndexOutOfRangeException);
}

TEST(PurchaseSpecifyTipPresenter, AmountsInShortestFormAndCloseSaysNo) {
  auto view = std::make_shared<FakeItemTipView>();
  GameUI::PurchaseSpecifyTipPresenter presenter(view);
  // Whole amounts lose their decimal point and others keep only the digits they need: 150.0 gives
  // "150", 1.5 gives "1.5" and 0.0 gives "0".
  for (float amount : {150.0f, 1.5f, 0.0f}) presenter.SetConsumeAmountText(amount);
  EXPECT_EQ(view->Take(), (Calls{"amount 150", "amount 1.5", "amount 0"}));
  // Ties the cancel button to the presenter's close event, so pressing it below runs the closing
  // path.
  presenter.RegisterOnCancelButtonClickEvent([&] { presenter.OnClickCloseButtonEvent(); });
  presenter.Open();
  view->cancel();
  presenter.PlayOnClickConfirmButtonSound();
  presenter.Hide();
  // Opening gives the first two lines, and the cancel press gives "sound No" and "Hide" through
  // the close event. The last two come from the direct calls to the confirm sound and Hide.
  EXPECT_EQ(view->Take(), (Calls{"sound ScaleUI", "Show", "sound No", "Hide", "sound BestYes", "Hide"}));
}

TEST(ItemExplanationTipViewPresenter, ShowsOnTopAndConfirmHidesBeforeTheSound) {
  auto view = std::make_shared<FakeItemTipView>();
  GameUI::ItemExplanationTipViewPresenter presenter(view);
  presenter.SetUp();
  presenter.SetTitle("Fish");
  // Clearing writes empty strings to the view, which leaves the lines "title " and "description "
  // with nothing after the space.
  presenter.ClearContents();
  presenter.Show();
  // The test registers no handler, so the "Hide" and "sound Yes" that follow are the presenter's
  // own reaction to the button.
  view->confirm();
  EXPECT_EQ(view->Take(), (Calls{"title Fish", "title ", "description ", "on top", "Show", "sound ScaleUI",
                                 "Hide", "sound Yes"}));
}

TEST(SpecifyTipPresenter, ARegisteredHandlerReplacesTheEarlierOne) {
  auto view = std::make_shared<FakeItemTipView>();
  GameUI::SpecifyTipPresenter presenter(view);
  presenter.RegisterOnClickConfirmButton([&] { view->Record("first"); });
  // Takes the place of the first handler instead of joining it, so one press writes "second"
  // alone.
  presenter.RegisterOnClickConfirmButton([&] { view->Record("second"); });
  presenter.SetLeftItemSprite(Engine::Sprite("Coin"));
  view->confirm();
  EXPECT_EQ(view->Take(), (Calls{"left Coin", "second"}));
}

}  // namespace
