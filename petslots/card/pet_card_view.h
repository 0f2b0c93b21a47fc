#pragma once
// The pet card: the selected cat's picture, name, level and intimacy, the interactive credit, the entry
// credit and the row of carried-item slots. Built hidden; nothing opens it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class Animator;
class Transform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameFramework::Numbers {
class UINumber;
}
namespace GameUI {
class FeedItemView;
class SpriteWareHouse;
class UIButtonView;
}  // namespace GameUI

namespace GameLogic::LittlePirrinGame {

class IPetCardView {
 public:
  virtual ~IPetCardView() = default;
  virtual void Hide() = 0;
  // The number of item slots.
  virtual int GetSelectItemButtonCounts() const = 0;
  // Slot `index` shows the item icon at `spriteId` and the count.
  virtual void SetItemStatus(int index, int spriteId, int count) = 0;
  virtual Engine::Subscription RegisterOnClickSelectItemBtn(int index, std::function<void()> action) = 0;
  virtual Engine::Subscription RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action) = 0;
  virtual void OpenUnselectItemStatus(int index) = 0;
  virtual void OpenSelectedItemStatus(int index) = 0;
  virtual void OpenItemEnoughStatus(int index) = 0;
  virtual void OpenCarryFullStatus(int index) = 0;
  virtual void OpenItemEnoughCarryFullStatus(int index) = 0;
  virtual void PlayClickSelectItemButtonSound() = 0;
  virtual void PlayClickUnSelectItemButtonSound() = 0;
};

class PetCardView : public GameFramework::ScreenViewBase, public IPetCardView {
 public:
  struct Parts {
    GameUI::UIButtonView* startButton = nullptr;
    GameUI::UIButtonView* cancelButton = nullptr;
    GameUI::UIButtonView* manualButton = nullptr;
    Engine::UI::Text* interactiveCoin = nullptr;
    Engine::UI::Text* intimacyTxt = nullptr;
    std::vector<GameUI::FeedItemView*> feedItems;
    Engine::UI::Text* petLevelText = nullptr;
    Engine::Transform* intimacyBar = nullptr;
    Engine::UI::Image* petImage = nullptr;
    Engine::UI::Text* petName = nullptr;
    Engine::Animator* petCardAnimator = nullptr;
    GameFramework::Numbers::UINumber* enterFeedCredit = nullptr;
  };
  // Set by the template.
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  void SetItemWareHouse(std::shared_ptr<GameUI::SpriteWareHouse> wareHouse) {
    itemWareHouse_ = std::move(wareHouse);
  }

  void Hide() override { ScreenViewBase::Hide(); }
  int GetSelectItemButtonCounts() const override { return static_cast<int>(parts_.feedItems.size()); }
  void SetItemStatus(int index, int spriteId, int count) override;
  Engine::Subscription RegisterOnClickSelectItemBtn(int index, std::function<void()> action) override;
  Engine::Subscription RegisterOnClickBuyItemButtonEvent(int index, std::function<void()> action) override;
  void OpenUnselectItemStatus(int index) override;
  void OpenSelectedItemStatus(int index) override;
  void OpenItemEnoughStatus(int index) override;
  void OpenCarryFullStatus(int index) override;
  void OpenItemEnoughCarryFullStatus(int index) override;
  void PlayClickSelectItemButtonSound() override;
  void PlayClickUnSelectItemButtonSound() override;

 protected:
  // Checks every part, sets up the buttons, the entry credit and the item slots, then hides.
  void SetUpHook_() override;

 private:
  GameUI::FeedItemView& Item_(int index) const;
  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<GameUI::SpriteWareHouse> itemWareHouse_;
};
// "PetCardView" with its buttons, texts, bar, image, animator, entry credit and three item slots.
Engine::ObjectTemplate PetCardViewTemplate();

}  // namespace GameLogic::LittlePirrinGame
