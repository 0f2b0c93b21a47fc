#pragma once
// The slot-change panel: one entry per owned cat (rows of five under fixed anchors), the target and the
// picked cat's boxes, the owned count, confirm and cancel.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "ui/tips/tip_views.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::PetSlotSystem {

// One panel entry.
struct ChangePetSlotContentInformation {
  Engine::Sprite RaritySprite;
  Engine::Sprite PetSittingSprite;
  int PetLevel = 0;
  bool isPetInSlot = false;
  bool isSelfPet = false;
};

// One of the two big boxes: the target slot's cat and the picked cat.
struct SelectChangePetSlotInformation {
  Engine::Sprite RaritySprite;
  Engine::Sprite PetSittingSprite;
  std::string PetName;
  int Level = 0;
  bool IsPetExist = false;
};

struct SelectChangePetSlotSetting {
  Engine::UI::Image* RarityImage = nullptr;
  Engine::UI::Image* PetSittingImage = nullptr;
  Engine::UI::Text* NameText = nullptr;
  Engine::UI::Text* LevelText = nullptr;
  Engine::GameObject* NonePetObject = nullptr;
};

class ChangePetSlotContentView : public GameFramework::ScreenViewBase {
 public:
  struct Parts {
    Engine::UI::Image* rarityImage = nullptr;
    Engine::UI::Image* sitPetImage = nullptr;
    GameUI::UIButtonView* clickButton = nullptr;
    Engine::GameObject* selfHintObject = nullptr;
    Engine::GameObject* inSlotHintObject = nullptr;
    Engine::UI::Text* levelText = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void SetInformation(const ChangePetSlotContentInformation& information);
  Engine::Subscription RegisterOnClick(std::function<void()> action);

 protected:
  // Checks its parts and sets up its button.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

class IChangePetSlotView {
 public:
  virtual ~IChangePetSlotView() = default;
  virtual void BuildContent() = 0;
  virtual Engine::Subscription RegisterOnSelectButtonClickedEvent(int buttonIndex,
                                                                  std::function<void(int)> action) = 0;
  virtual Engine::Subscription RegisterOnConfirmButtonClicked(std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnCancelButtonClicked(std::function<void()> action) = 0;
  virtual void SetSelectButtonInformation(int buttonIndex,
                                          const ChangePetSlotContentInformation& information) = 0;
  virtual void SetTargetChangePet(const SelectChangePetSlotInformation& info) = 0;
  virtual void SetSelectChangePet(const SelectChangePetSlotInformation& info) = 0;
  // The list's height for this many entries.
  virtual void SetActivationPetAmount(int amount) = 0;
  virtual void SetPetAmountMessage(const std::string& message) = 0;
  virtual void PlayShowUISound() = 0;
  virtual void PlayYesSound() = 0;
  virtual void PlayNoSound() = 0;
  virtual int GetSelectButtonAmount() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class ChangePetSlotView : public GameFramework::ScreenViewBase,
                          public IChangePetSlotView,
                          public GameUI::SoundingView {
 public:
  struct Parts {
    std::vector<Engine::Transform*> anchorTransforms;
    Engine::ObjectTemplate instantiateContentView;
    Engine::RectTransform* contentRectTransform = nullptr;
    GameUI::UIButtonView* confirmButton = nullptr;
    GameUI::UIButtonView* cancelButton = nullptr;
    Engine::UI::Image* confirmButtonImage = nullptr;
    Engine::UI::Text* petAmountText = nullptr;
    SelectChangePetSlotSetting targetChangePetSetting;
    SelectChangePetSlotSetting selectChangePetSetting;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  // One entry under each anchor, named by its index, set up hidden.
  void BuildContent() override;
  // The entry's click plays Bet, then runs the action with the entry's index.
  Engine::Subscription RegisterOnSelectButtonClickedEvent(int buttonIndex,
                                                          std::function<void(int)> action) override;
  Engine::Subscription RegisterOnConfirmButtonClicked(std::function<void()> action) override;
  Engine::Subscription RegisterOnCancelButtonClicked(std::function<void()> action) override;
  // Fills the entry and shows it.
  void SetSelectButtonInformation(int buttonIndex,
                                  const ChangePetSlotContentInformation& information) override;
  void SetTargetChangePet(const SelectChangePetSlotInformation& info) override;
  void SetSelectChangePet(const SelectChangePetSlotInformation& info) override;
  void SetActivationPetAmount(int amount) override;
  void SetPetAmountMessage(const std::string& message) override;
  void PlayShowUISound() override;
  void PlayYesSound() override;
  void PlayNoSound() override;
  int GetSelectButtonAmount() const override { return static_cast<int>(contentViews_.size()); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Checks its parts, sets up both buttons and hides.
  void SetUpHook_() override;

 private:
  static void SetBox_(const SelectChangePetSlotSetting& box, const SelectChangePetSlotInformation& info);
  ChangePetSlotContentView& Content_(int index) const;
  Parts parts_;
  std::vector<ChangePetSlotContentView*> contentViews_;
};

// Rows of five entries, each row this high.
inline constexpr int kChangePetSlotRowHeight = 180;
inline constexpr int kChangePetSlotRowLength = 5;

// "ChangePetSlotContentView": its images, hints, level text and "clickButton_".
Engine::ObjectTemplate ChangePetSlotContentViewTemplate();
// "ChangePetSlotView" with `anchors` anchors in its scroll content, the two boxes and both buttons.
Engine::ObjectTemplate ChangePetSlotViewTemplate(int anchors = 10);

}  // namespace GameLogic::PetSlotSystem
