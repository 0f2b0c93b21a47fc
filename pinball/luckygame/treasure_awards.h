#pragma once
// The pop-ups of the two treasures. The chest opens on one shooting item with its shot count and grants
// them at 4 s; the bag shows its props one after another, each granting one shot 2 s after it opened.
// Shooting and leaving are off from the show to the end; their time runs only while the award queue
// advances them.
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "framework/timer/timers.h"
#include "pinball/luckygame/lucky_game.h"
#include "pinball/luckygame/treasure_award_tables.h"

namespace Engine {
class Animator;
}
namespace GameFramework::Numbers {
class UINumber;
}

namespace GameLogic::PinBall {

class PlayerControlPresenter;

// The props a treasure pop-up shows, by the bag's bit numbers.
enum class ePropsType : int { SPRING = 0, MAGIC_FUNNEL = 1, MULTIPLE_SHOOT = 2, DOUBLE_SHOOT = 3 };

// The chest, its two props (each on its own object, off until opened) and the count's numbers.
class GetRedTreasureItemView : public GameFramework::ScreenViewBase {
 public:
  static constexpr float crossFadeTime_ = 0.1f;
  struct Parts {
    Engine::Animator* treasureAnimator = nullptr;
    Engine::Animator* multipleShootAnimator = nullptr;
    Engine::Animator* doubleShootAnimator = nullptr;
    std::vector<GameFramework::Numbers::UINumber*> numbers;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetAwardNumber(int number);
  void PlayBagShowAnim();
  // Both props off, the chest to "Hide".
  void PlayBagHideAnim();
  void PlayBagLoopAnim();
  void PlayDoubleShootShowAnim();
  void PlayMultipleShootShowAnim();
  void PlayGetProbsVoice() {}

 protected:
  void SetUpHook_() override;

 private:
  Parts parts_;
};
// "GetRedTreasureItemView": "treasureAnim_", "multipleShootAnim_", "doubleShootAnim_" and the numbers
// "numbers_0" and "numbers_1".
Engine::ObjectTemplate GetRedTreasureItemViewTemplate();

class GetRedTreasureItemPresenter : public GetLuckyGameAwardPresenter {
 public:
  static constexpr float kPropShowTime = 2.0f;
  static constexpr float kGrantTime = 4.0f;
  static constexpr float kEndTime = 5.0f;
  using Inject = Engine::DI::Deps<GetRedTreasureItemView, RedTreasureAwardController, PlayerControlPresenter,
                                  ItemManager>;
  GetRedTreasureItemPresenter(std::shared_ptr<GetRedTreasureItemView> view,
                              std::shared_ptr<RedTreasureAwardController> controller,
                              std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                              std::shared_ptr<ItemManager> itemManager);
  void SetUp() override;
  void OnShowGetItemUI() override;
  void OnUpdate(float deltaTime) override { scheduler_.AddTime(deltaTime); }

 protected:
  void OnGetUIShowOver_() override;

 private:
  void ShowProp_();
  void Grant_();

  std::shared_ptr<GetRedTreasureItemView> view_;
  std::shared_ptr<RedTreasureAwardController> controller_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  GameFramework::Timer::TimeEventScheduler scheduler_;
  RedTreasureChestAwardsData currentTreasureAward_;
  ePropsType targetItem_ = ePropsType::DOUBLE_SHOOT;
  int itemCount_ = 0;
};
ENGINE_DI_FACTORY_DECL(GetRedTreasureItemPresenter)

// The bag and its four props (each on its own object, off until opened).
class GetBlueTreasureItemView : public GameFramework::ScreenViewBase {
 public:
  static constexpr float crossFadeTime_ = 0.1f;
  static constexpr int kPropCount = 4;
  struct Parts {
    Engine::Animator* bagAnimator = nullptr;
    // By ePropsType: spring, magic funnel, multiple shoot, double shoot.
    Engine::Animator* propAnimators[kPropCount] = {};
  };
  void SetParts(Parts parts) { parts_ = parts; }
  void PlayBagShowAnim();
  // Every prop off, the bag to "Hide".
  void PlayBagHideAnim();
  void PlayBagLoopAnim();
  void PlaySpringShowAnim() { PlayPropShowAnim_(ePropsType::SPRING); }
  void PlayMagicFunnelShowAnim() { PlayPropShowAnim_(ePropsType::MAGIC_FUNNEL); }
  void PlayMultipleShootShowAnim() { PlayPropShowAnim_(ePropsType::MULTIPLE_SHOOT); }
  void PlayDoubleShootShowAnim() { PlayPropShowAnim_(ePropsType::DOUBLE_SHOOT); }
  void PlayGetProbsVoice() {}

 protected:
  void SetUpHook_() override;

 private:
  void PlayPropShowAnim_(ePropsType prop);

  Parts parts_;
  std::string bagShowState_ = "Show";
  std::string bagHideState_ = "Hide";
  std::string bagLoopState_ = "Loop";
  std::string propOpenState_ = "Open";
};
// "GetBlueTreasureItemView": "bagAnim_" and "springAnim_", "magicFunnelAnim_", "multipleShootAnim_",
// "doubleShootAnim_".
Engine::ObjectTemplate GetBlueTreasureItemViewTemplate();

class GetBlueTreasureItemPresenter : public GetLuckyGameAwardPresenter {
 public:
  using Inject = Engine::DI::Deps<GetBlueTreasureItemView, BlueTreasureAwardController,
                                  PlayerControlPresenter, ItemManager>;
  GetBlueTreasureItemPresenter(std::shared_ptr<GetBlueTreasureItemView> view,
                               std::shared_ptr<BlueTreasureAwardController> controller,
                               std::shared_ptr<PlayerControlPresenter> playerControlPresenter,
                               std::shared_ptr<ItemManager> itemManager);
  void SetUp() override;
  void OnShowGetItemUI() override;
  void OnUpdate(float deltaTime) override { timer_.AddTime(deltaTime); }
  float waitBagShowTime_ = 2.0f;
  float waitPropsShowTime_ = 2.0f;
  float waitBagHideTime_ = 1.0f;

 protected:
  void OnGetUIShowOver_() override;

 private:
  enum class Step { NextProps, PropsShowed, End };
  void ShowNextProps_();
  void OnPropsShowed_();
  void Restart_(float interval, Step step);
  void RunStep_();

  std::shared_ptr<GetBlueTreasureItemView> view_;
  std::shared_ptr<BlueTreasureAwardController> controller_;
  std::shared_ptr<PlayerControlPresenter> playerControlPresenter_;
  GameFramework::Timer::SimpleTimer timer_;
  std::vector<int> awardsList_;
  int targetAwardsCount_ = 0;
  int getAwardsCount_ = 0;
  ePropsType currentPropsIndex_ = ePropsType::SPRING;
  Step nextStep_ = Step::NextProps;
};
ENGINE_DI_FACTORY_DECL(GetBlueTreasureItemPresenter)

}  // namespace GameLogic::PinBall
