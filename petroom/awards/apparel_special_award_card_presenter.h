#pragma once
// Shows a granted cat, apparel or other award on the big award card, with its exchange value when the
// player owned it already.
#include <functional>
#include <memory>

#include "engine/container/deps.h"
#include "petroom/awards/common_award_types.h"

namespace GameLogic::RewardSystem {
class SpecialAwardCardPresenter;
}
namespace GameLogic::ApparelSystem {
struct PetApparelDefine;
}

namespace GameLogic::PetRoomSystem {

struct PetAwardInformation;

class ApparelSpecialAwardCardPresenter {
 public:
  virtual ~ApparelSpecialAwardCardPresenter() = default;
  using Inject = Engine::DI::Deps<RewardSystem::SpecialAwardCardPresenter>;
  explicit ApparelSpecialAwardCardPresenter(std::shared_ptr<RewardSystem::SpecialAwardCardPresenter> card);
  // While off, every display does nothing (the tutorial switches the card off); on at the start.
  virtual void SetActive(bool isActive) { isActive_ = isActive; }
  void DisplayApparelAwardWindow(const ApparelSystem::PetApparelDefine& apparelDefine);
  void DisplayPetAwardWindow(const PetAwardInformation& petAwardInformation);
  void DisplayExchangePet(const PetAwardInformation& petAwardInformation);
  void DisplayExchangeApparel(const ApparelSystem::PetApparelDefine& apparelDefine);
  virtual void PerformanceSpecialAward(const SpecialAwardCardInformation& information);
  // Runs after the card's button closed the card.
  void RegisterOnClickConfirmButton(std::function<void()> action) { onClickConfirm_ = std::move(action); }
  virtual void Close();
  void OnUpdate(float deltaTime);

 private:
  void Open_(const Engine::Sprite& sprite, const std::string& name, int rarity, CommonAwardType type);
  void ShowConversion_(GameUI::CurrencyType type, int amount);

  std::shared_ptr<RewardSystem::SpecialAwardCardPresenter> specialAwardCardPresenter_;
  bool isActive_ = true;
  std::function<void()> onClickConfirm_ = [] {};
};
ENGINE_DI_FACTORY_DECL(ApparelSpecialAwardCardPresenter)

// Forwards the room's frame to the card's timers.
class SpecialAwardCardSetter {
 public:
  using Inject = Engine::DI::Deps<ApparelSpecialAwardCardPresenter>;
  explicit SpecialAwardCardSetter(std::shared_ptr<ApparelSpecialAwardCardPresenter> presenter)
      : presenter_(std::move(presenter)) {}
  void OnUpdate(float deltaTime);

 private:
  std::shared_ptr<ApparelSpecialAwardCardPresenter> presenter_;
};
ENGINE_DI_FACTORY_DECL(SpecialAwardCardSetter)

}  // namespace GameLogic::PetRoomSystem
