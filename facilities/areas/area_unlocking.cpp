/*
 * Takes an area unlock from the server's answer to the end of its performance, and restores
 * unlocked areas at login without one. AreaUnLocker sends the request and, when the answer raises
 * the level, advances UnlockAreaContent, which the later box, camera and facility steps read.
 * MoveBoundaryUnLockHandler then applies the step through MoveBoundaryUnLocker and queues timed
 * events that AddTime drives. Its SetUp must come before any unlock or login step, because it
 * resets the boundaries. Areas, steps and obstacles are numbered from zero, while the unlocked
 * amount is a count, one above the newest area's number.
 */
#include "facilities/areas/area_unlocking.h"

#include <fmt/format.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/area_passages.h"
#include "facilities/areas/area_unlock_setters.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/facility_unlock_handler.h"
#include "facilities/get_player_room_area_info_holder.h"
#include "framework/exceptions.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/timer/delay_event_trigger.h"
#include "framework/toolkit/object_checker.h"
#include "network/account/account_info.h"
#include "network/commands/room_object_commands.h"
#include "petroom/activity/activity_button_presenter.h"
#include "petroom/function/function_button_presenter.h"
#include "petroom/widgets/new_pet_presenter.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/select_pet_presenter.h"
#include "tutorial/cat_guide_view.h"
#include "ui/cameras/camera_switcher.h"
#include "ui/cameras/free_move_camera_facade.h"
#include "ui/network/pet_room_block.h"
#include "ui/world/effect_players.h"

namespace GameLogic::FacilitySystem {

void MoveBoundaryObstacle::CloseArea() { GetGameObject().SetActive(false); }

// Without an animator nothing plays, but the obstacle still goes away, since CloseArea is queued
// as an event of its own.
void MoveBoundaryObstacle::PlayUnlockAnim() {
  if (unlockAnimator_ != nullptr) unlockAnimator_->Play("Unlock");
}

// A number outside the list throws std::out_of_range; a negative one becomes a huge index in the
// cast and throws as well.
MoveBoundaryObstacle* UnlockAreaGroupParkView::GetAreaObstacle(int areaId) const {
  return obstacles_.at(static_cast<std::size_t>(areaId));
}

namespace {

// One child of the root per shipped area, named <name><area>, at the area's centre and with an animator of
// those states (the first plays at start); `add` puts the area's own component on it.
template <class Add>
void AddAreaAnimators(Engine::GameObject& root, const std::string& name,
                      const decltype(Engine::AnimatorLayerSettings::states)& states, Add add) {
  // Children are made in area order and `add` runs once for each, so a list filled by `add` has
  // the area number as its index. The count comes from the shipped areas, not from a list given to
  // AreaUnLockModule::SetAreas; CheckRoomLists_ throws if that leaves too few obstacles.
  const auto areas = ShippedRoomAreas();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    auto& child = root.CreateChild(name + std::to_string(i));
    child.GetTransform().SetLocalPosition(areas[i].cube.pivot);
    Engine::AnimatorSettings settings;
    Engine::AnimatorLayerSettings layer;
    layer.states = states;
    settings.layers.push_back(layer);
    add(child, child.AddComponent<Engine::Animator>(settings));
  }
}

}  // namespace

Engine::ObjectTemplate UnlockAreaGroupParkViewTemplate() {
  return Engine::ObjectTemplate("UnlockAreaGroupParkView", [](Engine::GameObject& root) {
    auto* park = root.AddComponent<UnlockAreaGroupParkView>();
    std::vector<MoveBoundaryObstacle*> obstacles;
    // The state name "Unlock" must stay the same as the one PlayUnlockAnim asks for. Idle comes
    // first, so the obstacle rests in it until then.
    AddAreaAnimators(root, "MoveBoundaryObstacle", {{"Idle", 1.0f, "", true}, {"Unlock", 1.0f}},
                     [&obstacles](Engine::GameObject& obstacle, Engine::Animator* animator) {
                       auto* component = obstacle.AddComponent<MoveBoundaryObstacle>();
                       component->SetUnlockAnimator(animator);
                       obstacles.push_back(component);
                     });
    park->SetObstacles(std::move(obstacles));
    // The handler closes the obstacle this long after its animation starts. The value is set by
    // hand and not read from the animator, so a change to the animation's length has to be
    // repeated here.
    park->SetUnlockAnimClipLength(1.0f);
  });
}

void ParkAnimatorPlayer::SetUpHook_() { GameFramework::ObjectChecker::CheckListNull(animatorPlayers_); }

