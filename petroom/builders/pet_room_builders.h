/*
 * Declares three builders that receive their objects by property injection and arrange them when
 * their build method is called. Each has an empty constructor dependency list and names its
 * members in InjectProperties, so the container first constructs the builder and then fills the
 * pointers. The builders share objects instead of calling each other: the canvas tags and the
 * camera type lead them to the same instances. To add a part, declare its member, list it in
 * InjectProperties and use it in the build method; a member missing from the list stays null.
 */
#pragma once
// The builders that put the pet room's scene objects and screen views together when the main scene starts.
#include <memory>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "framework/bases/views.h"
#include "petroom/builders/pet_room_root.h"

namespace GameUI {
// The canvas tags are never defined here and carry no data. They serve as the second argument of
// Prop, to tell apart canvases that share the type GameCanvas.
struct PetRoomCanvasTag;
struct PetRoomEffectCanvasTag;
struct ApparelRoomCanvasTag;
struct ApparelRoomBackgroundCanvasTag;
// Forward declarations are enough for the shared pointers below; the source file includes the
// definitions, which it needs for its casts and calls.
class FreeMoveCamera;
class GameCamera;
class GameCanvas;
class ISettingUIView;
class PetCamera;
class PetRoomCamera;
}  // namespace GameUI
namespace GameLogic::PetBubbleSystem {
class BubbleGameTimerView;
class IncreasePetIntimacyEffectView;
class PetBubblePresenter;
class PetBubbleView;
class PetConversationContentView;
class PetTouchingGameView;
class PreparingPetTouchingView;
class TeasingGameBarView;
}  // namespace GameLogic::PetBubbleSystem
namespace GameLogic::PetSlotSystem {
class ChangePetSlotParentView;
class ChangePetSlotView;
class PetSlotButtonView;
class SelectGameView;
class SelectPetView;
}  // namespace GameLogic::PetSlotSystem
namespace GameLogic::RewardSystem {
class IAnnouncementContentView;
class IAnnouncementView;
class IDailyRewardPanelView;
class IMileStoneManualView;
class IMileStoneTipView;
class IMileStoneView;
class ISeasonPassConfirmDialogView;
class ISeasonPassView;
class ITodayDailyRewardView;
}  // namespace GameLogic::RewardSystem
namespace GameLogic::LittlePirrinGame {
class IPetCardManualView;
class IPetCardView;
}  // namespace GameLogic::LittlePirrinGame
namespace GameLogic::FacilitySystem {
class AreaGroupSlot;
class BackgroundBagView;
class BackgroundStoreView;
class EnterFacilityStoreView;
class FacilityBagView;
// Declared beside its interface because both are used: the canvas builder holds this class, the
// effect canvas builder holds IFacilityHomePageView.
class FacilityHomePageView;
class FacilityStoreView;
class IFacilityHomePageView;
class InstallFacilityView;
class MoveBoundary;
class ParkAnimatorPlayer;
class RotateFacilityView;
class UnlockAreaGroupParkView;
}  // namespace GameLogic::FacilitySystem
namespace GameLogic::AchievementSystem {
class AchievementContentPool;
class AchievementManualView;
class AchievementMenuView;
}  // namespace GameLogic::AchievementSystem
namespace GameLogic::AdsSystem {
class AdsPrizeWheelView;
class AdsUIView;
}  // namespace GameLogic::AdsSystem
namespace GameLogic::IAPSystem {
class DiamondDrawApparelPanelView;
class DiamondDrawPetPanelView;
class GaShaPonProbabilityTablesView;
class GaShaPonRoomView;
class YarnDrawApparelPanelView;
class YarnDrawPetPanelView;
}  // namespace GameLogic::IAPSystem
namespace GameLogic::ApparelSystem {
class ApparelPetCamera;
class ApparelRoomPetView;
class OutfitPetView;
}  // namespace GameLogic::ApparelSystem

