/*
 * Declares the steps of an edit as separate classes joined through shared objects. The facade
 * opens an edit by filling the saved state and preparing the handler, the handler carries the
 * paging and the swaps, and the setter closes the edit by reading the same saved state. An opening
 * must therefore come before a confirm or exit, or the setter would work on the default area 0.
 * The handler's build timer moves only when the facade's update is called.
 */
#pragma once
// The bag panel of one area in facility mode: its pages, the local swaps with their build animation, and
// leaving it by confirm (the placement goes to the server) or cancel (the area and the bag come back).
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"
#include "petroom/widgets/panel_index_holder.h"

namespace Engine {
class GameObject;
}
namespace GameUI {
class IPetRoomBlock;
}

namespace GameLogic::FacilitySystem {

// These types appear below just as shared pointer targets and injection arguments, so declarations
// are enough and their headers stay out of this one.
class AreaFacilityInstaller;
class AreaFacilityPresenter;
class AreaGroupSlot;
class BuildFacilityFactoryPresenter;
class BuildFacilitySettingTable;
class FacilityBagPresenter;
class FacilityHintViewHandler;
class INewFacilityHintLocalTxtHolder;
class InstallPlayerSceneObjectHandler;
class NewFacilityAreaHintRecorder;
class PlayerOwnedFacilityInfoInitializer;
class RotateFacilityPresenter;
class SwitchFacilityHolder;
class TouchFacilityButtonSwitcher;

// The area as it was when its panel opened.
class BeforeInstallAreaFacilityHolder {
 public:
  // Overwrites the earlier state whole, so one area can be edited at a time. The three values
  // belong together and are set in one call.
  void Save(int areaId, int facilityId, float facilityAngle) {
    areaId_ = areaId;
    facilityId_ = facilityId;
    facilityAngle_ = facilityAngle;
  }
  int GetAreaId() const { return areaId_; }
  int GetFacilityId() const { return facilityId_; }
  float GetFacilityAngle() const { return facilityAngle_; }

 private:
  int areaId_ = 0;
  // The same -1 as FacilityPanelHandler::noneFacilityId_: before the first Save the area counts as
  // empty.
  int facilityId_ = -1;
  float facilityAngle_ = 0;
};
ENGINE_DI_FACTORY_DECL(BeforeInstallAreaFacilityHolder)

// The page holding an area's facility.
class FacilityPanelPageFinder {
 public:
  // Both presenters are shared with the handler that owns the finder, so it searches the live bag
  // and records instead of copies.
  FacilityPanelPageFinder(std::shared_ptr<FacilityBagPresenter> bagPresenter,
                          std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter)
      : bagPresenter_(std::move(bagPresenter)), areaFacilityPresenter_(std::move(areaFacilityPresenter)) {}
  // The bag index of the area's facility over the buttons of a page; 0 for an empty area, a facility the
  // bag lacks, or a view without buttons.
  int FindSelectedFacilityPage(int areaId) const;

 private:
  std::shared_ptr<FacilityBagPresenter> bagPresenter_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
};

// Keeps the page and the area of the open panel and answers its clicks. SetCurrentFacilityArea
// must come before the other calls, since they act on the stored area.
class FacilityPanelHandler {
 public:
  // The id of an empty area in records, in the saved state and in the placement sent on confirm. A
  // real facility must not use it.
  static constexpr int noneFacilityId_ = -1;
  using Inject =
      Engine::DI::Deps<FacilityBagPresenter, AreaFacilityPresenter, AreaGroupSlot, BuildFacilitySettingTable,
                       INewFacilityHintLocalTxtHolder, NewFacilityAreaHintRecorder, SwitchFacilityHolder,
                       RotateFacilityPresenter, BuildFacilityFactoryPresenter, GameUI::IPetRoomBlock>;
  // The parameters stand in the order of the Inject list above; a dependency added to one belongs
  // at the same place in the other.
  FacilityPanelHandler(std::shared_ptr<FacilityBagPresenter> bagPresenter,
                       std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                       std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                       std::shared_ptr<BuildFacilitySettingTable> settingTable,
                       std::shared_ptr<INewFacilityHintLocalTxtHolder> newFacilityHints,
                       std::shared_ptr<NewFacilityAreaHintRecorder> newAreaHints,
                       std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder,
                       std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter,
                       std::shared_ptr<BuildFacilityFactoryPresenter> builder,
                       std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock);
  virtual ~FacilityPanelHandler();
  // Stores the id and redraws nothing; the caller follows it with the reset and the page set-up.
  void SetCurrentFacilityArea(int areaId) { currentAreaId_ = areaId; }
  int GetCurrentFacilityArea() const { return currentAreaId_; }
  // Every mark off; the no-facility mark on for an empty area.
  void ResetFacilityBagPanel();
  // Paging, then the page holding the area's facility.
  virtual void InitializeFacilityBagContent();
  // The page's buttons show their entries' counts again.
  void ResetFacilityAmount();
  // Drives the delayed end of the build animation, which has no other clock here.
  void OnUpdate(float deltaTime) { timers_.OnUpdate(deltaTime); }
  // Counts from 0, as the first bag index on a page is this value times the buttons of a page.
  int GetCurrentPage() const { return pageIndexHolder_.GetCurrentIndex(); }