Engine::ObjectTemplate ParkAnimatorPlayerTemplate() {
  return Engine::ObjectTemplate("ParkAnimatorPlayer", [](Engine::GameObject& root) {
    auto* park = root.AddComponent<ParkAnimatorPlayer>();
    std::vector<GameUI::AnimatorPlayer*> players;
    AddAreaAnimators(root, "AnimatorPlayer", {{"Idle", 1.0f, "", true}},
                     [&players](Engine::GameObject& object, Engine::Animator* animator) {
                       auto* player = object.AddComponent<GameUI::AnimatorPlayer>();
                       player->SetParts(animator);
                       players.push_back(player);
                     });
    park->SetAnimatorPlayers(std::move(players));
  });
}

// Throws std::out_of_range for a number without a step. The reference points into areas_, so it
// must not be kept across a call to SetAreas.
const PetRoomSystem::UnlockBoundaryDefinition& MoveBoundarySettingView::GetUnlockBoundaryByIndex(
    int index) const {
  return areas_.at(static_cast<std::size_t>(index));
}

// With the default camera move of 1.5 seconds, a step delay of 0.5 gives 2.0 seconds. The two
// delays below are built the same way, so a change to the camera's time shifts the whole
// performance and keeps its spacing.
float MoveBoundarySettingView::GetOpenUIDelayTime(int index) const {
  return GetUnlockBoundaryByIndex(index).unlockNewAreaDelayData.openUIDelayDelayTime + freeCameraMoveSeconds_;
}

float MoveBoundarySettingView::GetPlayUnlockAnimDelayTime(int index) const {
  return GetUnlockBoundaryByIndex(index).unlockNewAreaDelayData.playUnlockAnimDelayTime +
         freeCameraMoveSeconds_;
}

float MoveBoundarySettingView::GetReleasePlayerDelayTime(int index) const {
  return GetUnlockBoundaryByIndex(index).unlockNewAreaDelayData.releasePlayerDelayTime +
         freeCameraMoveSeconds_;
}

// Applying a step twice gives the same result, which SetUp and InitializeArea rely on, as both
// apply step 0.
void MoveBoundaryUnLocker::UnlockBoundary(int unlockIndex) {
  const auto& step = settingView_->GetUnlockBoundaryByIndex(unlockIndex);
  // A collider works only when it is enabled and its object is active, so both are switched on.
  for (auto* trigger : step.unlockTriggers) {
    trigger->SetEnabled(true);
    trigger->GetGameObject().SetActive(true);
  }
  // The index is the step's unlockArea, not the step number; CheckRoomLists_ has tested it for
  // every step during SetUp.
  MoveBoundary* boundary = areaGroupSlot_->GetBoundaries().at(static_cast<std::size_t>(step.unlockArea));
  boundary->SetBoundary(step.cube.size);
  // The step's box is given in room coordinates and the boundary wants its pivot relative to its
  // own transform. A box pivot at x 12 with the boundary at x 10 gives 2. Only the position is
  // taken off, which fits the local scale of 1 set in InitializeBoundary_.
  boundary->SetPivot(step.cube.pivot - boundary->GetTransform().Position());
  boundary->ResetBoundary();
  // The camera has one range for the whole room and each step overwrites it, so when several steps
  // are applied the highest has to come last.
  const auto& clamp = step.horizontalMoveClamp;
  freeMoveCameraFacade_->SetMoveRangeLimit(clamp.left, clamp.right, clamp.pivot);
}

MoveBoundaryUnLockHandler::MoveBoundaryUnLockHandler(
    std::shared_ptr<AreaGroupSlot> areaGroupSlot, std::shared_ptr<MoveBoundaryUnLocker> unLocker,
    std::shared_ptr<UnlockAreaGroupParkView> parkView, std::shared_ptr<MoveBoundarySettingView> settingView,
    std::shared_ptr<GameFramework::Timer::EventInvoker> eventInvoker,
    std::shared_ptr<PetRoomSystem::NewPetPresenter> catGuide,
    std::shared_ptr<GameFramework::LocalizationTextHandler> texts,
    std::shared_ptr<PetSlotSystem::SelectPetPresenter> selectPetPresenter,
    std::shared_ptr<GameUI::IPetRoomBlock> petRoomBlock,
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade)
    : areaGroupSlot_(std::move(areaGroupSlot)),
      unLocker_(std::move(unLocker)),
      parkView_(std::move(parkView)),
      settingView_(std::move(settingView)),
      eventInvoker_(std::move(eventInvoker)),
      catGuide_(std::move(catGuide)),
      texts_(std::move(texts)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      petRoomBlock_(std::move(petRoomBlock)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)) {}