namespace GameLogic::PetRoomSystem {

class ActivityMenuView;
class FunctionUIView;
class InvisibleTouchView;
class PetRoomLevelUiView;
class PetViewRootTable;
class TouchRayCast;

// Arranges the room's 3D content, its canvases and cameras under the room root.
class PetRoomBuilder {
 public:
  using Inject = Engine::DI::Deps<>;
  // Takes no arguments, in line with the empty Inject list. The pointers are null until the
  // properties are filled.
  PetRoomBuilder();
  // Defined in the source file; it detaches nothing from the root and only gives up the builder's
  // shares.
  ~PetRoomBuilder();
  // The root set up; its parts made children keeping their local positions and set up; the apparel room's
  // cat views and camera and the slot change's parent made children only.
  void Build();

 private:
  // Set up before its parts, then made the parent of the other 18 members. The members stand above
  // InjectProperties because that alias names them and can only use what is already declared.
  std::shared_ptr<PetRoomRoot> petRoomRoot_;
  // The canvas that PetRoomCanvasBuilder fills, reached through the same tag. It should have been
  // filled before Build attaches it.
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  // Shares its tag with PetRoomEffectCanvasBuilder, which sets the camera, distance and order;
  // this builder attaches it and calls its set-up.
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  // None of the builders here gives this canvas or the background one a camera or an order; they
  // are attached and set up only.
  std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas_;
  // Also injected into PetRoomEffectCanvasBuilder, which draws the effect canvas with it.
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
  // Attached and set up right after the pet room camera; the sequence of both is fixed by the list
  // in Build, not by these declarations.
  std::shared_ptr<GameUI::PetCamera> petCamera_;
  // The object described by PetRoomViewTemplate. It follows the cameras in Build, so it is set up
  // after they are.
  std::shared_ptr<PetRoomView> petRoomView_;
  std::shared_ptr<FacilitySystem::ParkAnimatorPlayer> parkAnimatorPlayer_;
  std::shared_ptr<GameUI::FreeMoveCamera> freeMoveCamera_;
  // A camera-side part in the order of Build: it comes after the cameras and the room view, and
  // before the boundary and the areas.
  std::shared_ptr<TouchRayCast> touchRayCast_;
  std::shared_ptr<FacilitySystem::MoveBoundary> moveBoundary_;
  // Set up before the area parts, which follow it in Build.
  std::shared_ptr<PetViewRootTable> petViewRootTable_;
  std::shared_ptr<FacilitySystem::AreaGroupSlot> areaGroupSlot_;
  // Last of the 14 parts that Build both attaches and sets up.
  std::shared_ptr<FacilitySystem::UnlockAreaGroupParkView> unlockAreaGroupParkView_;
  // From here on Build attaches the part but does not call its set-up. Moving one of these four
  // into the first list of Build would add that call.
  std::shared_ptr<ApparelSystem::ApparelPetCamera> apparelPetCamera_;
  std::shared_ptr<ApparelSystem::ApparelRoomPetView> apparelRoomPetView_;
  std::shared_ptr<ApparelSystem::OutfitPetView> outfitPetView_;
  // Attached last. It goes through PartOf like the others, so it too must be a component that
  // implements ISetUp.
  std::shared_ptr<PetSlotSystem::ChangePetSlotParentView> changePetSlotParentView_;

