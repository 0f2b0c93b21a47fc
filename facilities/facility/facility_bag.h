#pragma once
// The facility bag: the free facilities the player can put into an area, one entry per facility with its
// count, and the bag panel's presenter.
#include <functional>
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameLogic::FacilitySystem {

class IFacilityBagView;

struct FacilityBagDefinition {
  int facilityId = 0;
  int facilityAmount = 0;
};

// What taking one facility out of the bag gave.
struct TakeOffFacilityBag {
  bool availableTakeOffFacility = false;
  int facilityId = -1;
  int facilityAmount = 0;
};

class FacilityBagModel {
 public:
  // No facility, as an id and as an index.
  static constexpr int facilityNotExist_ = -1;
  void SetBag(std::vector<FacilityBagDefinition> bag) { bag_ = std::move(bag); }
  const std::vector<FacilityBagDefinition>& GetBag() const { return bag_; }
  int GetFacilityVarietyAmount() const { return static_cast<int>(bag_.size()); }
  // Adds to the first entry of the id, else appends one; nothing for id -1.
  void AddFacility(int facilityId, int amount);
  // One less of the id: {true, id, count left}; an empty entry {false, id, 0}; an absent id {false, -1, 0}.
  TakeOffFacilityBag DecreaseFacility(int facilityId);

 private:
  std::vector<FacilityBagDefinition> bag_;
};
ENGINE_DI_FACTORY_DECL(FacilityBagModel)

class FacilityBagPresenter {
 public:
  using Inject = Engine::DI::Deps<FacilityBagModel, IFacilityBagView>;
  FacilityBagPresenter(std::shared_ptr<FacilityBagModel> model, std::shared_ptr<IFacilityBagView> view);
  // Binds the view's cancel, page, confirm and exit buttons to the presenter's actions.
  void SetUp();

  Engine::Subscription RegisterOnClickCancelButtonEvent(std::function<void()> action) {
    return onCancel_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickPrevPageButtonEvent(std::function<void()> action) {
    return onPrevPage_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickNextPageButtonEvent(std::function<void()> action) {
    return onNextPage_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickConfirmButtonEvent(std::function<void()> action) {
    return onConfirm_.Register(std::move(action));
  }
  Engine::Subscription RegisterOnClickExitButtonEvent(std::function<void()> action) {
    return onExit_.Register(std::move(action));
  }

  void SetBag(std::vector<FacilityBagDefinition> bag) { model_->SetBag(std::move(bag)); }
  const std::vector<FacilityBagDefinition>& GetBag() const { return model_->GetBag(); }
  void AddFacility(int facilityId, int amount) { model_->AddFacility(facilityId, amount); }
  TakeOffFacilityBag DecreaseFacility(int facilityId) { return model_->DecreaseFacility(facilityId); }
  int GetFacilityVarietyAmount() const { return model_->GetFacilityVarietyAmount(); }

  void Open();
  void Close();
  int GetPageButtonAmount() const;
  void OpenPageButton();
  void ClosePageButton();
  void OpenFacilityButton(int index);
  void CloseFacilityButton(int index);
  void SetFacilityAmount(int index, int amount);
  void SetFacilitySprite(int index, const Engine::Sprite& sprite);
  Engine::Subscription RegisterClickFacilityButton(int index, std::function<void()> action);
  void SelectedFacility(int index);
  void UnselectFacility(int index);
  void SelectedCancelButton();
  void UnselectAllButton();
  void OpenNewFacilityHint(int index);
  void CloseNewFacilityHint(int index);
  void PlayClickFacilityButtonSound();

 private:
  std::shared_ptr<FacilityBagModel> model_;
  std::shared_ptr<IFacilityBagView> view_;
  Engine::SingleListener<> onCancel_;
  Engine::SingleListener<> onPrevPage_;
  Engine::SingleListener<> onNextPage_;
  Engine::SingleListener<> onConfirm_;
  Engine::SingleListener<> onExit_;
  std::vector<Engine::Subscription> buttonSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(FacilityBagPresenter)

class GetPlayerOwnedFacilityInfoProtocolHolder;

// Fills the bag from the owned-facility answer: each facility's free amount, in the server's order.
class PlayerOwnedFacilityInfoInitializer {
 public:
  using Inject = Engine::DI::Deps<GetPlayerOwnedFacilityInfoProtocolHolder, FacilityBagPresenter>;
  PlayerOwnedFacilityInfoInitializer(std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> holder,
                                     std::shared_ptr<FacilityBagPresenter> bagPresenter)
      : holder_(std::move(holder)), bagPresenter_(std::move(bagPresenter)) {}
  virtual ~PlayerOwnedFacilityInfoInitializer() = default;
  virtual void InitializePlayerOwnedFacilityInfo();
  // Runs after each rebuild (the store's rows follow the owned list).
  Engine::Subscription RegisterOnBagRebuiltEvent(std::function<void()> action) {
    return onBagRebuilt_.Register(std::move(action));
  }

 private:
  Engine::SingleListener<> onBagRebuilt_;
  std::shared_ptr<GetPlayerOwnedFacilityInfoProtocolHolder> holder_;
  std::shared_ptr<FacilityBagPresenter> bagPresenter_;
};
ENGINE_DI_FACTORY_DECL(PlayerOwnedFacilityInfoInitializer)

}  // namespace GameLogic::FacilitySystem
