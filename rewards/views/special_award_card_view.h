#pragma once
// The award card: one special award (a cat, an apparel, a facility) with its picture and shadow, its name,
// a rarity mark, a sound, and the conversion box when the award was exchanged for a currency.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "engine/core/transform.h"
#include "engine/ui/sprite.h"
#include "framework/bases/views.h"
#include "rewards/special_award_card_presenter.h"
#include "ui/widgets/object_view.h"
#include "ui/widgets/ui_button_view.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace GameFramework {
class LocalizationTextHandler;
namespace Audio {
class GameSoundPlayer;
}
}  // namespace GameFramework

namespace GameLogic::RewardSystem {

// The currency given instead of an award the player already owns.
class ConversionInfoView : public GameUI::ObjectView {
 public:
  void SetParts(Engine::UI::Image* currencyImage, Engine::UI::Text* currencyAmount,
                Engine::UI::Text* descriptionText) {
    currencyImage_ = currencyImage;
    currencyAmount_ = currencyAmount;
    descriptionText_ = descriptionText;
  }
  // Checks its three parts and hides itself.
  void SetUp() override;
  void SetCurrencySprite(const Engine::Sprite& sprite);
  void SetCurrencyAmount(int amount);
  void SetDescription(const std::string& text);
  void Open();
  void Close();

 private:
  Engine::UI::Image* currencyImage_ = nullptr;
  Engine::UI::Text* currencyAmount_ = nullptr;
  Engine::UI::Text* descriptionText_ = nullptr;
};

class SpecialAwardCardView : public GameFramework::ScreenViewBase, public ISpecialAwardCardView {
 public:
  struct Parts {
    Engine::UI::Text* petName = nullptr;
    GameUI::UIButtonView* goToHouseButton = nullptr;
    Engine::UI::Image* awardImg = nullptr;
    Engine::UI::Image* awardShadowImg = nullptr;
    ConversionInfoView* conversionInfoView = nullptr;
    Engine::UI::Image* rarityImage = nullptr;
    // By rarity, Star1 to Star5.
    std::vector<Engine::Sprite> raritySprites;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  // Given when the container makes the card.
  void SetServices(std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                   std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer) {
    localizationTextHandler_ = std::move(localizationTextHandler);
    gameSoundPlayer_ = std::move(gameSoundPlayer);
  }
  void SetAwardSprite(const Engine::Sprite& sprite) override;
  void SetAwardName(const std::string& name) override;
  void CloseConversionView() override;
  void EnableClickButton() override;
  void DisableClickButton() override;
  void RegisterOnClickBtn(std::function<void()> action) override;
  void SetCurrencySprite(const Engine::Sprite& sprite) override;
  void SetCurrencyAmount(int amount) override;
  // Shows the box with the localized "ClothAlreadyHaveInTreasureBox".
  void OpenConversionView() override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayGetFacilitySound() override;
  // None hides the mark; Star1 to Star5 show their picture.
  void SetAwardRarity(AwardRarity rarity) override;
  void PlayGetLowCatSound() override;
  void PlayGetHighClassCatSound() override;

 protected:
  // Checks its parts, sets up the button and the box, hides the rarity mark and the card.
  void SetUpHook_() override;

 private:
  Parts parts_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  Engine::Subscription onClick_;
};
Engine::ObjectTemplate SpecialAwardCardViewTemplate();

}  // namespace GameLogic::RewardSystem
