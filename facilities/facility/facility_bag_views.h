#pragma once
// The facility bag panel: a page of facility buttons, the no-facility (cancel) button, the page buttons and
// the confirm and exit buttons.
#include <functional>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_clips.h"
#include "framework/bases/views.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace GameLogic::FacilitySystem {

// One bag button: a facility's icon and count, its selected mark, the none-left overlay and the new dot.
// The background bag uses it too.
class FacilityBagButtonView : public GameUI::UIButtonView {
 public:
  struct Parts {
    Engine::UI::Text* facilityText = nullptr;
    Engine::UI::Image* facilityImage = nullptr;
    Engine::GameObject* selectedHint = nullptr;
    Engine::GameObject* emptyFacility = nullptr;
    Engine::GameObject* newFacilityHint = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  // Checks its parts, then sets up the button.
  void SetUp() override;
  // The count in decimal; 0 puts the overlay on and stops the clicks, any other count the reverse.
  void SetFacilityAmount(int amount);
  void SetFacilitySprite(const Engine::Sprite& sprite);
  void OpenHint();
  void CloseHint();
  void OpenNewFacilityHint();
  void CloseNewFacilityHint();
  void EnableClick() { EnableAction(); }
  void DisableClick() { DisableAction(); }
  const Parts& GetParts() const { return parts_; }

 private:
  Parts parts_;
};

class IFacilityBagView {
 public:
  virtual ~IFacilityBagView() = default;
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickPrevPageButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickNextPageButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickExitButton(std::function<void()> action) = 0;
  virtual void PlaySound(GameFramework::Audio::SoundClip clip) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The facility buttons of one page.
  virtual int GetPageButtonAmount() const = 0;
  // Both page buttons together.
  virtual void OpenPageButton() = 0;
  virtual void ClosePageButton() = 0;
  virtual void OpenFacilityButton(int index) = 0;
  virtual void CloseFacilityButton(int index) = 0;
  virtual void SetFacilityAmount(int index, int amount) = 0;
  virtual void SetFacilitySprite(int index, const Engine::Sprite& sprite) = 0;
  // The one click action of facility button `index`.
  virtual Engine::Subscription RegisterClickFacilityButton(int index, std::function<void()> action) = 0;
  // Button index's mark on and the cancel button's off.
  virtual void SelectedFacility(int index) = 0;
  virtual void UnselectFacility(int index) = 0;
  virtual void SelectedCancelButton() = 0;
  // Every mark off, the cancel button's too.
  virtual void UnselectAllButton() = 0;
  virtual void OpenNewFacilityHint(int index) = 0;
  virtual void CloseNewFacilityHint(int index) = 0;
};

class FacilityBagView : public GameFramework::ScreenViewBase,
                        public IFacilityBagView,
                        public GameUI::SoundingView {
 public:
  struct Parts {
    FacilityBagButtonView* cancelButton = nullptr;
    GameUI::UIButtonView* prevPageButton = nullptr;
    GameUI::UIButtonView* nextPageButton = nullptr;
    GameUI::UIButtonView* confirmButton = nullptr;
    GameUI::UIButtonView* exitButton = nullptr;
    std::vector<FacilityBagButtonView*> facilityButtons;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickPrevPageButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickNextPageButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override;
  Engine::Subscription RegisterOnClickExitButton(std::function<void()> action) override;
  void PlaySound(GameFramework::Audio::SoundClip clip) override { Play_(clip); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  int GetPageButtonAmount() const override { return static_cast<int>(parts_.facilityButtons.size()); }
  void OpenPageButton() override;
  void ClosePageButton() override;
  void OpenFacilityButton(int index) override;
  void CloseFacilityButton(int index) override;
  void SetFacilityAmount(int index, int amount) override;
  void SetFacilitySprite(int index, const Engine::Sprite& sprite) override;
  Engine::Subscription RegisterClickFacilityButton(int index, std::function<void()> action) override;
  void SelectedFacility(int index) override;
  void UnselectFacility(int index) override;
  void SelectedCancelButton() override;
  void UnselectAllButton() override;
  void OpenNewFacilityHint(int index) override;
  void CloseNewFacilityHint(int index) override;
  const Parts& GetParts() const { return parts_; }

 protected:
  // Checks its buttons, sets them up, makes the cancel button clickable and hides the panel.
  void SetUpHook_() override;

 private:
  FacilityBagButtonView& Button_(int index) const;
  Parts parts_;
};

// A bag button named `name` under the parent, with its parts, at a place of the parent's rectangle.
FacilityBagButtonView* CreateFacilityBagButton(Engine::GameObject& parent, const std::string& name,
                                               Engine::Vector2 anchoredPosition);
// "FacilityBagView": the panel along the screen's bottom with six facility buttons a page.
Engine::ObjectTemplate FacilityBagViewTemplate();

}  // namespace GameLogic::FacilitySystem
