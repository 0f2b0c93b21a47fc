/*
 * Sits between the function bar's view and the features behind it. View clicks enter through the
 * lambdas made in SetUp and end in the listener a feature registered for that button; the shown
 * set goes the other way, from the model's flags to the view as a list of indexes. Clicks are
 * routed once SetUp has run, but features may register before or after it, because the lambdas use
 * the listener members at click time. The hint setters pass straight to the view and keep no state
 * here.
 */
#include "petroom/function/function_button_presenter.h"

#include "engine/container/factory.h"
#include "petroom/function/function_ui_view.h"

namespace GameLogic::PetRoomSystem {

FunctionButtonPresenter::FunctionButtonPresenter(std::shared_ptr<FunctionButtonModel> functionButtonModel,
                                                 std::shared_ptr<IFunctionUIView> functionUiView)
    : functionButtonModel_(std::move(functionButtonModel)), functionUiView_(std::move(functionUiView)) {}

void FunctionButtonPresenter::SetUp() {
  IFunctionUIView& view = *functionUiView_;
  // Drops the handles of an earlier run first, so the list holds just one set of ten.
  viewClicks_.clear();
  viewClicks_.push_back(view.RegisterOnClickShopButtonEvent([this] { onClickShopButtonEvent_(); }));
  // This button and the photo button go through OnClickWithSound_; the other routes start no sound
  // from here.
  viewClicks_.push_back(
      view.RegisterOnClickFacilityButtonEvent([this] { OnClickWithSound_(onClickFacilityButtonEvent_); }));
  viewClicks_.push_back(
      view.RegisterOnClickDailyRewardButtonEvent([this] { onClickDailyRewardButtonEvent_(); }));
  viewClicks_.push_back(
      view.RegisterOnClickAchievementButtonEvent([this] { onClickAchievementButtonEvent_(); }));
  viewClicks_.push_back(
      view.RegisterOnClickTakePhotoButtonEvent([this] { OnClickWithSound_(onClickTakePhotoButtonEvent_); }));
  viewClicks_.push_back(view.RegisterOnClickSettingUIButtonEvent([this] { onClickSettingUiButtonEvent_(); }));
  viewClicks_.push_back(view.RegisterOnClickAdvertisingButtonEvent([this] { OnClickAdvertising_(); }));
  viewClicks_.push_back(
      view.RegisterOnClickGaShaPonRoomButtonEvent([this] { onClickGaShaPonRoomButtonEvent_(); }));
  viewClicks_.push_back(view.RegisterOnClickSeasonPassButtonEvent([this] { onClickSeasonPassButton_(); }));
  viewClicks_.push_back(view.RegisterOnClickAnnouncementButton([this] { onClickAnnouncementButton_(); }));
  // Writes the model directly so that the view is updated once after the loop instead of nine
  // times. A type closed before SetUp is opened again here.
  for (int i = 0; i < kFunctionButtonTypeCount; ++i)
    functionButtonModel_->SetFunctionButtonActive(static_cast<FunctionButtonType>(i), true);
  ShowOpenButtons_();
}

// The returned handle is the caller's to keep, as this class stores just the view's; the same goes
// for the Register methods below.
Engine::Subscription FunctionButtonPresenter::RegisterClickStoreButtonEvent(Action action) {
  return onClickShopButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterFacilityButtonOnClickEvent(Action action) {
  return onClickFacilityButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickDailyRewardButtonEvent(Action action) {
  return onClickDailyRewardButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickAchievementButtonEvent(Action action) {
  return onClickAchievementButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickTakePhotoButtonEvent(Action action) {
  return onClickTakePhotoButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickSettingButtonEvent(Action action) {
  return onClickSettingUiButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickAdvertisingButtonEvent(Action action) {
  return onClickAdvertisingButtonEvent_.Register(std::move(action));
}
// This action runs in place of the advertising one while the button is set not clickable, the
// state it starts in.
Engine::Subscription FunctionButtonPresenter::RegisterOnClickAdvertisingDisableButtonEvent(Action action) {
  return onClickAdvertisingDisableButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickGaShaPonRoomButtonEvent(Action action) {
  return onClickGaShaPonRoomButtonEvent_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickAnnouncementButton(Action action) {
  return onClickAnnouncementButton_.Register(std::move(action));
}
Engine::Subscription FunctionButtonPresenter::RegisterOnClickSeasonPassButton(Action action) {
  return onClickSeasonPassButton_.Register(std::move(action));
}

// The flag must change before the list is read; the whole list is sent even if the flag already
// had this value.
void FunctionButtonPresenter::SetFunctionButtonActive(FunctionButtonType type, bool isActive) {
  functionButtonModel_->SetFunctionButtonActive(type, isActive);
  ShowOpenButtons_();
}

// Neither Show nor Hide touches the model's flags or resends the list of open buttons.
void FunctionButtonPresenter::Show() { functionUiView_->Show(); }
void FunctionButtonPresenter::Hide() { functionUiView_->Hide(); }
void FunctionButtonPresenter::SetNewFacilityHintObjectActive(bool active) {
  functionUiView_->SetNewFacilityHintObjectActive(active);
}
void FunctionButtonPresenter::SetNewAchievementHint(bool active) {
  functionUiView_->SetNewAchievementHint(active);
}
void FunctionButtonPresenter::SetSeasonPassHint(bool active) { functionUiView_->SetSeasonPassHint(active); }
void FunctionButtonPresenter::SetAnnouncementHint(bool active) {
  functionUiView_->SetAnnouncementHint(active);
}

// Acts on the view alone: the model's Advertising flag and the choice of click action stay as they
// are.
void FunctionButtonPresenter::OpenAdButton() { functionUiView_->SetAdvertisingButtonActive(true); }
void FunctionButtonPresenter::SetAdvertisingButtonMaskActive(bool active) {
  functionUiView_->SetAdvertisingButtonMaskActive(active);
}
// Passes the text alone; visibility has its own call, as with the reset time below.
void FunctionButtonPresenter::SetAdvertisingButtonTimeText(const std::string& text) {
  functionUiView_->SetAdvertisingButtonTimeText(text);
}
void FunctionButtonPresenter::SetAdvertisingButtonTimeActive(bool active) {
  functionUiView_->SetAdvertisingButtonTimeActive(active);
}
void FunctionButtonPresenter::SetAdvertisingButtonResetTimeText(const std::string& text) {
  functionUiView_->SetAdvertisingButtonResetTimeText(text);
}
void FunctionButtonPresenter::SetAdvertisingButtonResetTimeActive(bool active) {
  functionUiView_->SetAdvertisingButtonResetTimeActive(active);
}

// With just Shop and Setting open the view gets {1, 4}; with none open, an empty list.
void FunctionButtonPresenter::ShowOpenButtons_() {
  functionUiView_->SetFunctionButtonActive(functionButtonModel_->GetActiveButtonIndex());
}

// The sound is requested before the action, so it comes first whatever the action does to the bar.
// The reference is to the member listener, so a replaced action takes effect without another
// SetUp.
void FunctionButtonPresenter::OnClickWithSound_(const Engine::SingleListener<>& action) {
  functionUiView_->PlayClickButtonSound();
  action();
}

// The flag is read at each click, so a change applies from the next click without registering
// again.
void FunctionButtonPresenter::OnClickAdvertising_() {
  if (isAdvertisementButtonActive_)
    onClickAdvertisingButtonEvent_();
  else
    onClickAdvertisingDisableButtonEvent_();
}

ENGINE_DI_FACTORY(FunctionButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
