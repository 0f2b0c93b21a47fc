#pragma once
// Unlocking the room's next area: the server is asked to raise the room-area level; its answer opens the
// next area (move boxes, camera range, obstacle, the facility mode's areas) and plays a short performance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/timer/time_event.h"
#include "petroom/movement/area_records.h"

namespace Engine {
class Animator;
}
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameNetwork {
class AccountInfo;
class LevelUpPlayerRoomAreaCommand;
}  // namespace GameNetwork
namespace GameUI {
class AnimatorPlayer;
class CameraSwitcher;
class FreeMoveCameraFacade;
class IPetRoomBlock;
}  // namespace GameUI
namespace GameLogic::PetRoomSystem {
class ActivityButtonPresenter;
class FunctionButtonPresenter;
class NewPetPresenter;
}  // namespace GameLogic::PetRoomSystem
namespace GameLogic::PetSlotSystem {
class PetSlotButtonPresenter;
class SelectPetPresenter;
}  // namespace GameLogic::PetSlotSystem

namespace GameLogic::FacilitySystem {

struct AreaSize;
class AreUnLockMovingBoundarySetter;
class AreaGroupSlot;
class FacilityUnlockHandler;
class GetPlayerRoomAreaInfoHolder;
class UnLockAreaCameraSetter;
class UnlockAreaContent;

// Only moveDamping takes effect: the speed of the camera's move to a new area.
struct UnLockAreaSetting {
  float playUnLockAnimDuration = 1;
  float reachAreaDuration = 1;
  float showAreaUIDuration = 1;
  float endOfMoveDuration = 1;
  float moveDamping = 0.5f;
};

// The object closing a locked area.
class MoveBoundaryObstacle : public Engine::Component {
 public:
  // Editor data.
  void SetUnlockAnimator(Engine::Animator* animator) { unlockAnimator_ = animator; }
  void CloseArea();
  void PlayUnlockAnim();

 private:
  Engine::Animator* unlockAnimator_ = nullptr;
};

// The obstacles by area number and the length of their unlock animation.
class UnlockAreaGroupParkView : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetObstacles(std::vector<MoveBoundaryObstacle*> obstacles) { obstacles_ = std::move(obstacles); }
  void SetUnlockAnimClipLength(float seconds) { unlockAnimClipLength_ = seconds; }
  MoveBoundaryObstacle* GetAreaObstacle(int areaId) const;
  int GetObstacleAmount() const { return static_cast<int>(obstacles_.size()); }
  float GetUnlockAnimDuration() const { return unlockAnimClipLength_; }

 protected:
  void SetUpHook_() override {}

 private:
  std::vector<MoveBoundaryObstacle*> obstacles_;
  float unlockAnimClipLength_ = 0;
};
Engine::ObjectTemplate UnlockAreaGroupParkViewTemplate();

// The park's animation players, one per area. The unlock camera mover holds it; nothing plays them.
class ParkAnimatorPlayer : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data, index = area number.
  void SetAnimatorPlayers(std::vector<GameUI::AnimatorPlayer*> players) {
    animatorPlayers_ = std::move(players);
  }
  const std::vector<GameUI::AnimatorPlayer*>& GetAnimatorPlayers() const { return animatorPlayers_; }

 protected:
  // Checks that every area has its player.
  void SetUpHook_() override;

 private:
  std::vector<GameUI::AnimatorPlayer*> animatorPlayers_;
};
// "ParkAnimatorPlayer": one player with its animator per shipped area, at the area's centre.
Engine::ObjectTemplate ParkAnimatorPlayerTemplate();

// The unlock steps by step number (the number of the area each opens).
class MoveBoundarySettingView : public GameFramework::SceneObjectViewBase {
 public:
  // Editor data.
  void SetAreas(std::vector<PetRoomSystem::UnlockBoundaryDefinition> areas) { areas_ = std::move(areas); }
  void SetFreeCameraMoveSeconds(float seconds) { freeCameraMoveSeconds_ = seconds; }
  const PetRoomSystem::UnlockBoundaryDefinition& GetUnlockBoundaryByIndex(int index) const;
  int GetUnlockBoundaryAmount() const { return static_cast<int>(areas_.size()); }
  // Each the step's own delay plus the camera's move.
  float GetOpenUIDelayTime(int index) const;
  float GetPlayUnlockAnimDelayTime(int index) const;
  float GetReleasePlayerDelayTime(int index) const;

 protected:
  void SetUpHook_() override {}

 private:
  float freeCameraMoveSeconds_ = 1.5f;
  std::vector<PetRoomSystem::UnlockBoundaryDefinition> areas_;
};