// Tests the room's data once at set-up, so a list that is too short fails with a message naming it
// instead of an index error during a later unlock. With 3 areas, 2 obstacles throw while 4 pass,
// since surplus entries are allowed.
void MoveBoundaryUnLockHandler::CheckRoomLists_() const {
  const int areas = areaGroupSlot_->GetFacilityStatusAmount();
  const int boundaries = static_cast<int>(areaGroupSlot_->GetBoundaries().size());
  auto check = [areas](const char* list, int count) {
    if (count < areas) {
      throw GameFramework::ArgumentException(
          fmt::format("The room's {} cover {} of its {} areas.", list, count, areas));
    }
  };
  check("unlock steps", settingView_->GetUnlockBoundaryAmount());
  check("obstacles", parkView_->GetObstacleAmount());
  // Surplus steps are tested too: each must name an existing boundary, because UnlockBoundary uses
  // unlockArea as an index.
  for (int step = 0; step < settingView_->GetUnlockBoundaryAmount(); ++step) {
    const int area = settingView_->GetUnlockBoundaryByIndex(step).unlockArea;
    if (area < 0 || area >= boundaries) {
      throw GameFramework::ArgumentException(
          fmt::format("The room's boundaries have no entry {} for unlock step {}.", area, step));
    }
  }
}

// The check runs before anything is changed. Step 0 must follow InitializeBoundary_, which would
// otherwise shrink its box again. Obstacle 0 is left as it is until InitializeArea closes it.
void MoveBoundaryUnLockHandler::SetUp() {
  CheckRoomLists_();
  InitializeBoundary_();
  unLocker_->UnlockBoundary(0);
}

void MoveBoundaryUnLockHandler::InitializeBoundary_() {
  for (MoveBoundary* boundary : areaGroupSlot_->GetBoundaries()) {
    boundary->GetTransform().SetLocalScale({1, 1, 1});
    GameFramework::Cube box;
    // The negated position cancels the boundary's own offset, so the box ends up at the origin: a
    // boundary at x 10 gets pivot x -10.
    box.pivot = Engine::Vector3{0, 0, 0} - boundary->GetTransform().Position();
    boundary->SetLocalBoundary(box);
    boundary->ResetBoundary();
  }
}

// An amount of 2 applies steps 0 and 1 and leaves the camera with step 1's range; 0 changes
// nothing. An amount above the number of steps throws, with the earlier steps already applied.
void MoveBoundaryUnLockHandler::InitializeArea(int areaUnlockAmount) {
  for (int i = 0; i < areaUnlockAmount; ++i) {
    unLocker_->UnlockBoundary(i);
    parkView_->GetAreaObstacle(i)->CloseArea();
  }
}

// The block and the closed pet selection last until the release event queued here undoes them. The
// new area's boundary and camera range are in force at once, before the obstacle is seen to open.
void MoveBoundaryUnLockHandler::UnlockArea(int areaIndex) {
  petRoomBlock_->Show();
  selectPetPresenter_->Close();
  unLocker_->UnlockBoundary(areaIndex);
  SetUnlockPerformanceOrder_(areaIndex);
}

// With a 1.5 second camera move, step delays of 0, 0.5 and 2 and a 1 second clip, the hint shows
// at 1.5, the animation starts at 2.0, the obstacle goes at 3.0 and the player is released at 3.5.
// That order comes from the data alone. The events hold `this` and a plain obstacle pointer, so
// both must outlive them.
void MoveBoundaryUnLockHandler::SetUnlockPerformanceOrder_(int index) {
  // Each performance has events of its own, so a second unlock does not re-arm the first one's.
  eventInvoker_->Invoke(std::make_shared<GameFramework::Timer::TimeEvent>(
      [this] {
        catGuide_->SetNewPetHintText(texts_->GetTextByKey("UnlockNewArea"));
        catGuide_->SetVerticalPosition(TutorialSystem::VerticalBlockPosition::Bottom, 0);
        catGuide_->Flash();
      },
      settingView_->GetOpenUIDelayTime(index)));
  // Looked up now and not when the timer fires, so the animation and the closing are sure to act
  // on the same obstacle.
  MoveBoundaryObstacle* obstacle = parkView_->GetAreaObstacle(index);
  const float playAt = settingView_->GetPlayUnlockAnimDelayTime(index);
  eventInvoker_->Invoke(
      std::make_shared<GameFramework::Timer::TimeEvent>([obstacle] { obstacle->PlayUnlockAnim(); }, playAt));
  // Counted from the answer too, so the animation's frame does not also count towards its end.
  eventInvoker_->Invoke(std::make_shared<GameFramework::Timer::TimeEvent>(
      [obstacle] { obstacle->CloseArea(); }, playAt + parkView_->GetUnlockAnimDuration()));
  // Reverses what UnlockArea did and frees the camera that UnLockCameraMover locked. The listener
  // is called last, when the room can be used again.
  eventInvoker_->Invoke(std::make_shared<GameFramework::Timer::TimeEvent>(
      [this] {
        selectPetPresenter_->Open();
        selectPetPresenter_->StayDownAnimation();
        catGuide_->Close();
        petRoomBlock_->Hide();
        freeMoveCameraFacade_->UnLock();
        onUnlockPerformanceEndEvent_.Invoke();
      },
      settingView_->GetReleasePlayerDelayTime(index)));
}