 private:
  // Looks the record up on each call, so its answer changes once a swap has written the record.
  int AreaFacilityId_() const;
  void DrawPage_();
  // Takes the button for the marks and the id for the bag and the area; both come from the page as
  // it was drawn.
  void PutFacility_(int buttonIndex, int facilityId);
  void EmptyArea_();
  // Runs from timers_ once the build animation's duration has passed, and lifts the room block.
  void EndBuildAnimation_();

  std::shared_ptr<FacilityBagPresenter> bagPresenter_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<BuildFacilitySettingTable> settingTable_;
  std::shared_ptr<INewFacilityHintLocalTxtHolder> newFacilityHints_;
  std::shared_ptr<NewFacilityAreaHintRecorder> newAreaHints_;
  std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder_;
  std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter_;
  std::shared_ptr<BuildFacilityFactoryPresenter> builder_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  // Must stay declared after the two presenters it is built from: members are initialised in
  // declaration order, and an earlier place would copy empty pointers.
  FacilityPanelPageFinder pageFinder_;
  // Receives a range when the bag needs more than one page. DrawPage_ and ResetFacilityAmount both
  // take their bag offset from it, which keeps counts and sprites on the same entries.
  PetRoomSystem::PanelIndexHolder pageIndexHolder_;
  GameFramework::Timer::EventInvoker timers_;
  // Built once in the constructor and handed to timers_ at every swap.
  GameFramework::Timer::Action endBuildAnimation_;
  // Also read by the clicks and by the end of the animation, when they run, not when they were
  // registered.
  int currentAreaId_ = 0;
  // Paging and cancel clicks, renewed when the content is set up.
  std::vector<Engine::Subscription> subscriptions_;
  // Facility button clicks, renewed at every page drawing, so a button does not keep the id of an
  // earlier page.
  std::vector<Engine::Subscription> buttonSubscriptions_;
};
ENGINE_DI_FACTORY_DECL(FacilityPanelHandler)

class FacilityPanelFacade {
 public:
  using Inject = Engine::DI::Deps<FacilityPanelHandler, FacilityBagPresenter, AreaFacilityPresenter,
                                  BeforeInstallAreaFacilityHolder, RotateFacilityPresenter>;
  FacilityPanelFacade(std::shared_ptr<FacilityPanelHandler> handler,
                      std::shared_ptr<FacilityBagPresenter> bagPresenter,
                      std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                      std::shared_ptr<BeforeInstallAreaFacilityHolder> beforeInstall,
                      std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter)
      : handler_(std::move(handler)),
        bagPresenter_(std::move(bagPresenter)),
        areaFacilityPresenter_(std::move(areaFacilityPresenter)),
        beforeInstall_(std::move(beforeInstall)),
        rotateFacilityPresenter_(std::move(rotateFacilityPresenter)) {}
  virtual ~FacilityPanelFacade() = default;
  // Saves the area (the caller pointed the rotation at its pivot), draws its page and shows the panel.
  virtual void OpenPanel(int areaId);
  // Has to be called regularly while a build animation runs, because the handler's timer depends
  // on it.
  virtual void OnUpdate(float deltaTime) { handler_->OnUpdate(deltaTime); }