 public:
  // The container fills these right after construction.
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&PetRoomBuilder::petRoomRoot_>,
      Engine::DI::Prop<&PetRoomBuilder::petRoomCanvas_, GameUI::PetRoomCanvasTag>,
      Engine::DI::Prop<&PetRoomBuilder::petRoomEffectCanvas_, GameUI::PetRoomEffectCanvasTag>,
      Engine::DI::Prop<&PetRoomBuilder::apparelRoomCanvas_, GameUI::ApparelRoomCanvasTag>,
      Engine::DI::Prop<&PetRoomBuilder::apparelRoomBackgroundCanvas_, GameUI::ApparelRoomBackgroundCanvasTag>,
      Engine::DI::Prop<&PetRoomBuilder::petRoomCamera_>, Engine::DI::Prop<&PetRoomBuilder::petCamera_>,
      Engine::DI::Prop<&PetRoomBuilder::petRoomView_>, Engine::DI::Prop<&PetRoomBuilder::parkAnimatorPlayer_>,
      Engine::DI::Prop<&PetRoomBuilder::freeMoveCamera_>, Engine::DI::Prop<&PetRoomBuilder::touchRayCast_>,
      Engine::DI::Prop<&PetRoomBuilder::moveBoundary_>, Engine::DI::Prop<&PetRoomBuilder::petViewRootTable_>,
      Engine::DI::Prop<&PetRoomBuilder::areaGroupSlot_>,
      Engine::DI::Prop<&PetRoomBuilder::unlockAreaGroupParkView_>,
      Engine::DI::Prop<&PetRoomBuilder::apparelPetCamera_>,
      Engine::DI::Prop<&PetRoomBuilder::apparelRoomPetView_>,
      Engine::DI::Prop<&PetRoomBuilder::outfitPetView_>,
      Engine::DI::Prop<&PetRoomBuilder::changePetSlotParentView_>>;
};
// Pairs with the factory line in the source file; a builder meant to come from the container has
// both.
ENGINE_DI_FACTORY_DECL(PetRoomBuilder)

// Configures the pet room canvas and places its views in drawing order.
class PetRoomCanvasBuilder {
 public:
  using Inject = Engine::DI::Deps<>;
  // Leaves all 48 pointers null; BuildPetRoomCanvas dereferences the canvas in its first
  // statement, so the container has to fill the properties first.
  PetRoomCanvasBuilder();
  // The views placed on the canvas are not removed here; only this builder's shares end.
  ~PetRoomCanvasBuilder();
  // "PetRoomCanvas" on the UI camera, distance 1, order 1; the basic views, the pop-ups, the milestone tip
  // and the achievement pool appended; the slot buttons and the gacha panels set up where they are; the
  // activity menu moved under the selection panel's anchor.
  void BuildPetRoomCanvas();