UnLockCameraMover::UnLockCameraMover(
    std::shared_ptr<GameFramework::Timer::EventInvoker> schedule, std::shared_ptr<UnLockAreaSetting> setting,
    std::shared_ptr<GameUI::FreeMoveCameraFacade> freeMoveCameraFacade,
    std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter,
    std::shared_ptr<UnlockAreaContent> unlockAreaContent,
    std::shared_ptr<ParkAnimatorPlayer> parkAnimatorPlayer)
    : schedule_(std::move(schedule)),
      setting_(std::move(setting)),
      freeMoveCameraFacade_(std::move(freeMoveCameraFacade)),
      activityButtonPresenter_(std::move(activityButtonPresenter)),
      unlockAreaContent_(std::move(unlockAreaContent)),
      parkAnimatorPlayer_(std::move(parkAnimatorPlayer)) {}

// The target is the latest unlocked area, so UnLockNext must have run before. The camera stays
// locked until the handler's release event.
void UnLockCameraMover::SetFreeMoveCameraHorizontalPosition() {
  activityButtonPresenter_->ExitActivityMenu();
  freeMoveCameraFacade_->LockToSpecificPosition(unlockAreaContent_->GetLatestUnLockArea().cameraPosition_.x,
                                                setting_->moveDamping);
}

AreaUnLocker::AreaUnLocker(std::shared_ptr<UnlockAreaContent> unlockAreaContent,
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
                           std::shared_ptr<PetRoomSystem::ActivityButtonPresenter> activityButtonPresenter)
    : unlockAreaContent_(std::move(unlockAreaContent)),
      unLockCameraMover_(std::move(unLockCameraMover)),
      unLockAreaCameraSetter_(std::move(unLockAreaCameraSetter)),
      movingBoundarySetter_(std::move(movingBoundarySetter)),
      facilityUnlockHandler_(std::move(facilityUnlockHandler)),
      levelUpCommand_(std::move(levelUpCommand)),
      accountInfo_(std::move(accountInfo)),
      eventInvoker_(std::move(eventInvoker)),
      selectPetPresenter_(std::move(selectPetPresenter)),
      petSlotButtonPresenter_(std::move(petSlotButtonPresenter)),
      moveBoundaryUnLockHandler_(std::move(moveBoundaryUnLockHandler)),
      cameraSwitcher_(std::move(cameraSwitcher)),
      activityButtonPresenter_(std::move(activityButtonPresenter)) {}

AreaUnLocker::~AreaUnLocker() = default;

void AreaUnLocker::SetUp() {
  unLockCameraMover_->SetUp();
  moveBoundaryUnLockHandler_->SetUp();
  // The handler restores the view by itself at the end, so this action has nothing to do.
  performanceEnd_ = moveBoundaryUnLockHandler_->RegisterOnUnlockPerformanceEndEvent([] {});
}

// Nothing in the room changes until the reply arrives. The callback uses `this`, and its
// subscription is kept in answer_, which the next request replaces.
void AreaUnLocker::UnLock() {
  answer_ = levelUpCommand_->SendRoomAreaProtocol(
      accountInfo_->PlayerIdText(),
      [this](std::shared_ptr<GameNetwork::LevelUpPlayerRoomAreaResultPackage> reply) {
        CheckAndUnlock_(reply->AreaLevel);
      });
}

