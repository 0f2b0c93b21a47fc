/*
 * Separates what callers may ask of the bar from the engine objects that carry it out.
 * IFunctionUIView speaks of buttons by role or number and of hints by flag, while FunctionUIView
 * holds the actual parts and forwards each request to one of them. Parts carries the pointers from
 * the template into the view, and SetUpHook_ prepares them before the interface is used. Click
 * registrations return a subscription that the caller has to keep, since the view stores none.
 */
#pragma once
// The room's function bar: the buttons that open the room's other features, and their hint marks.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
}
namespace GameUI {
class UIButtonView;
}
namespace GameLogic::AdsSystem {
class AdvertisingButtonView;
}

namespace GameLogic::PetRoomSystem {

// Code written against this interface needs neither the button types nor the engine objects, which
// makes it possible to stand another bar in for FunctionUIView.
class IFunctionUIView {
 public:
  // Lets an implementation be destroyed correctly through a pointer to the interface.
  virtual ~IFunctionUIView() = default;
  using Action = std::function<void()>;
  // Shows exactly the typed buttons at the given indexes; the season-pass button is left as it is.
  virtual void SetFunctionButtonActive(const std::vector<int>& indexes) = 0;
  // Each sets its button's single click handler.
  virtual Engine::Subscription RegisterOnClickShopButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickFacilityButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickDailyRewardButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickAchievementButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickTakePhotoButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickSettingUIButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickAdvertisingButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickGaShaPonRoomButtonEvent(Action action) = 0;
  virtual Engine::Subscription RegisterOnClickSeasonPassButtonEvent(Action action) = 0;
  // Applies to the bar as a whole, whereas SetFunctionButtonActive chooses among the buttons
  // inside it.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Takes the wanted state, not a toggle, so repeating the same value is harmless. The three other
  // hint setters follow the same rule.
  virtual void SetNewFacilityHintObjectActive(bool active) = 0;
  virtual void SetNewAchievementHint(bool active) = 0;
  virtual void SetSeasonPassHint(bool active) = 0;
  virtual void SetAnnouncementHint(bool active) = 0;
  // The ad button's visibility, mask, texts and clickability are independent settings here;
  // changing one does not make the view adjust another.
  virtual void SetAdvertisingButtonActive(bool active) = 0;
  virtual void SetAdvertisingButtonMaskActive(bool active) = 0;
  virtual void SetAdvertisingButtonTimeText(const std::string& text) = 0;
  virtual void SetAdvertisingButtonTimeActive(bool active) = 0;
  virtual void SetAdvertisingButtonResetTimeText(const std::string& text) = 0;
  virtual void SetAdvertisingButtonResetTimeActive(bool active) = 0;
  // Enables or disables the ad button's clicks.
  virtual void SetAdvertisingButtonClickAble(bool clickable) = 0;
  // The Register methods do not call this, so code that wants the click sound through the view has
  // to ask for it.
  virtual void PlayClickButtonSound() = 0;
  virtual Engine::Subscription RegisterOnClickAnnouncementButton(Action action) = 0;
};

// Joins the screen behaviour, the interface and sound playing in one component. Show and Hide
// exist both in the screen base and in the interface, which is why they are overridden explicitly
// below.
class FunctionUIView : public GameFramework::ScreenViewBase,
                       public IFunctionUIView,
                       public GameUI::SoundingView {
 public:
  // Named fields let the template fill the parts in any order without mixing up nine pointers of
  // the same type. Each defaults to null, so a forgotten one arrives as null at the checks in
  // SetUpHook_.
  struct Parts {
    GameUI::UIButtonView* shopButton = nullptr;
    GameUI::UIButtonView* settingUIButton = nullptr;
    GameUI::UIButtonView* facilityButton = nullptr;
    GameUI::UIButtonView* dailyRewardButton = nullptr;
    GameUI::UIButtonView* achievementButton = nullptr;
    GameUI::UIButtonView* takePhotoButton = nullptr;
    GameUI::UIButtonView* gaShaPonRoomButton = nullptr;
    GameUI::UIButtonView* announcementButton = nullptr;
    GameUI::UIButtonView* seasonPassButton = nullptr;
    AdsSystem::AdvertisingButtonView* advertisingButton = nullptr;
    Engine::GameObject* newFacilityHintObject = nullptr;
    Engine::GameObject* newAchievementHintObject = nullptr;
    Engine::GameObject* seasonPassHintObject = nullptr;
    Engine::GameObject* announcementHintObject = nullptr;
  };
  // Has to be called before SetUpHook_, which reads the stored pointers. A new part needs a field
  // in Parts, a member below, a copy in this method and a check in the hook.
  void SetParts(const Parts& parts);

  void SetFunctionButtonActive(const std::vector<int>& indexes) override;
  Engine::Subscription RegisterOnClickShopButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickFacilityButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickDailyRewardButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickAchievementButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickTakePhotoButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickSettingUIButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickAdvertisingButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickGaShaPonRoomButtonEvent(Action action) override;
  Engine::Subscription RegisterOnClickSeasonPassButtonEvent(Action action) override;
  // The base name is required: a plain Show() would call this override again and recurse without
  // end. Hide follows the same pattern.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetNewFacilityHintObjectActive(bool active) override;
  void SetNewAchievementHint(bool active) override;
  void SetSeasonPassHint(bool active) override;
  void SetAnnouncementHint(bool active) override;
  void SetAdvertisingButtonActive(bool active) override;
  void SetAdvertisingButtonMaskActive(bool active) override;
  void SetAdvertisingButtonTimeText(const std::string& text) override;
  void SetAdvertisingButtonTimeActive(bool active) override;
  void SetAdvertisingButtonResetTimeText(const std::string& text) override;
  void SetAdvertisingButtonResetTimeActive(bool active) override;
  void SetAdvertisingButtonClickAble(bool clickable) override;
  void PlayClickButtonSound() override;
  Engine::Subscription RegisterOnClickAnnouncementButton(Action action) override;

 protected:
  // Checks every part, sets the buttons up, and hides the facility, achievement and season-pass hints
  // (the announcement hint keeps its state).
  void SetUpHook_() override;

 private:
  // The pointers down to the hints are raw and never deleted by this class. They stay null until
  // SetParts and must not outlive the objects they point to.
  GameUI::UIButtonView* shopButton_ = nullptr;
  GameUI::UIButtonView* settingUIButton_ = nullptr;
  GameUI::UIButtonView* facilityButton_ = nullptr;
  GameUI::UIButtonView* dailyRewardButton_ = nullptr;
  GameUI::UIButtonView* achievementButton_ = nullptr;
  GameUI::UIButtonView* takePhotoButton_ = nullptr;
  GameUI::UIButtonView* gaShaPonRoomButton_ = nullptr;
  GameUI::UIButtonView* announcementButton_ = nullptr;
  // Kept out of allFunctionButtons_, so no index reaches it and SetFunctionButtonActive cannot
  // hide it.
  GameUI::UIButtonView* seasonPassButton_ = nullptr;
  // Stored under its own type for the mask, time and reset-time calls; the array below holds the
  // same button as a plain UIButtonView.
  AdsSystem::AdvertisingButtonView* advertisingButton_ = nullptr;
  Engine::GameObject* newFacilityHintObject_ = nullptr;
  Engine::GameObject* newAchievementHintObject_ = nullptr;
  Engine::GameObject* seasonPassHintObject_ = nullptr;
  Engine::GameObject* announcementHintObject_ = nullptr;
  // In type order: facility, shop, daily reward, achievement, setting, announcement, gacha room,
  // advertising, take photo.
  std::array<GameUI::UIButtonView*, 9> allFunctionButtons_{};
};
// "FunctionUIView" with its ten buttons and four hint marks, named after their fields.
Engine::ObjectTemplate FunctionUIViewTemplate();

}  // namespace GameLogic::PetRoomSystem
