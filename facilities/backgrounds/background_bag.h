#pragma once
// The background bag: the owned background objects not placed, with their counts, listed by tab; the bag
// panel's view and its presenter.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "facilities/facility/background_object_type.h"
#include "framework/bases/views.h"

namespace GameUI {
class UIButtonSpriteView;
class UIButtonView;
}  // namespace GameUI

namespace GameLogic::FacilitySystem {

class FacilityBagButtonView;

struct BackgroundBagDefinition {
  int objectId = 0;
  BackgroundObjectType type = BackgroundObjectType::All;
  int objectAmount = 0;
};

// One object taken out of the bag: whether one was there, and how many are left.
struct TakeOffBackgroundBag {
  bool availableTakeOffBg = false;
  int objectId = 0;
  int objectAmount = 0;
};

// The entries, and the same entries by tab: a count changed through one list is seen through the other.
class BackgroundBagModel {
 public:
  static constexpr int objectNotExist_ = -1;
  void SetBag(const std::vector<BackgroundBagDefinition>& bag);
  std::vector<BackgroundBagDefinition> GetBag() const;
  // Every entry for All, else the entries of the tab.
  std::vector<BackgroundBagDefinition> GetBag(BackgroundObjectType type) const;
  int GetObjectVarietyAmount(BackgroundObjectType type) const;
  // Nothing for -1.
  void AddBackground(int objectId, int amount);
  // One fewer when there is one.
  TakeOffBackgroundBag DecreaseBackground(int objectId);

 private:
  using Entry = std::shared_ptr<BackgroundBagDefinition>;
  // The object's entry; an object not in the bag joins it (as All, count 0, on the All list only).
  Entry& Find_(int objectId);
  const std::vector<Entry>& List_(BackgroundObjectType type) const;