// Opens at most one area per answer. With 2 areas unlocked, a level of 2 is ignored, while 3 or 4
// both open just area number 2.
void AreaUnLocker::CheckAndUnlock_(int areaLevel) {
  if (!unlockAreaContent_->CanUnLockNextArea()) return;
  // A level the room already shows is a refused level-up: nothing opens.
  if (areaLevel <= unlockAreaContent_->GetLatestUnLockIndex()) return;
  // This has to come first: the room-wide box, the camera's target and the count below are all
  // read from the content after it has advanced.
  unlockAreaContent_->UnLockNext();
  unLockAreaCameraSetter_->SetFreeMoveCameraBoundary();
  // The cats' random places come from the room-wide box: it takes in the new area too.
  movingBoundarySetter_->SetMovingBoundary();
  unLockCameraMover_->SetFreeMoveCameraHorizontalPosition();
  // Used as a count: at 3 the facility mode gets 3 areas, and the step to apply is number 2.
  const int unlocked = unlockAreaContent_->GetLatestUnLockIndex();
  facilityUnlockHandler_->UnlockAreaAmount(unlocked);
  moveBoundaryUnLockHandler_->UnlockArea(unlocked - 1);
  cameraSwitcher_->ActiveFreeMoveCamera();
  selectPetPresenter_->PlayDownAnim();
  petSlotButtonPresenter_->UnSelectAllActivationButtons();
  activityButtonPresenter_->Close();
  // Runs as soon as the new state is in place, while the performance is still waiting on its
  // timers; the handler's own event marks its end.
  onUnlockProtocolReceivedEvent_.Invoke();
}

// The performance's events depend on this time, among them the one that hides the block, so it has
// to be called throughout an unlock.
void AreaUnLocker::AddTime(float deltaTime) {
  unLockCameraMover_->AddTime(deltaTime);
  eventInvoker_->OnUpdate(deltaTime);
  moveBoundaryUnLockHandler_->OnUpdate(deltaTime);
}

// Must run after MoveBoundaryUnLockHandler::SetUp, which would reset the boxes opened here. With 0
// areas the button is off, and only step 0 from that set-up stays applied.
void AreaButtonInitializer::SetFunctionButtonActive() {
  const int areas = roomAreaInfoHolder_->GetUnlockProgress();
  functionButtonPresenter_->SetFunctionButtonActive(PetRoomSystem::FunctionButtonType::Facility, areas > 0);
  facilityUnlockHandler_->UnlockAreaAmount(areas);
  moveBoundaryUnLockHandler_->InitializeArea(areas);
}

std::vector<PetRoomSystem::UnlockBoundaryDefinition> ShippedUnlockSteps(const std::vector<AreaSize>& areas,
                                                                        AreaGroupSlot& areaGroupSlot) {
  std::vector<PetRoomSystem::UnlockBoundaryDefinition> steps;
  // Passages are taken in pairs by position: area 1 gets entries 0 and 1, area 2 gets 2 and 3. For
  // area 0 the start index 2 * i - 2 wraps round, but the test i > 0 stops the loop before it is
  // used. A short list just gives fewer triggers.
  const auto& passages = areaGroupSlot.GetAllSwitchAreaStatusSettingViews();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    PetRoomSystem::UnlockBoundaryDefinition step;
    // Step number and area number are the same here, which lets the handler use one index for both
    // step and obstacle.
    step.unlockArea = static_cast<int>(i);
    step.cube = areas[i].cube;
    // The two passages at the border with the area before open with this one.
    for (std::size_t p = 2 * i - 2; i > 0 && p < 2 * i && p < passages.size(); ++p) {
      auto* collider = passages[p]->GetTriggerView()->GetGameObject().GetComponent<Engine::Collider>();
      // Passages without a collider are left out, so UnlockBoundary can use each trigger without a
      // null test.
      if (collider != nullptr) step.unlockTriggers.push_back(collider);
    }
    // The left end is fixed and the right end follows the area: a camera x of 10 gives a range
    // from -5.9 to 15.9 with pivot 10. Each range starts at the same left end, so earlier areas
    // can still be reached.
    step.horizontalMoveClamp = {-5.9f, areas[i].cameraPosition_.x + 5.9f, areas[i].cameraPosition_.x};
    steps.push_back(step);
  }
  return steps;
}

ENGINE_DI_FACTORY(MoveBoundaryUnLocker)
ENGINE_DI_FACTORY(MoveBoundaryUnLockHandler)
ENGINE_DI_FACTORY(UnLockCameraMover)
ENGINE_DI_FACTORY(AreaUnLocker)
ENGINE_DI_FACTORY(AreaButtonInitializer)

}  // namespace GameLogic::FacilitySystem
