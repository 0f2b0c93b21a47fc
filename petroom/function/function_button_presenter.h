/*
 * Joins the model of open buttons to the function bar's view. Features register an action per
 * button and receive a subscription, while SetUp connects the view's clicks to those actions. The
 * state held here is the listeners, the click subscriptions and the ad button's clickable flag;
 * the open flags live in the shared model.
 */
#pragma once
// The function bar's click routing, shown set and the hint and ad-button setters other features call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "petroom/function/function_button_model.h"

namespace GameLogic::PetRoomSystem {

// A forward declaration is enough, as this header holds the view just through shared_ptr; the
// implementation, which calls it, includes the full type.
class IFunctionUIView;

class FunctionButtonPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<FunctionButtonModel, IFunctionUIView>;
  FunctionButtonPresenter(std::shared_ptr<FunctionButtonModel> functionButtonModel,
                          std::shared_ptr<IFunctionUIView> functionUiView);
  // Virtual so that a subclass overriding SetNewAchievementHint can be deleted through a pointer
  // to this class.
  virtual ~FunctionButtonPresenter() = default;
  // Routes the view's ten buttons, opens all nine types and shows them.
  void SetUp();

  // Each replaces one click action.
  Engine::Subscription RegisterClickStoreButtonEvent(Action action);
  Engine::Subscription RegisterFacilityButtonOnClickEvent(Action action);
  Engine::Subscription RegisterOnClickDailyRewardButtonEvent(Action action);
  Engine::Subscription RegisterOnClickAchievementButtonEvent(Action action);
  Engine::Subscription RegisterOnClickTakePhotoButtonEvent(Action action);
  Engine::Subscription RegisterOnClickSettingButtonEvent(Action action);
  Engine::Subscription RegisterOnClickAdvertisingButtonEvent(Action action);
  Engine::Subscription RegisterOnClickAdvertisingDisableButtonEvent(Action action);
  Engine::Subscription RegisterOnClickGaShaPonRoomButtonEvent(Action action);
  Engine::Subscription RegisterOnClickAnnouncementButton(Action action);
  Engine::Subscription RegisterOnClickSeasonPassButton(Action action);

  // Sets the type's flag, then shows exactly the open buttons.
  void SetFunctionButtonActive(FunctionButtonType type, bool isActive);
  void Show();
  void Hide();
  void SetNewFacilityHintObjectActive(bool active);
  // The one hint setter a subclass can override; calls through this type then reach the override.
  virtual void SetNewAchievementHint(bool active);
  void SetSeasonPassHint(bool active);
  void SetAnnouncementHint(bool active);

  // The ad button, driven by the rewarded-ads feature.
  void OpenAdButton();
  void SetAdvertisingButtonMaskActive(bool active);
  void SetAdvertisingButtonTimeText(const std::string& text);
  void SetAdvertisingButtonTimeActive(bool active);
  void SetAdvertisingButtonResetTimeText(const std::string& text);
  void SetAdvertisingButtonResetTimeActive(bool active);
  // Only chooses which action a click on the ad button runs.
  void SetAdvertisingButtonClickAble(bool clickable) { isAdvertisementButtonActive_ = clickable; }

 private:
  // Has to follow a change to the model's flags, since changing a flag does not itself update the
  // view.
  void ShowOpenButtons_();
  void OnClickWithSound_(const Engine::SingleListener<>& action);
  void OnClickAdvertising_();

  // Shared ownership: a flag changed directly on the model reaches the view only at the next
  // ShowOpenButtons_ call.
  std::shared_ptr<FunctionButtonModel> functionButtonModel_;
  std::shared_ptr<IFunctionUIView> functionUiView_;
  Engine::SingleListener<> onClickShopButtonEvent_;
  Engine::SingleListener<> onClickFacilityButtonEvent_;
  Engine::SingleListener<> onClickDailyRewardButtonEvent_;
  Engine::SingleListener<> onClickAchievementButtonEvent_;
  Engine::SingleListener<> onClickTakePhotoButtonEvent_;
  Engine::SingleListener<> onClickSettingUiButtonEvent_;
  Engine::SingleListener<> onClickAdvertisingButtonEvent_;
  Engine::SingleListener<> onClickAdvertisingDisableButtonEvent_;
  Engine::SingleListener<> onClickGaShaPonRoomButtonEvent_;
  Engine::SingleListener<> onClickAnnouncementButton_;
  Engine::SingleListener<> onClickSeasonPassButton_;
  // False until SetAdvertisingButtonClickAble(true), so until then a click runs the disabled
  // action.
  bool isAdvertisementButtonActive_ = false;
  // The lambdas registered for these handles capture this. Declared last, the handles are
  // destroyed first, before the listeners that the lambdas call.
  std::vector<Engine::Subscription> viewClicks_;
};
ENGINE_DI_FACTORY_DECL(FunctionButtonPresenter)

}  // namespace GameLogic::PetRoomSystem
