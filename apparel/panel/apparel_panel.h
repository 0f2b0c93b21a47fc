#pragma once
// The dress-up panel's logic: the popup's model and the presenter over the panel's view, the slot opening
// with its page of apparel buttons, the listing order of a slot and the page of the worn apparel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "engine/ui/sprite.h"

namespace GameFramework {
class LocalizationTextHandler;
namespace Timer {
class EventInvoker;
}
}  // namespace GameFramework
namespace GameLogic::PetRoomSystem {
class PanelIndexHolder;
class PetInfoFinder;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}

namespace GameLogic::ApparelSystem {

class ApparelRoomSettingTable;
class IApparelDefineTableHolder;
class IApparelUIView;
class IPetApparelDefine;
class IPetApparelInfoTempHolder;
class NewApparelHintStatusHandler;
class PetApparelBagProtocolHolder;
class PetApparelScanner;
class PetCustomizeApparelUpdater;

using ApparelDefines = std::vector<std::shared_ptr<const IPetApparelDefine>>;

// The popup's texts and the text alpha it is drawn at.
class ApparelUIModel {
 public:
  using Inject = Engine::DI::Deps<>;
  bool IsPopupAnimationBegin() const { return isPopupAnimationBegin_; }
  void SetPopupAnimationActivation(bool active) { isPopupAnimationBegin_ = active; }
  void SetPopupMessage(std::string petName, std::string apparelName, std::string buildName);
  void SetUIAlpha(float alpha) { alphaAmount_ = alpha; }
  // The format text with the cat's name as {0} and the apparel's name as {1}, in the colour ff46fd at the
  // alpha (two lower-case hex digits).
  std::string BuildPopupMessage() const;

 private:
  bool isPopupAnimationBegin_ = false;
  float alphaAmount_ = 0.0f;
  std::string petName_;
  std::string apparelName_;
  std::string buildName_;
};
ENGINE_DI_FACTORY_DECL(ApparelUIModel)

class ApparelUIPresenter {
 public:
  using Action = std::function<void()>;
  using Inject = Engine::DI::Deps<IApparelUIView, ApparelUIModel>;
  ApparelUIPresenter(std::shared_ptr<IApparelUIView> apparelUiView, std::shared_ptr<ApparelUIModel> model);
  virtual ~ApparelUIPresenter() = default;

  // The open sound, then the panel shown.
  virtual void Show();
  virtual void Hide();
  virtual void CloseAllSelectedApparelHint();
  // The button's worn mark on and the take-off mark off.
  virtual void OpenSelectedApparelHint(int index);
  void OpenTakeOffApparelHint();
  virtual void SetPopupMessage(std::string petName, std::string apparelName, std::string buildName);
  // Restarts the popup's clip and starts rewriting its text every frame.
  virtual void OpenPopupMessage();
  virtual void ClosePopupMessage();
  // While the popup runs: its text again at the text's current alpha.
  void OnUpdate();

  void PlayClickSelectPanelButtonSound();
  void PlayClickApparelButtonSound();
  void PlayClickChangePageButtonSound();
  void PlayClickTakeOffButtonSound();
  void PlayOpenWindowSound();
  void PlayClickConfirmButtonSound();
  void PlayClickExitApparelRoomButtonSound();
  void PlayClickOutfitButtonSound();
  int GetApparelButtonMaxAmount() const;
  void PressPanelButton(int index);
  void OpenPageButton();
  void ClosePageButton();
  void OpenApparelButton(int index);
  void CloseApparelButton(int index);
  void ChangeApparelSprite(int index, const Engine::Sprite& sprite);
  void OpenNewApparelHint(int index);
  virtual void CloseNewApparelHint(int index);
  void OpenNewApparelTypeHint(int index);
  virtual void CloseNewApparelTypeHint(int index);
  void CloseApparelHint(int index);
  void OpenDisablePressButtonBlock(int index);
  void CloseDisablePressButtonBlock(int index);
  virtual float GetPopupAnimDuration() const;
  Engine::Subscription RegisterOnClickApparelButton(int index, Action action);
  Engine::Subscription RegisterOnClickTakeOffButton(Action action);
  Engine::Subscription RegisterOnClickSelectPanelButtonEvent(int index, Action action);
  Engine::Subscription RegisterOnClickNextPageButtonEvent(Action action);
  Engine::Subscription RegisterOnClickPrevPageButtonEvent(Action action);
  Engine::Subscription RegisterOnClickConfirmButtonEvent(Action action);
  Engine::Subscription RegisterOnClickExitApparelRoomButtonEvent(Action action);
  Engine::Subscription RegisterOnOutfitButtonClickEvent(Action action);

 private:
  std::shared_ptr<IApparelUIView> apparelUiView_;
  std::shared_ptr<ApparelUIModel> apparelUiModel_;
};
ENGINE_DI_FACTORY_DECL(ApparelUIPresenter)

// A slot's listed apparel: the cat's owned apparel first (bag order, restricted ones included), then every
// other apparel of the slot the cat may wear, in table order.
class ApparelDefinitionPanelSorter {
 public:
  using Inject = Engine::DI::Deps<IApparelDefineTableHolder, PetSlotSystem::ISelectPetContent,
                                  ApparelRoomSettingTable, PetApparelBagProtocolHolder>;
  ApparelDefinitionPanelSorter(std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder,
                               std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                               std::shared_ptr<const ApparelRoomSettingTable> apparelRoomSettingTable,
                               std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder);
  ApparelDefines GetSortedApparelDefines(ApparelType apparelType) const;

