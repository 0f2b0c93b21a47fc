#pragma once
// The purchase feature's two small tips: one item with its price and a buy button (the diamond offer, the
// boost items), and the question before a spend.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_clips.h"
#include "framework/bases/views.h"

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

// A tip view's sound player, set by its module; without one the tip is silent.
class SoundingScreenView : public GameFramework::ScreenViewBase {
 public:
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  virtual void PlaySound(GameFramework::Audio::SoundClip clip);

 private:
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
};

class PurchaseItemTipView : public SoundingScreenView {
 public:
  struct Parts {
    Engine::UI::Image* itemImage = nullptr;
    Engine::UI::Image* currencyImage = nullptr;
    Engine::UI::Text* title = nullptr;
    Engine::UI::Text* itemName = nullptr;
    Engine::UI::Text* itemAmount = nullptr;
    GameUI::UIButtonView* cancelButton = nullptr;
    GameUI::UIButtonView* purchaseButton = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  virtual void SetTitleText(const std::string& text);
  virtual void SetItemName(const std::string& text);
  virtual void SetItemAmount(const std::string& text);
  virtual void SetItemSprite(const Engine::Sprite& sprite);
  virtual void SetCurrencySprite(const Engine::Sprite& sprite);
  virtual Engine::Subscription RegisterOnClickPurchaseButton(std::function<void()> action);
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action);

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// "PurchaseItemTipView": "itemImage_", "currencyImage_", "title_", "itemName_", "itemAmount_",
// "cancelButton_", "purchaseButton_".
Engine::ObjectTemplate PurchaseItemTipViewTemplate();

class PurchaseCheckTipView : public SoundingScreenView {
 public:
  struct Parts {
    Engine::UI::Text* title = nullptr;
    Engine::UI::Text* amount = nullptr;
    Engine::UI::Image* currencyImage = nullptr;
    GameUI::UIButtonView* cancelButton = nullptr;
    GameUI::UIButtonView* confirmButton = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  virtual void SetTitleText(const std::string& text);
  virtual void SetAmount(const std::string& text);
  virtual void SetCurrencySprite(const Engine::Sprite& sprite);
  virtual Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action);
  virtual Engine::Subscription RegisterOnClickCancelButton(std::function<void()> action);

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// "PurchaseCheckTipView": "title_", "amount_", "currencyImage_", "cancelButton_", "confirmButton_".
Engine::ObjectTemplate PurchaseCheckTipViewTemplate();

}  // namespace GameLogic::IAPSystem