 private:
  // Receives 40 of the views below, while the other 6 are set up without being added. The tag
  // selects the same canvas that PetRoomBuilder attaches to the root.
  std::shared_ptr<GameUI::GameCanvas> petRoomCanvas_;
  // Must be filled before the build, as it is dereferenced when the canvas gets its camera. The
  // effect canvas uses the pet room camera instead.
  std::shared_ptr<GameUI::GameCamera> gameCamera_;
  // First view added and so first in drawing order. The declarations follow the order of the build
  // calls for reading only: reordering them here does not change what covers what.
  std::shared_ptr<PetBubbleSystem::PetBubbleView> petBubbleView_;
  // Added before the activity menu, and asked at the end for the anchor that becomes the menu's
  // parent.
  std::shared_ptr<PetSlotSystem::SelectPetView> selectPetView_;
  // Not added to the canvas by the builder, which only calls its set-up, directly after that of
  // the selection view.
  std::shared_ptr<PetSlotSystem::PetSlotButtonView> petSlotButtonView_;
  // The one view placed twice: first on the canvas, then under the anchor of selectPetView_.
  std::shared_ptr<ActivityMenuView> activityMenuView_;
  std::shared_ptr<FunctionUIView> functionUiView_;
  // Held by its interface, as are several others below. AddViewAndSetUp takes interfaces and
  // concrete views alike.
  std::shared_ptr<RewardSystem::IMileStoneView> milestoneView_;
  std::shared_ptr<RewardSystem::IMileStoneManualView> mileStoneManualView_;
  std::shared_ptr<PetRoomLevelUiView> petRoomLevelUiView_;
  std::shared_ptr<LittlePirrinGame::IPetCardView> petCardView_;
  std::shared_ptr<PetSlotSystem::SelectGameView> selectGameView_;
  std::shared_ptr<LittlePirrinGame::IPetCardManualView> petCardManualView_;
  // Held here as the concrete class for placing and setting up; the effect canvas builder asks for
  // the interface, through which it passes the rectangle and the camera.
  std::shared_ptr<FacilitySystem::FacilityHomePageView> facilityHomePageView_;
  std::shared_ptr<FacilitySystem::RotateFacilityView> rotateFacilityView_;
  std::shared_ptr<FacilitySystem::FacilityBagView> facilityBagView_;
  std::shared_ptr<FacilitySystem::BackgroundBagView> backgroundBagView_;
  std::shared_ptr<FacilitySystem::InstallFacilityView> installFacilityView_;
  std::shared_ptr<FacilitySystem::EnterFacilityStoreView> enterFacilityStoreView_;
  std::shared_ptr<FacilitySystem::FacilityStoreView> facilityStoreView_;
  std::shared_ptr<FacilitySystem::BackgroundStoreView> backgroundStoreView_;
  // The menu is added before the manual that follows, so the manual comes later in drawing order.
  std::shared_ptr<AchievementSystem::AchievementMenuView> achievementMenuView_;
  std::shared_ptr<AchievementSystem::AchievementManualView> achievementManualView_;
  std::shared_ptr<RewardSystem::IDailyRewardPanelView> dailyRewardPanelView_;
  std::shared_ptr<RewardSystem::ITodayDailyRewardView> todayDailyRewardView_;
  std::shared_ptr<PetSlotSystem::ChangePetSlotView> changePetSlotView_;
  std::shared_ptr<GameUI::ISettingUIView> settingUiView_;
  std::shared_ptr<AdsSystem::AdsUIView> adsUiView_;
  std::shared_ptr<AdsSystem::AdsPrizeWheelView> adsPrizeWheelView_;
  // Added just before its content view, which therefore comes after it in drawing order.
  std::shared_ptr<RewardSystem::IAnnouncementView> announcementView_;
  std::shared_ptr<RewardSystem::IAnnouncementContentView> announcementContentView_;
  std::shared_ptr<PetBubbleSystem::PetConversationContentView> petConversationContentView_;
  // Sits between the menus and the bubble game views. Its place in the sequence matters, since the
  // views added later are drawn after it.
  std::shared_ptr<InvisibleTouchView> invisibleTouchView_;
  std::shared_ptr<PetBubbleSystem::IncreasePetIntimacyEffectView> increasePetIntimacyEffectView_;
  std::shared_ptr<PetBubbleSystem::BubbleGameTimerView> bubbleGameTimerView_;
  std::shared_ptr<PetBubbleSystem::PetTouchingGameView> petTouchingGameView_;
  std::shared_ptr<PetBubbleSystem::PreparingPetTouchingView> preparingPetTouchingView_;
  std::shared_ptr<PetBubbleSystem::TeasingGameBarView> teasingGameBarView_;
  // Comes before its confirm dialog, so that the dialog follows it in drawing order.
  std::shared_ptr<RewardSystem::ISeasonPassView> seasonPassView_;
  std::shared_ptr<RewardSystem::ISeasonPassConfirmDialogView> seasonPassConfirmDialogView_;
  // The last view added before the activity menu is moved.
  std::shared_ptr<IAPSystem::GaShaPonRoomView> gaShaPonRoomView_;
  // This panel and the four members after it are set up without being added. Using AddViewAndSetUp
  // for them would take them from the places their templates gave them.
  std::shared_ptr<IAPSystem::DiamondDrawApparelPanelView> diamondDrawApparelPanelView_;
  std::shared_ptr<IAPSystem::DiamondDrawPetPanelView> diamondDrawPetPanelView_;
  std::shared_ptr<IAPSystem::YarnDrawApparelPanelView> yarnDrawApparelPanelView_;
  std::shared_ptr<IAPSystem::YarnDrawPetPanelView> yarnDrawPetPanelView_;
  std::shared_ptr<IAPSystem::GaShaPonProbabilityTablesView> gaShaPonProbabilityTablesView_;
  // Added only after the activity menu was moved, which leaves just the achievement pool behind it
  // in the sequence.
  std::shared_ptr<RewardSystem::IMileStoneTipView> mileStoneTipView_;
  // Last of the 40 added views.
  std::shared_ptr<AchievementSystem::AchievementContentPool> achievementContentPool_;