 private:
  std::shared_ptr<const IApparelDefineTableHolder> apparelDefineTableHolder_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<const ApparelRoomSettingTable> apparelRoomSettingTable_;
  std::shared_ptr<PetApparelBagProtocolHolder> petApparelBagProtocolHolder_;
};
ENGINE_DI_FACTORY_DECL(ApparelDefinitionPanelSorter)

// The page of the worn apparel's place in the wearable list (page 0 when nothing of it is worn).
class PetSelectedApparelPageFinder {
 public:
  using Inject =
      Engine::DI::Deps<ApparelUIPresenter, PetSlotSystem::ISelectPetContent, IPetApparelInfoTempHolder>;
  PetSelectedApparelPageFinder(std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
                               std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                               std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder);
  int FindSelectedApparelPage(const ApparelDefines& currentPetApparelDefines, ApparelType apparelType) const;

 private:
  std::shared_ptr<ApparelUIPresenter> apparelUiPresenter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
};
ENGINE_DI_FACTORY_DECL(PetSelectedApparelPageFinder)

// Fills a slot's pages: the buttons, their marks and locks, wearing and taking off, page turns.
class ApparelPanelDressUpHandler {
 public:
  using Inject = Engine::DI::Deps<ApparelUIPresenter, PetCustomizeApparelUpdater, IPetApparelInfoTempHolder,
                                  PetSlotSystem::ISelectPetContent, PetRoomSystem::PanelIndexHolder,
                                  NewApparelHintStatusHandler, ApparelDefinitionPanelSorter,
                                  PetRoomSystem::PetInfoFinder, GameFramework::LocalizationTextHandler,
                                  GameFramework::Timer::EventInvoker>;
  ApparelPanelDressUpHandler(std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
                             std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
                             std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder,
                             std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                             std::shared_ptr<PetRoomSystem::PanelIndexHolder> panelIndexHolder,
                             std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
                             std::shared_ptr<ApparelDefinitionPanelSorter> apparelDefinitionPanelSorter,
                             std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                             std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler,
                             std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker);
  virtual ~ApparelPanelDressUpHandler() = default;

  static constexpr const char* kWearingPopUpKey = "WearingPopUp_2";

  // The slot's list; the page buttons hidden when one page holds it, else shown with the page range.
  void OnClickPetApparelPageButton(const ApparelDefines& currentPetOwnApparel, ApparelType apparelType);
  void SwitchToPage(int pageIndex);
  void OpenPetApparelContent(const ApparelDefines& currentPetOwnApparel, ApparelType apparelType, int page);
  // The popup's closing timer.
  virtual void OnUpdate(float deltaTime);

 private:
  void ShowButton_(const ApparelDefines& wearable, ApparelType apparelType, int listIndex);
  void Wear_(const std::shared_ptr<const IPetApparelDefine>& define, ApparelType apparelType,
             int buttonIndex);
  void TakeOff_(ApparelType apparelType);
  void TurnPage_(const ApparelDefines& wearable, ApparelType apparelType, bool forward);
  void MarkTakeOffWhenNothingWorn_(ApparelType apparelType);
  int PetId_() const;

  std::shared_ptr<ApparelUIPresenter> apparelUiPresenter_;
  std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater_;
  std::shared_ptr<IPetApparelInfoTempHolder> petApparelInfoTempHolder_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetRoomSystem::PanelIndexHolder> panelIndexHolder_;
  std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<ApparelDefinitionPanelSorter> apparelDefinitionPanelSorter_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> localizationTextHandler_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  ApparelDefines apparelDefines_;
  std::vector<Engine::Subscription> buttonClicks_;
  Engine::Subscription takeOffClick_;
  Engine::Subscription nextPageClick_;
  Engine::Subscription prevPageClick_;
};
ENGINE_DI_FACTORY_DECL(ApparelPanelDressUpHandler)

// Opens a slot of the panel and keeps the tabs' new marks.
class ApparelPanelHandler {
 public:
  using Inject =
      Engine::DI::Deps<PetApparelScanner, NewApparelHintStatusHandler, PetSlotSystem::ISelectPetContent,
                       ApparelUIPresenter, ApparelPanelDressUpHandler, PetSelectedApparelPageFinder>;
  ApparelPanelHandler(std::shared_ptr<PetApparelScanner> petApparelScanner,
                      std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler,
                      std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                      std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
                      std::shared_ptr<ApparelPanelDressUpHandler> apparelPanelDressUpHandler,
                      std::shared_ptr<PetSelectedApparelPageFinder> petSelectedApparelPageFinder);
  virtual ~ApparelPanelHandler() = default;
  // Each tab's new mark on while the slot holds apparel the cat has not worn yet.
  virtual void OpenApparelTypeHint();
  virtual void OpenPanel(ApparelType apparelType);

 private:
  std::shared_ptr<PetApparelScanner> petApparelScanner_;
  std::shared_ptr<NewApparelHintStatusHandler> newApparelHintStatusHandler_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<ApparelUIPresenter> apparelUiPresenter_;
  std::shared_ptr<ApparelPanelDressUpHandler> apparelPanelDressUpHandler_;
  std::shared_ptr<PetSelectedApparelPageFinder> petSelectedApparelPageFinder_;
};
ENGINE_DI_FACTORY_DECL(ApparelPanelHandler)

}  // namespace GameLogic::ApparelSystem
