#pragma once
// The whole ring flashing after a bar or golden-coin lamp: the won lamp against the other 23, in turns,
// with the gold pop-up for a gold-number round.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "slotgame/animation/animator_sets.h"

class Flasher;

namespace GameLogic::LittlePirrinGame {
class IBrightLampsView;
class LampRoomHolder;
class LoveAwardPresenter;
class LittleGameCatPresenter;
}  // namespace GameLogic::LittlePirrinGame

namespace GameLogic::AnimationSystem {

// Lights the flashing lamps in the on-phase and every other ring lamp in the off-phase.
class GrandChanpionFlasher {
 public:
  using Inject = Engine::DI::Deps<LittlePirrinGame::IBrightLampsView, Flasher>;
  GrandChanpionFlasher(std::shared_ptr<LittlePirrinGame::IBrightLampsView> lampview,
                       std::shared_ptr<Flasher> flasher);

  void SetUp();
  void SetDuration(float duration);
  void SetInterval(float interval);
  Engine::Subscription RegisterOnEndOfFlash(std::function<void()> callback);
  void Start();
  void Stop();
  void AddTime(float deltaTime);
  // The off-lamps become every ring position not among them, in ascending order.
  void SetFlashingLamps(std::vector<int> lamps);
  void FlashOn();
  void FlashOff();
  void TurnOnAward(const std::vector<int>& lamps);
  void TurnOffAward(const std::vector<int>& lamps);
  const std::vector<int>& GetFlashOffLamps() const { return flashOffLamps_; }

 private:
  std::shared_ptr<LittlePirrinGame::IBrightLampsView> lampview_;
  std::shared_ptr<Flasher> flasher_;
  std::vector<int> flashingOnLamps_;
  std::vector<int> flashOffLamps_;
  Engine::Subscription flashOn_;
  Engine::Subscription flashOff_;
};
ENGINE_DI_FACTORY_DECL(GrandChanpionFlasher)

class GrandChampionFlashingAnimator : public AnimatorSet {
 public:
  using Inject =
      Engine::DI::Deps<GrandChanpionFlasher, LittlePirrinGame::LampRoomHolder,
                       LittlePirrinGame::LoveAwardPresenter, LittlePirrinGame::LittleGameCatPresenter>;
  GrandChampionFlashingAnimator(
      std::shared_ptr<GrandChanpionFlasher> flasher,
      std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder,
      std::shared_ptr<LittlePirrinGame::LoveAwardPresenter> loveAwardPresenter,
      std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter);

  // The flashing lasts the gold pop-up's clip, also for a bar award that shows no pop-up.
  void SetUp() override;
  void Start() override;
  void ClearOnEndOfMoveEvent() override {}
  void SetDrawAward(std::shared_ptr<LittlePirrinGame::BaseAwardData> award) override;
  void AnimatorUpdate(float deltaTime) override;
  Engine::Subscription RegisterOnEndOfSet(std::function<void()> callback) override {
    return onEnd_.Register(std::move(callback));
  }
  Engine::Subscription RegisterOnStartOfSet(std::function<void()> callback) override {
    return onStartEvent_.Register(std::move(callback));
  }
  // Leaving mid-show: no end, the lamps as their counters hold them.
  virtual void Stop();

 private:
  void InvokeOnEnd_();

  std::shared_ptr<GrandChanpionFlasher> flasher_;
  std::shared_ptr<LittlePirrinGame::LampRoomHolder> lampRoomHolder_;
  std::shared_ptr<LittlePirrinGame::LoveAwardPresenter> loveAwardPresenter_;
  std::shared_ptr<LittlePirrinGame::LittleGameCatPresenter> littleGameCatPresenter_;
  Engine::SingleListener<> onEnd_;
  Engine::SingleListener<> onStartEvent_;
  Engine::Subscription flasherEnd_;
  std::shared_ptr<LittlePirrinGame::BaseAwardData> awardData_;
};
ENGINE_DI_FACTORY_DECL(GrandChampionFlashingAnimator)

}  // namespace GameLogic::AnimationSystem