 public:
  // The container fills these right after construction.
  using InjectProperties =
      Engine::DI::Props<Engine::DI::Prop<&PetRoomCanvasBuilder::petRoomCanvas_, GameUI::PetRoomCanvasTag>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::gameCamera_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petBubbleView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::selectPetView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petSlotButtonView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::activityMenuView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::functionUiView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::milestoneView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::mileStoneManualView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petRoomLevelUiView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petCardView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::selectGameView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petCardManualView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::facilityHomePageView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::rotateFacilityView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::facilityBagView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::backgroundBagView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::installFacilityView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::enterFacilityStoreView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::facilityStoreView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::backgroundStoreView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::achievementMenuView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::achievementManualView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::dailyRewardPanelView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::todayDailyRewardView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::changePetSlotView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::settingUiView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::adsUiView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::adsPrizeWheelView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::announcementView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::announcementContentView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petConversationContentView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::invisibleTouchView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::increasePetIntimacyEffectView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::bubbleGameTimerView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::petTouchingGameView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::preparingPetTouchingView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::teasingGameBarView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::seasonPassView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::seasonPassConfirmDialogView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::gaShaPonRoomView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::diamondDrawApparelPanelView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::diamondDrawPetPanelView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::yarnDrawApparelPanelView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::yarnDrawPetPanelView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::gaShaPonProbabilityTablesView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::mileStoneTipView_>,
                        Engine::DI::Prop<&PetRoomCanvasBuilder::achievementContentPool_>>;
};
// Needed for this builder separately; the three builders are made by the container independently
// of each other.
ENGINE_DI_FACTORY_DECL(PetRoomCanvasBuilder)

// Configures the effect canvas and hands its rectangle and camera to the bubbles and the facility marks.
class PetRoomEffectCanvasBuilder {
 public:
  using Inject = Engine::DI::Deps<>;
  // As with the other builders, the pointers are null until the properties are filled.
  PetRoomEffectCanvasBuilder();
  // Gives up four shares; the rectangle and camera handed to the receivers are not taken back.
  ~PetRoomEffectCanvasBuilder();
  // "PetRoomEffectCanvas" on the pet-room camera, distance 3.5, order 0.
  void Build();

 private:
  // Selected by the effect canvas tag, the same one PetRoomBuilder uses. Its object's rectangle is
  // what the receivers get.
  std::shared_ptr<GameUI::GameCanvas> petRoomEffectCanvas_;
  // Asked for its camera once for the canvas and once for each of the two receivers.
  std::shared_ptr<GameUI::PetRoomCamera> petRoomCamera_;
  // Gets the rectangle first and the camera afterwards, both after the canvas has been configured.
  std::shared_ptr<PetBubbleSystem::PetBubblePresenter> petBubblePresenter_;
  // Only the two setters of the interface are used here. Placing and setting up the home page is
  // the work of PetRoomCanvasBuilder.
  std::shared_ptr<FacilitySystem::IFacilityHomePageView> facilityHomePageView_;

 public:
  // The container fills these right after construction.
  using InjectProperties = Engine::DI::Props<
      Engine::DI::Prop<&PetRoomEffectCanvasBuilder::petRoomEffectCanvas_, GameUI::PetRoomEffectCanvasTag>,
      Engine::DI::Prop<&PetRoomEffectCanvasBuilder::petRoomCamera_>,
      Engine::DI::Prop<&PetRoomEffectCanvasBuilder::petBubblePresenter_>,
      Engine::DI::Prop<&PetRoomEffectCanvasBuilder::facilityHomePageView_>>;
};
ENGINE_DI_FACTORY_DECL(PetRoomEffectCanvasBuilder)

}  // namespace GameLogic::PetRoomSystem
