#pragma once
// What the player watches after a gacha draw: the capsule opening, one award card per drawn good (new, or
// converted into its exchange currency), and after more than one result the list of the drawn apparel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "shop/gacha/gasha_pon_data_processor.h"

namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameFramework::Timer {
class EventInvoker;
}
namespace GameUI {
struct CoinTreasureTag;
struct DiamondTreasureTag;
}  // namespace GameUI
namespace GameLogic::LittlePirrinGame {
class GameCurrencyPresenter;
}
namespace GameLogic::PetRoomSystem {
class ApparelSpecialAwardCardPresenter;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::IAPSystem {

// The two halves of the capsule.
struct DrawUnboxSpriteData {
  Engine::Sprite UpperSprite;
  Engine::Sprite LowerSprite;
};

class IDrawUnboxView {
 public:
  virtual ~IDrawUnboxView() = default;
  virtual void SetSpriteData(const DrawUnboxSpriteData& data) = 0;
  // Seconds of the opening clip.
  virtual float GetUnboxAnimDurationTime() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void PlayOpenGaShaPonSound() = 0;
};

class IDrawApparelResultView {
 public:
  virtual ~IDrawApparelResultView() = default;
  virtual void SetApparelInfo(int infoIndex, const Engine::Sprite& sprite,
                              const std::string& apparelName) = 0;
  virtual void ShowApparelInfo(int infoIndex) = 0;
  virtual void HideApparelInfo(int infoIndex) = 0;
  virtual void ShowConfirmButton() = 0;
  virtual void HideConfirmButton() = 0;
  virtual int GetApparelInfoAmount() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Replaces the confirm button's one action.
  virtual void RegisterOnClickConfirmButton(std::function<void()> action) = 0;
  virtual void PlayOnClickConfirmButtonSound() = 0;
};

class DrawUnboxPresenter {
 public:
  using Inject = Engine::DI::Deps<IDrawUnboxView>;
  explicit DrawUnboxPresenter(std::shared_ptr<IDrawUnboxView> view) : view_(std::move(view)) {}
  virtual ~DrawUnboxPresenter() = default;
  virtual void SetSpriteData(const DrawUnboxSpriteData& data) { view_->SetSpriteData(data); }
  virtual float GetUnboxAnimDurationTime() const { return view_->GetUnboxAnimDurationTime(); }
  // The opening sound, then the capsule.
  virtual void Show();
  virtual void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<IDrawUnboxView> view_;
};
ENGINE_DI_FACTORY_DECL(DrawUnboxPresenter)

class DrawApparelResultPresenter {
 public:
  using Inject = Engine::DI::Deps<IDrawApparelResultView>;
  explicit DrawApparelResultPresenter(std::shared_ptr<IDrawApparelResultView> view)
      : view_(std::move(view)) {}
  virtual ~DrawApparelResultPresenter() = default;
  // The confirm button: Yes, then the list hidden.
  virtual void SetUp();
  // Slot i gets result i's apparel; slots beyond the results keep what they showed.
  virtual void SetApparelInfo(const std::vector<PerformanceGaShaPonData>& results);
  virtual void Show() { view_->Show(); }
  virtual void Hide() { view_->Hide(); }

 private:
  std::shared_ptr<IDrawApparelResultView> view_;
};
ENGINE_DI_FACTORY_DECL(DrawApparelResultPresenter)

class GaShaPonAnimator {
 public:
  using CurrencyPresenter = LittlePirrinGame::GameCurrencyPresenter;
  using Inject = Engine::DI::Deps<PetRoomSystem::ApparelSpecialAwardCardPresenter, DrawApparelResultPresenter,
                                  Engine::DI::Tagged<CurrencyPresenter, GameUI::CoinTreasureTag>,
                                  Engine::DI::Tagged<CurrencyPresenter, GameUI::DiamondTreasureTag>,
                                  DrawUnboxPresenter, GameFramework::Audio::GameSoundPlayer,
                                  PetRoomSystem::PetInfoFinder, GameFramework::Timer::EventInvoker>;
  GaShaPonAnimator(std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard,
                   std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter,
                   std::shared_ptr<CurrencyPresenter> coinPresenter,
                   std::shared_ptr<CurrencyPresenter> diamondPresenter,
                   std::shared_ptr<DrawUnboxPresenter> drawUnboxPresenter,
                   std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer,
                   std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                   std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);
  virtual ~GaShaPonAnimator();
  // The draw's result list, read while the cards are shown (the processor's own list).
  virtual void SetAnimationData(const std::vector<PerformanceGaShaPonData>& data) { animationData_ = &data; }
  virtual void SetDrawSpriteData(const DrawUnboxSpriteData& data) { drawUnboxSpriteData_ = data; }
  // The capsule opens; "Treasure" 1.5 s in; once the opening clip has played, the first card.
  virtual void StartAnimation();
  // From the start until the last card is closed.
  virtual bool IsPlaying() const { return isPlaying_; }
  virtual void OnUpdate(float deltaTime);

 private:
  void EndOfUnbox_();
  void PlayTreasureSound_();
  void PlayAwardGaShaPonAnimation_(int index);
  void CloseSpecialAwardCard_();

  std::shared_ptr<PetRoomSystem::ApparelSpecialAwardCardPresenter> specialAwardCard_;
  std::shared_ptr<DrawApparelResultPresenter> drawApparelResultPresenter_;
  std::shared_ptr<CurrencyPresenter> coinPresenter_;
  std::shared_ptr<CurrencyPresenter> diamondPresenter_;
  std::shared_ptr<DrawUnboxPresenter> drawUnboxPresenter_;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  const std::vector<PerformanceGaShaPonData>* animationData_ = nullptr;
  DrawUnboxSpriteData drawUnboxSpriteData_;
  int currentAnimationIndex_ = 0;
  bool isPlaying_ = false;
  const int onlyOneAnimationAmount_ = 1;
  const float playUnboxSoundDelayTime_ = 1.5f;
};
ENGINE_DI_FACTORY_DECL(GaShaPonAnimator)

}  // namespace GameLogic::IAPSystem
