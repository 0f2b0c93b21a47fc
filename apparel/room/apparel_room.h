#pragma once
// The apparel room: entered from the activity menu with two requests, opened on the Head slot over the stage
// cat, left by confirm (the worn set to the server and the room's cat) or by exit (every change dropped).
#include <memory>
#include <vector>

#include "apparel/apparel_types.h"
#include "engine/container/deps.h"
#include "engine/core/subscription.h"
#include "ui/canvases/canvas_tags.h"

namespace GameFramework::Audio {
class GameBGMPlayer;
}
namespace GameNetwork {
class SwitchPlayerPetApparelsQueueCommand;
}
namespace GameUI {
class ApparelRoomEscapeObserver;
class GameCanvas;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class CompositePetViewContainer;
class GetPlayerPetListQueueCommand;
class PetInfoFinder;
class PetRoomUISwitcher;
class TouchScreenSwitcher;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class ISelectPetContent;
}
namespace GameLogic::TutorialSystem {
class TutorialProgressRecorder;
}

namespace GameLogic::ApparelSystem {

class ApparelBagInitializer;
class ApparelPanelHandler;
class ApparelPetCamera;
class ApparelRoomPetPresenter;
class ApparelUIPresenter;
class OpenSelectPetNewApparelHintHandler;
class OutfitPetPresenter;
class PetApparelInitializer;
class PetCustomizeApparelUpdater;
class UpdatePetApparelBagQueueCommand;

// The room's opening and closing for the selected cat: stage, panel, camera and the pet room's interface.
class ApparelUIFacade {
 public:
  using Inject = Engine::DI::Deps<ApparelBagInitializer, PetCustomizeApparelUpdater, ApparelRoomPetPresenter,
                                  OutfitPetPresenter, ApparelUIPresenter, PetSlotSystem::ISelectPetContent,
                                  PetRoomSystem::PetRoomUISwitcher, PetRoomSystem::CompositePetViewContainer,
                                  ApparelPetCamera, PetRoomSystem::PetInfoFinder,
                                  TutorialSystem::TutorialProgressRecorder>;
  ApparelUIFacade(std::shared_ptr<ApparelBagInitializer> apparelBagInitializer,
                  std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater,
                  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
                  std::shared_ptr<OutfitPetPresenter> outfitPetPresenter,
                  std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
                  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUiSwitcher,
                  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer,
                  std::shared_ptr<ApparelPetCamera> apparelPetCamera,
                  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder,
                  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder);
  virtual ~ApparelUIFacade() = default;
  // The stage cat of the cat's rarity, dressed from its stored server state, with its textures; the panel
  // and the apparel camera shown, the pet room's interface hidden.
  virtual void InitializeApparelRoomState();
  // The room's cat dressed from the worn set, then the room closed.
  virtual void SavePetApparel();
  virtual void CloseApparelRoomState();
  // The apparel camera and both stage cats hidden.
  virtual void ClosePetCustomizeCamera();

 private:
  std::shared_ptr<ApparelBagInitializer> apparelBagInitializer_;
  std::shared_ptr<PetCustomizeApparelUpdater> petCustomizeApparelUpdater_;
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  std::shared_ptr<OutfitPetPresenter> outfitPetPresenter_;
  std::shared_ptr<ApparelUIPresenter> apparelUiPresenter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetRoomSystem::PetRoomUISwitcher> petRoomUiSwitcher_;
  std::shared_ptr<PetRoomSystem::CompositePetViewContainer> compositePetViewContainer_;
  std::shared_ptr<ApparelPetCamera> apparelPetCamera_;
  std::shared_ptr<PetRoomSystem::PetInfoFinder> petInfoFinder_;
  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder_;
};
ENGINE_DI_FACTORY_DECL(ApparelUIFacade)

class ApparelRoomFacade {
 public:
  using Inject =
      Engine::DI::Deps<ApparelPanelHandler, ApparelUIFacade, GameFramework::Audio::GameBGMPlayer,
                       PetRoomSystem::TouchScreenSwitcher, ApparelRoomPetPresenter,
                       PetSlotSystem::ISelectPetContent, PetRoomSystem::GetPlayerPetListQueueCommand,
                       TutorialSystem::TutorialProgressRecorder, UpdatePetApparelBagQueueCommand>;
  ApparelRoomFacade(std::shared_ptr<ApparelPanelHandler> apparelPanelHandler,
                    std::shared_ptr<ApparelUIFacade> apparelUiFacade,
                    std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
                    std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
                    std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
                    std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent,
                    std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand,
                    std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder,
                    std::shared_ptr<UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand);
  virtual ~ApparelRoomFacade() = default;
  // The cat's owned apparel, then the cat list, then the room opens on the Head slot; while the tutorial
  // teaches, it opens at once without a request.
  virtual void EnterRoom();
  // The slot in the panel; the stage cat sits down for Body and loops its idle otherwise.
  virtual void SelectApparelType(ApparelType apparelType);

