#pragma once
// The announcement board: its list of rows under three tabs, one row of the list, and the detail page of
// a post with its text, pictures and award.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonSpriteView;
class UIButtonView;
}  // namespace GameUI

namespace GameLogic::RewardSystem {

struct AnnouncementDefinition;
enum class AnnouncementType;

// One post of the board's list.
class AnnouncementUnitView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::RectTransform* unitRectTransform = nullptr;  // its height is the row height
    GameUI::UIButtonView* enterDetailButton = nullptr;
    Engine::UI::Text* eventNewsTypeText = nullptr;
    Engine::UI::Text* eventNewsTitleText = nullptr;
    Engine::UI::Text* eventNewsDateText = nullptr;
    Engine::UI::Image* backgroundImage = nullptr;
    Engine::GameObject* awardHintObject = nullptr;  // the row's red dot
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  float GetHeight() const;
  Engine::Subscription RegisterEnterDetailButtonClickEvent(std::function<void()> action);
  // Kind, title (the two characters "\n" break its line), date, picture and the unclaimed dot.
  void SetEventNewsMessage(const AnnouncementDefinition& definition);

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};
Engine::ObjectTemplate AnnouncementUnitViewTemplate();

class IAnnouncementView {
 public:
  virtual ~IAnnouncementView() = default;
  virtual Engine::Subscription RegisterOnCloseButtonClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnAllAnnouncementTagClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnActivityTagClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnSystemTagClickEvent(std::function<void()> action) = 0;
  // The one handler of that row's detail button; an index outside the rows takes nothing.
  virtual Engine::Subscription RegisterEnterDetailButtonClickEvent(int index,
                                                                   std::function<void()> action) = 0;
  // Builds the list's rows once, stacked from the top, and scrolls to the top.
  virtual void BuildAnnouncementUnitViews(int newsAmount) = 0;
  // The first activeAmount rows shown (the others hidden), the list as high as they are, at the top.
  virtual void SetEventNewsUnitActive(int activeAmount) = 0;
  // Every tab unselected, then the type's selected.
  virtual void SelectEventNewsButton(AnnouncementType type) = 0;
  virtual void SetEventNewsUnitViewData(int index, const AnnouncementDefinition& definition) = 0;
  virtual void SetAnnouncementHintActive(bool active) = 0;
  virtual void PlayOpenWindowSound() = 0;
  virtual void PlayOnClickIconButtonSound() = 0;
  virtual void PlayOnClickCloseButtonEvent() = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
};

class AnnouncementView : public GameFramework::ScreenViewBase,
                         public IAnnouncementView,
                         public GameUI::SoundingView {
 public:
  struct Parts {
    Engine::ObjectTemplate newsUnitView;  // the row
    GameUI::UIButtonView* closeButton = nullptr;
    Engine::RectTransform* contentRect = nullptr;
    GameUI::UIButtonSpriteView* allEventNewsButton = nullptr;
    GameUI::UIButtonSpriteView* activityEventNewsButton = nullptr;
    GameUI::UIButtonSpriteView* systemEventNewsButton = nullptr;
    Engine::GameObject* hintObject = nullptr;  // the board's red dot
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  Engine::Subscription RegisterOnCloseButtonClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnAllAnnouncementTagClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnActivityTagClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnSystemTagClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterEnterDetailButtonClickEvent(int index, std::function<void()> action) override;
  void BuildAnnouncementUnitViews(int newsAmount) override;
  void SetEventNewsUnitActive(int activeAmount) override;
  void SelectEventNewsButton(AnnouncementType type) override;
  void SetEventNewsUnitViewData(int index, const AnnouncementDefinition& definition) override;
  void SetAnnouncementHintActive(bool active) override;
  void PlayOpenWindowSound() override;
  void PlayOnClickIconButtonSound() override;
  void PlayOnClickCloseButtonEvent() override;
  void Hide() override { ScreenViewBase::Hide(); }
  void Show() override { ScreenViewBase::Show(); }
  float GetUnitHeight() const { return unitHeight_; }

 protected:
  void SetUpHook_() override;

 private:
  AnnouncementUnitView* Row_(int index) const;
  void SetContentHeight_(int rows);

  Parts parts_;
  float unitHeight_ = 0.0f;
  std::vector<Engine::ComponentHandle<AnnouncementUnitView>> announcementUnitView_;
};
Engine::ObjectTemplate AnnouncementViewTemplate();

class IAnnouncementContentView {
 public:
  virtual ~IAnnouncementContentView() = default;
  virtual Engine::Subscription RegisterOnExitButtonClickEvent(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnRewardButtonClickEvent(std::function<void()> action) = 0;
  virtual void SetAlreadyRewardObjectActive(bool active) = 0;
  // Shown or hidden with the scroll area's height that goes with it.
  virtual void SetAwardObjectActive(bool active) = 0;
  // The text anew, one line per piece between the two characters "\n"; the text's height follows.
  virtual void SetAnnouncementContent(const std::string& content) = 0;
  virtual void SetAwardSprite(const Engine::Sprite& sprite) = 0;
  virtual void SetTopSprite(const Engine::Sprite& sprite) = 0;
  // "X " and the amount.
  virtual void SetAwardAmount(int amount) = 0;
  virtual void ResetScrollBarPositionY() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayExitButtonClickSound() = 0;
};

class AnnouncementContentView : public GameFramework::ScreenViewBase,
                                public IAnnouncementContentView,
                                public GameUI::SoundingView {
 public:
  // Layout values the template may change.
  struct Settings {
    int contentStartHeight = 30;
    int textPerLineHeight = 32;
    int contentScrollHeight = 400;           // the scroll area without an award
    int contentScrollWithAwardHeight = 360;  // and with one
  };
  struct Parts {
    Engine::RectTransform* contentRectTransform = nullptr;  // the scrolled text
    Engine::RectTransform* scrollBarTransform = nullptr;    // the scroll area
    Engine::GameObject* alreadyRewardObject = nullptr;
    Engine::GameObject* awardObject = nullptr;
    Engine::UI::Text* contentText = nullptr;
    Engine::UI::Image* awardImage = nullptr;
    Engine::UI::Text* awardAmountText = nullptr;
    GameUI::UIButtonView* rewardButton = nullptr;
    GameUI::UIButtonView* exitButton = nullptr;
    Engine::UI::Image* topImage = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetSettings(const Settings& settings) { settings_ = settings; }
  Engine::Subscription RegisterOnExitButtonClickEvent(std::function<void()> action) override;
  Engine::Subscription RegisterOnRewardButtonClickEvent(std::function<void()> action) override;
  void SetAlreadyRewardObjectActive(bool active) override;
  void SetAwardObjectActive(bool active) override;
  void SetAnnouncementContent(const std::string& content) override;
  void SetAwardSprite(const Engine::Sprite& sprite) override;
  void SetTopSprite(const Engine::Sprite& sprite) override;
  void SetAwardAmount(int amount) override;
  void ResetScrollBarPositionY() override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayExitButtonClickSound() override;

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
  Settings settings_;
};
Engine::ObjectTemplate AnnouncementContentViewTemplate();

// The pieces of a server text between the two characters "\n", empty ones kept.
std::vector<std::string> SplitOnLineBreakMark(const std::string& text);

}  // namespace GameLogic::RewardSystem