 private:
  std::shared_ptr<FacilityPanelHandler> handler_;
  std::shared_ptr<FacilityBagPresenter> bagPresenter_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
  std::shared_ptr<BeforeInstallAreaFacilityHolder> beforeInstall_;
  std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter_;
};
ENGINE_DI_FACTORY_DECL(FacilityPanelFacade)

class IInstallFacilityView {
 public:
  // Virtual because views are held and released through this interface.
  virtual ~IInstallFacilityView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The controls shown while an area is edited.
class InstallFacilityView : public GameFramework::ScreenViewBase, public IInstallFacilityView {
 public:
  // Must be given before set-up, as Show and Hide use the pointer without a check of their own.
  void SetInstallFacilityContent(Engine::GameObject* content) { installFacilityContent_ = content; }
  void Show() override;
  void Hide() override;

 protected:
  // Hides the view and its content.
  void SetUpHook_() override;

 private:
  // Not owned: the object belongs to the view's own object tree, and the template assigns it.
  Engine::GameObject* installFacilityContent_ = nullptr;
};
Engine::ObjectTemplate InstallFacilityViewTemplate();

// Lets FacilityBagSetter close the editing controls without knowing the view class; Open and Close
// pass straight through and keep no state.
class InstallFacilityPresenter {
 public:
  using Inject = Engine::DI::Deps<IInstallFacilityView>;
  explicit InstallFacilityPresenter(std::shared_ptr<IInstallFacilityView> view) : view_(std::move(view)) {}
  virtual ~InstallFacilityPresenter() = default;
  virtual void Open() { view_->Show(); }
  virtual void Close() { view_->Hide(); }

 private:
  std::shared_ptr<IInstallFacilityView> view_;
};
ENGINE_DI_FACTORY_DECL(InstallFacilityPresenter)

// The bag panel's confirm and exit: both go back to the home page; confirm sends the placement, exit
// rebuilds the bag and the area as they were.
class FacilityBagSetter {
 public:
  using Inject =
      Engine::DI::Deps<FacilityBagPresenter, AreaFacilityPresenter, AreaGroupSlot,
                       BeforeInstallAreaFacilityHolder, RotateFacilityPresenter,
                       InstallPlayerSceneObjectHandler, AreaFacilityInstaller, FacilityHintViewHandler,
                       InstallFacilityPresenter, PlayerOwnedFacilityInfoInitializer, SwitchFacilityHolder,
                       TouchFacilityButtonSwitcher>;
  // Twelve dependencies in the order of the Inject list; several are needed by one of the two
  // exits alone, such as the install handler for confirm and the area installer for exit.
  FacilityBagSetter(std::shared_ptr<FacilityBagPresenter> bagPresenter,
                    std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter,
                    std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                    std::shared_ptr<BeforeInstallAreaFacilityHolder> beforeInstall,
                    std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter,
                    std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler,
                    std::shared_ptr<AreaFacilityInstaller> areaFacilityInstaller,
                    std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler,
                    std::shared_ptr<InstallFacilityPresenter> installFacilityPresenter,
                    std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer,
                    std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder,
                    std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher);
  virtual ~FacilityBagSetter();
  // Ten empty area records, the bag presenter's buttons, exit and confirm.
  virtual void SetUp();
  // Nothing here needs a clock: the setter acts on clicks alone.
  virtual void OnUpdate(float) {}

 private:
  // Called first by both Confirm_ and Cancel_, before they read the record and the saved state.
  void LeaveEditing_();
  void Confirm_();
  void Cancel_();

  std::shared_ptr<FacilityBagPresenter> bagPresenter_;
  std::shared_ptr<AreaFacilityPresenter> areaFacilityPresenter_;
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<BeforeInstallAreaFacilityHolder> beforeInstall_;
  std::shared_ptr<RotateFacilityPresenter> rotateFacilityPresenter_;
  std::shared_ptr<InstallPlayerSceneObjectHandler> installHandler_;
  std::shared_ptr<AreaFacilityInstaller> areaFacilityInstaller_;
  std::shared_ptr<FacilityHintViewHandler> facilityHintViewHandler_;
  std::shared_ptr<InstallFacilityPresenter> installFacilityPresenter_;
  std::shared_ptr<PlayerOwnedFacilityInfoInitializer> ownedInitializer_;
  std::shared_ptr<SwitchFacilityHolder> switchFacilityHolder_;
  std::shared_ptr<TouchFacilityButtonSwitcher> touchFacilityButtonSwitcher_;
  // Both handles live as long as the setter, whose this pointer their handlers capture.
  Engine::Subscription exit_;
  Engine::Subscription confirm_;
};
ENGINE_DI_FACTORY_DECL(FacilityBagSetter)

}  // namespace GameLogic::FacilitySystem