 private:
  void RequestPetList_();
  void OpenRoom_();

  std::shared_ptr<ApparelPanelHandler> apparelPanelHandler_;
  std::shared_ptr<ApparelUIFacade> apparelUiFacade_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  std::shared_ptr<PetSlotSystem::ISelectPetContent> selectPetContent_;
  std::shared_ptr<PetRoomSystem::GetPlayerPetListQueueCommand> getPlayerPetListQueueCommand_;
  std::shared_ptr<TutorialSystem::TutorialProgressRecorder> tutorialProgressRecorder_;
  std::shared_ptr<UpdatePetApparelBagQueueCommand> updatePetApparelBagQueueCommand_;
  Engine::Subscription bagEnd_;
  Engine::Subscription petListEnd_;
};
ENGINE_DI_FACTORY_DECL(ApparelRoomFacade)

// Wires the panel's tabs and its confirm, exit and outfit buttons, the activity menu's entry and the
// room's two canvases; ticks the stage turning and the popup text.
class ApparelUISetter {
 public:
  using Inject =
      Engine::DI::Deps<ApparelUIPresenter, ApparelRoomPetPresenter, PetRoomSystem::ActivityButtonPresenter,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomCanvasTag>,
                       Engine::DI::Tagged<GameUI::GameCanvas, GameUI::ApparelRoomBackgroundCanvasTag>,
                       ApparelPetCamera, PetRoomSystem::TouchScreenSwitcher, ApparelUIFacade,
                       GameFramework::Audio::GameBGMPlayer, OpenSelectPetNewApparelHintHandler,
                       ApparelRoomFacade, PetApparelInitializer,
                       GameNetwork::SwitchPlayerPetApparelsQueueCommand, GameUI::ApparelRoomEscapeObserver>;
  ApparelUISetter(
      std::shared_ptr<ApparelUIPresenter> apparelUiPresenter,
      std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter,
      std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
      std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas,
      std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas,
      std::shared_ptr<ApparelPetCamera> apparelPetCamera,
      std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher,
      std::shared_ptr<ApparelUIFacade> apparelUiFacade,
      std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer,
      std::shared_ptr<OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler,
      std::shared_ptr<ApparelRoomFacade> apparelRoomFacade,
      std::shared_ptr<PetApparelInitializer> petApparelInitializer,
      std::shared_ptr<GameNetwork::SwitchPlayerPetApparelsQueueCommand> switchPlayerPetApparelsQueueCommand,
      std::shared_ptr<GameUI::ApparelRoomEscapeObserver> apparelRoomEscapeObserver);
  virtual ~ApparelUISetter() = default;

  static constexpr float kApparelCanvasDistance = 0.31f;
  static constexpr float kBackgroundCanvasDistance = 2.0f;

  virtual void SetUp();
  virtual void OnUpdate(float deltaTime);
  void OnClickSelectPanelButtonEvent(ApparelType dressType);

 private:
  void Confirm_();
  void Exit_();
  void OpenOutfits_();
  void CloseDown_();

  std::shared_ptr<ApparelUIPresenter> apparelUiPresenter_;
  std::shared_ptr<ApparelRoomPetPresenter> apparelRoomPetPresenter_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomCanvas_;
  std::shared_ptr<GameUI::GameCanvas> apparelRoomBackgroundCanvas_;
  std::shared_ptr<ApparelPetCamera> apparelPetCamera_;
  std::shared_ptr<PetRoomSystem::TouchScreenSwitcher> touchScreenSwitcher_;
  std::shared_ptr<ApparelUIFacade> apparelUiFacade_;
  std::shared_ptr<GameFramework::Audio::GameBGMPlayer> gameBgmPlayer_;
  std::shared_ptr<OpenSelectPetNewApparelHintHandler> openSelectPetNewApparelHintHandler_;
  std::shared_ptr<ApparelRoomFacade> apparelRoomFacade_;
  std::shared_ptr<PetApparelInitializer> petApparelInitializer_;
  std::shared_ptr<GameNetwork::SwitchPlayerPetApparelsQueueCommand> switchPlayerPetApparelsQueueCommand_;
  std::shared_ptr<GameUI::ApparelRoomEscapeObserver> apparelRoomEscapeObserver_;
  std::vector<Engine::Subscription> clicks_;
  Engine::Subscription confirmEnd_;
};
ENGINE_DI_FACTORY_DECL(ApparelUISetter)

}  // namespace GameLogic::ApparelSystem