  std::vector<Entry> bag_;
  std::map<BackgroundObjectType, std::vector<Entry>> bagOfType_;
};
ENGINE_DI_FACTORY_DECL(BackgroundBagModel)

class IBackgroundBagView {
 public:
  virtual ~IBackgroundBagView() = default;
  virtual Engine::Subscription RegisterClickBgButton(int index, std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickPageMarkButton(int index, std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickCancelButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickPrevPageButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickNextPageButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickExitButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterClickShopButton(std::function<void()> action) = 0;
  virtual void OpenBgButton(int index) = 0;
  virtual void CloseBgButton(int index) = 0;
  virtual void SetBgAmount(int index, int amount) = 0;
  virtual void SetBgSprite(int index, const Engine::Sprite& sprite) = 0;
  // Button index's hint on, the cancel button's off.
  virtual void SelectedBg(int index) = 0;
  virtual void SelectedCancelButton() = 0;
  virtual void UnselectBg(int index) = 0;
  // Every hint off, the cancel button's too.
  virtual void UnselectAllButton() = 0;
  virtual void OpenPageButton() = 0;
  virtual void ClosePageButton() = 0;
  // The item buttons of one page.
  virtual int GetPageButtonAmount() const = 0;
  // Tab `page` selected, every other one not.
  virtual void OpenPage(int page) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class BackgroundBagView : public GameFramework::ScreenViewBase, public IBackgroundBagView {
 public:
  struct Parts {
    FacilityBagButtonView* cancelButton = nullptr;
    GameUI::UIButtonView* prevPageButton = nullptr;
    GameUI::UIButtonView* nextPageButton = nullptr;
    GameUI::UIButtonView* exitButton = nullptr;
    GameUI::UIButtonView* storeButton = nullptr;
    std::vector<FacilityBagButtonView*> facilityButtons;
    // One per tab, index = the tab's value.
    std::vector<GameUI::UIButtonSpriteView*> pageMarkButtonsView;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  const Parts& GetParts() const { return parts_; }

  Engine::Subscription RegisterClickBgButton(int index, std::function<void()> action) override;
  Engine::Subscription RegisterClickPageMarkButton(int index, std::function<void()> action) override;
  Engine::Subscription RegisterClickCancelButton(std::function<void()> action) override;
  Engine::Subscription RegisterClickPrevPageButton(std::function<void()> action) override;
  Engine::Subscription RegisterClickNextPageButton(std::function<void()> action) override;
  Engine::Subscription RegisterClickExitButton(std::function<void()> action) override;
  Engine::Subscription RegisterClickShopButton(std::function<void()> action) override;
  void OpenBgButton(int index) override;
  void CloseBgButton(int index) override;
  void SetBgAmount(int index, int amount) override;
  void SetBgSprite(int index, const Engine::Sprite& sprite) override;
  void SelectedBg(int index) override;
  void SelectedCancelButton() override;
  void UnselectBg(int index) override;
  void UnselectAllButton() override;
  void OpenPageButton() override;
  void ClosePageButton() override;
  int GetPageButtonAmount() const override { return static_cast<int>(parts_.facilityButtons.size()); }
  void OpenPage(int page) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Checks its buttons, sets them up, makes the cancel button clickable and hides the bag.
  void SetUpHook_() override;

 private:
  FacilityBagButtonView& Button_(int index) const;
  Parts parts_;
};
// "BackgroundBagView": six item buttons a page, the cancel, page, exit and shop buttons and four tabs.
Engine::ObjectTemplate BackgroundBagViewTemplate();

class BackgroundBagPresenter {
 public:
  using Inject = Engine::DI::Deps<BackgroundBagModel, IBackgroundBagView>;
  BackgroundBagPresenter(std::shared_ptr<BackgroundBagModel> model, std::shared_ptr<IBackgroundBagView> view)
      : model_(std::move(model)), view_(std::move(view)) {}
  virtual ~BackgroundBagPresenter() = default;

  virtual void SetBag(std::vector<BackgroundBagDefinition> definitions) { model_->SetBag(definitions); }
  virtual std::vector<BackgroundBagDefinition> GetBag() const { return model_->GetBag(); }
  std::vector<BackgroundBagDefinition> GetBag(BackgroundObjectType type) const {
    return model_->GetBag(type);
  }
  int GetBgVarietyAmount(BackgroundObjectType type) const { return model_->GetObjectVarietyAmount(type); }
  void AddBackground(int objectId, int amount) { model_->AddBackground(objectId, amount); }
  TakeOffBackgroundBag DecreaseBackground(int objectId) { return model_->DecreaseBackground(objectId); }

  // One listener per button; a new one replaces the old.
  void RegisterClickBgButton(int index, std::function<void()> action);
  void RegisterClickPageMarkButton(int index, std::function<void()> action);
  void RegisterClickCancelButton(std::function<void()> action);
  void RegisterClickPrevPageButton(std::function<void()> action);
  void RegisterClickNextPageButton(std::function<void()> action);
  void RegisterClickExitButton(std::function<void()> action);
  void RegisterClickShopButton(std::function<void()> action);
  void OpenBgButton(int index) { view_->OpenBgButton(index); }
  void CloseBgButton(int index) { view_->CloseBgButton(index); }
  void SetBgAmount(int index, int amount) { view_->SetBgAmount(index, amount); }
  void SetBgSprite(int index, const Engine::Sprite& sprite) { view_->SetBgSprite(index, sprite); }
  void SelectedBg(int index) { view_->SelectedBg(index); }
  void SelectedCancelButton() { view_->SelectedCancelButton(); }
  void UnselectBg(int index) { view_->UnselectBg(index); }
  void UnselectAllButton() { view_->UnselectAllButton(); }
  void OpenPageButton() { view_->OpenPageButton(); }
  void ClosePageButton() { view_->ClosePageButton(); }
  int GetPageButtonAmount() const { return view_->GetPageButtonAmount(); }
  void OpenPage(int page) { view_->OpenPage(page); }
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<BackgroundBagModel> model_;
  std::shared_ptr<IBackgroundBagView> view_;
  std::map<int, Engine::Subscription> bgButtons_;
  std::map<int, Engine::Subscription> pageMarks_;
  Engine::Subscription cancel_, prev_, next_, exit_, shop_;
};
ENGINE_DI_FACTORY_DECL(BackgroundBagPresenter)

}  // namespace GameLogic::FacilitySystem
