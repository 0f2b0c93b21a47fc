#pragma once
// The buy question's view: its query, item and price texts, the payment picture, the subtitle and the two
// buttons, with its sounds.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "ui/tips/item_tip_presenters.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

class ItemQueryTipView : public GameFramework::ScreenViewBase, public GameUI::IItemQueryTipView {
 public:
  struct Parts {
    GameUI::UIButtonView* confirmBtn = nullptr;
    GameUI::UIButtonView* cancelBtn = nullptr;
    Engine::UI::Text* queryTitle = nullptr;
    Engine::UI::Text* itemTitle = nullptr;
    Engine::UI::Text* consumptionTitle = nullptr;
    Engine::UI::Image* paymentImage = nullptr;
    Engine::GameObject* subTitle = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetQueryTitle(const std::string& title) override;
  void SetItemTitle(const std::string& itemName) override;
  void SetConsumptionTitle(const std::string& consumption) override;
  void SetSubTitleActive(bool active) override;
  void SetPaymentSprite(const Engine::Sprite& sprite) override;
  Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action) override {
    return onCancel_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return onConfirm_.Register(std::move(action));
  }
  // "No", "BestYes" and "ScaleUI".
  void PlayClickCancelButtonSound() override;
  void PlayClickConfirmButtonSound() override;
  void PlayOpenWindowSound() override;
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }

 protected:
  // Wires the buttons and starts hidden.
  void SetUpHook_() override;

 private:
  void Play_(GameFramework::Audio::SoundClip clip);

  Parts parts_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  Engine::SingleListener<> onConfirm_;
  Engine::SingleListener<> onCancel_;
  Engine::Subscription confirmSubscription_;
  Engine::Subscription cancelSubscription_;
};

// "ItemQueryTipView": a modal backdrop, the texts "queryTitle_", "itemTitle_", "itemPrice_", the picture
// "paymentImage_", the object "subTitle_" and the buttons "confirmBtn_", "cancelBtn_".
Engine::ObjectTemplate ItemQueryTipViewTemplate();

}  // namespace GameLogic::IAPSystem