// Applies one unlock step: the passage's triggers on, the step's boundary to its box, the camera's range.
class MoveBoundaryUnLocker {
 public:
  using Inject = Engine::DI::Deps<AreaGroupSlot, MoveBoundarySettingView, GameUI::FreeMoveCameraFacade>;
  MoveBoundaryUnLocker(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                       std::shared_ptr<MoveBoundarySettingView> settingView,
                       std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade)
      : areaGroupSlot_(std::move(areaGroupSlot)),
        settingView_(std::move(settingView)),
        freeMoveCameraFacade_(std::move(freeMoveCameraFacade)) {}
  virtual ~MoveBoundaryUnLocker() = default;
  virtual void UnlockBoundary(int unlockIndex);

 private:
  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<MoveBoundarySettingView> settingView_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
};
ENGINE_DI_FACTORY_DECL(MoveBoundaryUnLocker)

// The areas' boundaries at room set-up and at login, and one unlock with its performance on timers.
class MoveBoundaryUnLockHandler {
 public:
  using Inject =
      Engine::DI::Deps<AreaGroupSlot, MoveBoundaryUnLocker, UnlockAreaGroupParkView, MoveBoundarySettingView,
                       GameFramework::Timer::EventInvoker, PetRoomSystem::NewPetPresenter,
                       GameFramework::LocalizationTextHandler, PetSlotSystem::SelectPetPresenter,
                       GameUI::IPetRoomBlock, GameUI::FreeMoveCameraFacade>;
  MoveBoundaryUnLockHandler(std::shared_ptr<AreaGroupSlot> areaGroupSlot,
                            std::shared_ptr<MoveBoundaryUnLocker> unLocker,
                            std::shared_ptr<UnlockAreaGroupParkView> parkView,
                            std::shared_ptr<MoveBoundarySettingView> settingView,
                            std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
                            std::shared_ptr<PetRoomSystem::NewPetPresenter> catGuide,
                            std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
                            std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
                            std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
                            std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade);
  virtual ~MoveBoundaryUnLockHandler() = default;
  // Every area boundary to a 1 by 1 box at the origin, then step 0. The room's lists must cover its areas.
  virtual void SetUp();
  // Steps 0 .. amount - 1 applied and their obstacles closed, without performance.
  virtual void InitializeArea(int areaUnlockAmount);
  virtual void UnlockArea(int areaIndex);
  Engine::Subscription RegisterOnUnlockPerformanceEndEvent(std::function<void()> action) {
    return onUnlockPerformanceEndEvent_.Register(std::move(action));
  }
  virtual void OnUpdate(float deltaTime) { eventInvoker_->OnUpdate(deltaTime); }

 private:
  void InitializeBoundary_();
  void CheckRoomLists_() const;
  void SetUnlockPerformanceOrder_(int index);

  std::shared_ptr<AreaGroupSlot> areaGroupSlot_;
  std::shared_ptr<MoveBoundaryUnLocker> unLocker_;
  std::shared_ptr<UnlockAreaGroupParkView> parkView_;
  std::shared_ptr<MoveBoundarySettingView> settingView_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<PetRoomSystem::NewPetPresenter> catGuide_;
  std::shared_ptr<GameFramework::LocalizationTextHandler> texts_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  Engine::SingleListener<> onUnlockPerformanceEndEvent_;
};
ENGINE_DI_FACTORY_DECL(MoveBoundaryUnLockHandler)

// Steers the free-move camera to the newly unlocked area.
class UnLockCameraMover {
 public:
  using Inject =
      Engine::DI::Deps<GameFramework::Timer::EventInvoker, UnLockAreaSetting, GameUI::FreeMoveCameraFacade,
                       PetRoomSystem::ActivityButtonPresenter, UnlockAreaContent, ParkAnimatorPlayer>;
  UnLockCameraMover(std::shared_ptr<GameFramework::Timer::EventInvoker> schedule,
                    std::shared_ptr<UnLockAreaSetting> setting,
                    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
                    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
                    std::shared_ptr<UnlockAreaContent> unlockAreaContent,
                    std::shared_ptr<ParkAnimatorPlayer> parkAnimatorPlayer);
  virtual ~UnLockCameraMover() = default;
  // The schedule of the setting's durations is made stopped and never started.
  virtual void SetUp() {}
  virtual void AddTime(float deltaTime) { schedule_->OnUpdate(deltaTime); }
  // Leaves the activity menu, then locks the camera on the latest area's camera x.
  virtual void SetFreeMoveCameraHorizontalPosition();

 private:
  std::shared_ptr<GameFramework::Timer::EventInvoker> schedule_;
  std::shared_ptr<UnLockAreaSetting> setting_;
  std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
  std::shared_ptr<ParkAnimatorPlayer> parkAnimatorPlayer_;
};
ENGINE_DI_FACTORY_DECL(UnLockCameraMover)

