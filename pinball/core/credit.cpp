/*
 * Keeps the game's coin balance, shows it, charges it for balls and refreshes it after a store
 * purchase. Changes go through CreditModel::SetCredit, whose listener, connected in
 * CreditPresenter::SetUp, copies the new balance to the view. The plus button travels the other
 * way, from view to presenter to the store procedure, which opens the store. Spending is not
 * stored as a sum but worked out from the number of balls bought.
 */
#include "pinball/core/credit.h"

#include <string>

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/audio/audio_players.h"
#include "framework/numbers/ui_number.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/core/score.h"
#include "slotgame/game_system_store_panel_handler.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PinBall {

namespace {
// Nine digits give room for balances up to 999,999,999.
constexpr int kCreditDigits = 9;
}

void CreditModel::SetCredit(int credit) {
  // Stored before the listener runs, because the listener takes no value and reads the balance
  // back. It runs even if the balance is unchanged.
  score_ = credit;
  onCreditChanged_.Invoke();
}

void CreditView::SetParts(GameFramework::Numbers::UINumber* creditNumber, GameUI::UIButtonView* plusButton) {
  creditNumber_ = creditNumber;
  plusButton_ = plusButton;
}

void CreditView::SetUpHook_() {
  GameFramework::ObjectChecker::CheckNull(creditNumber_);
  GameFramework::ObjectChecker::CheckNull(plusButton_);
  creditNumber_->SetUp();
  plusButton_->SetUp();
  // Comes last because it writes 0 into the number, which has to be set up by then.
  Initialize();
}

void CreditView::SetCredit(int credit) { creditNumber_->SetNumber(credit); }

int CreditView::GetCredit() const { return creditNumber_->GetNumber(); }

Engine::Subscription CreditView::RegisterOnPressPlusButtonEvent(std::function<void()> action) {
  return plusButton_->RegisterOnClick(std::move(action));
}

void CreditView::PlayPressPlusButtonSound() {
  // The sound player is injected; without one the button works silently.
  if (gameSoundPlayer_) gameSoundPlayer_->Play(GameFramework::Audio::SoundClip::ScaleUI);
}

Engine::ObjectTemplate CreditViewTemplate() {
  return Engine::ObjectTemplate("CreditView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<CreditView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    Engine::GameObject& number = object.CreateChild("creditNumber_");
    number.AddComponent<Engine::RectTransform>();
    for (int digit = 0; digit < kCreditDigits; ++digit)
      number.CreateChild("NumberImage" + std::to_string(digit)).AddComponent<Engine::UI::Image>();
    view->SetParts(number.AddComponent<GameFramework::Numbers::UINumber>(),
                   GameUI::CreateUIButton(object, "plusButton_"));
  });
}

CreditPresenter::CreditPresenter(std::shared_ptr<CreditModel> model, std::shared_ptr<BallScoreRatio> ratio,
                                 std::shared_ptr<CreditView> view)
    : model_(std::move(model)), ratio_(std::move(ratio)), view_(std::move(view)) {}

void CreditPresenter::SetUp() {
  // The view is prepared before the listeners are connected, as both of them rely on its number
  // and button.
  view_->SetUp();
  creditChanged_ = model_->RegisterOnCreditChangedEvent([this] { view_->SetCredit(model_->GetCredit()); });
  plusPressed_ = view_->RegisterOnPressPlusButtonEvent([this] { OnPressPlusButton_(); });
}

void CreditPresenter::Initialize() {
  // Goes through the model, so after SetUp the shown number drops to 0 as well.
  model_->SetCredit(0);
  spendBallCount_ = 0;
}

bool CreditPresenter::BuyOneBall() {
  const float price = ratio_->GetBallPrice();
  // Compares the untruncated price: at 2.5 a balance of 2 is refused, while a balance of 3 pays 2
  // and keeps 1. Written as a negation so that a price that is not a number is refused too.
  if (!(price <= static_cast<float>(model_->GetCredit()))) return false;
  // Counted before the balance changes, so code run by the balance listener already finds this
  // ball in GetSpendCredits.
  ++spendBallCount_;
  model_->SubCredit(static_cast<int>(price));
  return true;
}

bool CreditPresenter::IsCreditNotEnough() const {
  return static_cast<float>(model_->GetCredit()) < ratio_->GetBallPrice();
}

int CreditPresenter::GetSpendCredits() const {
  // Truncates the price before multiplying, to match what BuyOneBall takes: 3 balls at 2.5 make 6,
  // not 7. The price is the one in force at the time of the call.
  return spendBallCount_ * static_cast<int>(ratio_->GetBallPrice());
}

void CreditPresenter::OnPressPlusButton_() {
  view_->PlayPressPlusButtonSound();
  onPressPlusButton_.Invoke();
}

CreditStoreProcedure::CreditStoreProcedure(
    std::shared_ptr<CreditPresenter> creditPresenter,
    std::shared_ptr<GameSystem::GameSystemStorePanelHandler> storePanelHandler)
    : creditPresenter_(std::move(creditPresenter)), storePanelHandler_(std::move(storePanelHandler)) {}

void CreditStoreProcedure::SetUp() {
  plusPressed_ = creditPresenter_->RegisterOnPressPlusButtonEvent([this] { ShowStore(); });
}

void CreditStoreProcedure::ShowStore() {
  // Registered on each opening and before the store is shown, so a purchase made there finds its
  // listener; the new subscription takes the place of the one held before.
  purchased_ = storePanelHandler_->RegisterOnSuccessPurchaseCreditEvent(
      [this](int currentPlayerCredit) { OnSuccessPurchaseCreditEvent_(currentPlayerCredit); });
  // The store is told this game's spending before it opens.
  storePanelHandler_->SetGameSpendCoin(creditPresenter_->GetSpendCredits());
  storePanelHandler_->ShowStore();
}

void CreditStoreProcedure::OnSuccessPurchaseCreditEvent_(int currentPlayerCredit) {
  // Runs before the balance is updated, so the action still sees the old credit. It starts as an
  // empty lambda, which makes the call valid when nobody has registered.
  playerPurchaseCreditEvent_();
  const int spent = creditPresenter_->GetSpendCredits();
  // The account's figure does not have this game's balls taken off, so they are subtracted here:
  // 500 coins after the purchase with 120 spent leave a balance of 380.
  creditPresenter_->SetCredit(currentPlayerCredit - spent);
  storePanelHandler_->SetGameSpendCoin(spent);
}

ENGINE_DI_FACTORY(CreditModel)
ENGINE_DI_FACTORY(CreditPresenter)
ENGINE_DI_FACTORY(CreditStoreProcedure)
ENGINE_DI_FACTORY(MockCreditStoreProcedure)

}  // namespace GameLogic::PinBall
