#pragma once
// The dialog that asks which cat receives an item: one button per cat with its name and face, marked as
// owned, owning the item already, selected or not owned, placed on fixed anchors.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "ui/tips/tip_views.h"
#include "ui/widgets/ui_button_view.h"

namespace GameFramework {
class ScreenViewBase;
}  // namespace GameFramework

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace GameUI {

enum class AllocationTipUIStatus { OwnedPet = 0, NotOwnedPet = 1, PetOwnedItem = 2, SelectedPet = 3 };

// One button's cat, in button order.
struct AllocationSlotState {
  int ButtonIndex = 0;
  int PetId = 0;
};

// A cat's place in the layout order; ButtonIndex is -1 when the cat has no button.
struct SwapAllocationData {
  int PetId = 0;
  int ButtonIndex = -1;
  int ButtonPositionOrder = 0;
};

// One cat's button: its four status markers, the texts that show its name and the images of its face.
class AllocationUIButtonView : public UIButtonView {
 public:
  struct Parts {
    Engine::RectTransform* rectTransform_ = nullptr;
    Engine::GameObject* ownedPet_ = nullptr;
    Engine::GameObject* ownedYetPet_ = nullptr;
    Engine::GameObject* petOwnedItem_ = nullptr;
    Engine::GameObject* selectedPet_ = nullptr;
    std::vector<Engine::UI::Text*> petNameTexts_;
    std::vector<Engine::UI::Image*> petImages_;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void OwnedPetStatus() { ShowMarker_(parts_.ownedPet_); }
  // Not owned: no marker.
  void OwnedYetPetStatus() { ShowMarker_(nullptr); }
  void PetOwnedItemStatus() { ShowMarker_(parts_.petOwnedItem_); }
  void SelectedPetStatus() { ShowMarker_(parts_.selectedPet_); }
  void SetPetName(const std::string& name);
  void SetPetSprite(const Engine::Sprite& sprite);
  void SetAnchorPosition(Engine::Vector2 position);
  Engine::Vector2 AnchorPosition() const;

 private:
  void ShowMarker_(Engine::GameObject* shown);
  Parts parts_;
};

class AllocationTipView : public GameFramework::ScreenViewBase, public SoundingView {
 public:
  struct Parts {
    Engine::ObjectTemplate allocationUiButtonView_;
    std::vector<Engine::RectTransform*> allocationUiAnchors_;
    Engine::Transform* buttonParent_ = nullptr;
    UIButtonView* confirmButton_ = nullptr;
    UIButtonView* cancelButton_ = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  // One button per anchor, made under the button parent and set up.
  void InstanceButton();
  int GetAllocationAmount() const { return static_cast<int>(parts_.allocationUiAnchors_.size()); }
  void SetPetName(int index, const std::string& name) { Button_(index).SetPetName(name); }
  void SetPetSprite(int index, const Engine::Sprite& sprite) { Button_(index).SetPetSprite(sprite); }
  // Replaces the button's click handler.
  void RegisterOnClickAllocationButton(int index, std::function<void()> action);
  void RegisterOnClickConfirmButton(std::function<void()> action);
  void RegisterOnClickCancelButton(std::function<void()> action);
  void OwnedPetStatus(int index) { Button_(index).OwnedPetStatus(); }
  void OwnedYetPetStatus(int index) { Button_(index).OwnedYetPetStatus(); }
  void PetOwnedItemStatus(int index) { Button_(index).PetOwnedItemStatus(); }
  void SelectedPetStatus(int index) { Button_(index).SelectedPetStatus(); }
  // Moves a button onto the anchored position of an anchor.
  void ReplaceButtonPosition(int buttonIndex, int replacePositionIndex);
  AllocationUIButtonView& GetButton(int index) const { return Button_(index); }
  void PlayOpenAllocationSound() const { Play_(GameFramework::Audio::SoundClip::ScaleUI); }
  void PlayOnClickAllocationButtonSound() const { Play_(GameFramework::Audio::SoundClip::Icon); }
  void PlayOnClickConfirmButtonSound() const { Play_(GameFramework::Audio::SoundClip::Yes); }
  void PlayOnClickCancelButtonSound() const { Play_(GameFramework::Audio::SoundClip::No); }

 protected:
  // Checks its parts, sets both buttons up and hides the dialog.
  void SetUpHook_() override;

 private:
  AllocationUIButtonView& Button_(int index) const;
  Parts parts_;
  std::vector<AllocationUIButtonView*> allocationUiButtonViews_;
  std::vector<Engine::Subscription> buttonClicks_;
  Engine::Subscription confirmClick_;
  Engine::Subscription cancelClick_;
};
// "AllocationTipView" with "confirmButton_", "cancelButton_", "buttonParent_" and anchorCount anchors.
Engine::ObjectTemplate AllocationTipViewTemplate(int anchorCount = 8);

}  // namespace GameUI