// Asks the server for the next area and opens it on the answer.
class AreaUnLocker {
 public:
  using Inject = Engine::DI::Deps<UnlockAreaContent, UnLockCameraMover, UnLockAreaCameraSetter,
                                  AreUnLockMovingBoundarySetter, FacilityUnlockHandler,
                                  GameNetwork::LevelUpPlayerRoomAreaCommand, GameNetwork::AccountInfo,
                                  GameFramework::Timer::EventInvoker, PetSlotSystem::SelectPetPresenter,
                                  PetSlotSystem::PetSlotButtonPresenter, MoveBoundaryUnLockHandler,
                                  GameUI::CameraSwitcher, PetRoomSystem::ActivityButtonPresenter>;
  AreaUnLocker(std::shared_ptr<UnlockAreaContent> unlockAreaContent,
               std::shared_ptr<UnLockCameraMover> unLockCameraMover,
               std::shared_ptr<UnLockAreaCameraSetter> unLockAreaCameraSetter,
               std::shared_ptr<AreUnLockMovingBoundarySetter> movingBoundarySetter,
               std::shared_ptr<FacilityUnlockHandler> facilityUnlockHandler,
               std::shared_ptr<GameNetwork::LevelUpPlayerRoomAreaCommand> levelUpCommand,
               std::shared_ptr<GameNetwork::AccountInfo> accountInfo,
               std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
               std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
               std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter,
               std::shared_ptr<MoveBoundaryUnLockHandler> moveBoundaryUnLockHandler,
               std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher,
               std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter);
  virtual ~AreaUnLocker();
  virtual void SetUp();
  // One request; an answer that raises the room-area level above the unlocked count opens the next area
  // and widens the room-wide move box over it.
  virtual void UnLock();
  // The action run when an unlock's answer has been applied; replaces the earlier one.
  virtual Engine::Subscription RegisterOnUnlockProtocolReceivedEvent(std::function<void()> action) {
    return onUnlockProtocolReceivedEvent_.Register(std::move(action));
  }
  virtual void AddTime(float deltaTime);

 private:
  void CheckAndUnlock_(int areaLevel);

  std::shared_ptr<UnlockAreaContent> unlockAreaContent_;
  std::shared_ptr<UnLockCameraMover> unLockCameraMover_;
  std::shared_ptr<UnLockAreaCameraSetter> unLockAreaCameraSetter_;
  std::shared_ptr<AreUnLockMovingBoundarySetter> movingBoundarySetter_;
  std::shared_ptr<FacilityUnlockHandler> facilityUnlockHandler_;
  std::shared_ptr<GameNetwork::LevelUpPlayerRoomAreaCommand> levelUpCommand_;
  std::shared_ptr<GameNetwork::AccountInfo> accountInfo_;
  std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker_;
  std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter_;
  std::shared_ptr<PetSlotSystem::PetSlotButtonPresenter> petSlotButtonPresenter_;
  std::shared_ptr<MoveBoundaryUnLockHandler> moveBoundaryUnLockHandler_;
  std::shared_ptr<GameUI::CameraSwitcher> cameraSwitcher_;
  std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter_;
  Engine::SingleListener<> onUnlockProtocolReceivedEvent_;
  Engine::Subscription answer_;
  Engine::Subscription performanceEnd_;
};
ENGINE_DI_FACTORY_DECL(AreaUnLocker)

// The login's view step: the facility button, the facility mode's areas and the boundaries for the
// server's count of areas.
class AreaButtonInitializer {
 public:
  using Inject = Engine::DI::Deps<PetRoomSystem::FunctionButtonPresenter, FacilityUnlockHandler,
                                  GetPlayerRoomAreaInfoHolder, MoveBoundaryUnLockHandler>;
  AreaButtonInitializer(std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
                        std::shared_ptr<FacilityUnlockHandler> facilityUnlockHandler,
                        std::shared_ptr<GetPlayerRoomAreaInfoHolder> roomAreaInfoHolder,
                        std::shared_ptr<MoveBoundaryUnLockHandler> moveBoundaryUnLockHandler)
      : functionButtonPresenter_(std::move(functionButtonPresenter)),
        facilityUnlockHandler_(std::move(facilityUnlockHandler)),
        roomAreaInfoHolder_(std::move(roomAreaInfoHolder)),
        moveBoundaryUnLockHandler_(std::move(moveBoundaryUnLockHandler)) {}
  virtual ~AreaButtonInitializer() = default;
  virtual void SetFunctionButtonActive();

 private:
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<FacilityUnlockHandler> facilityUnlockHandler_;
  std::shared_ptr<GetPlayerRoomAreaInfoHolder> roomAreaInfoHolder_;
  std::shared_ptr<MoveBoundaryUnLockHandler> moveBoundaryUnLockHandler_;
};
ENGINE_DI_FACTORY_DECL(AreaButtonInitializer)

// The shipped room's unlock steps, one per area: the area's box, its passage's triggers and the camera's
// range out to it.
std::vector<PetRoomSystem::UnlockBoundaryDefinition> ShippedUnlockSteps(const std::vector<AreaSize>& areas,
                                                                        AreaGroupSlot& areaGroupSlot);

}  // namespace GameLogic::FacilitySystem
