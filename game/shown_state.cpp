/*
 * Takes snapshots of the running game from the objects in the current kernel. Each query gives up
 * when the kernel is missing or disposed, looks up what it needs inside a try block, and copies
 * plain values into its result; a failed lookup counts as a scene without that feature. Nothing is
 * kept between calls, so callers ask again to see a change. The cat and area queries also project
 * a world position through the room camera, to tell where the object appears on screen.
 */
#include "game/shown_state.h"

#include <exception>
#include <memory>

#include "apparel/customize/pet_customize.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/container/kernel.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "facilities/areas/area_group_slot.h"
#include "facilities/areas/unlock_area_content.h"
#include "facilities/facility/area_facilities.h"
#include "facilities/facility/area_views.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/statemachine/state_machine.h"
#include "network/account/account_info.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "slotgame/award/award_records.h"
#include "slotgame/award/draw_award_handling.h"
#include "slotgame/game/game_machine_tag.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/lamps/lamp_views.h"
#include "ui/cameras/pet_room_camera.h"

namespace CatGame {
namespace {

// The switch has no default, so a compiler that checks enum switches can point out an enumerator
// added later. A value outside the listed ones ends at "?".
const char* SituationName(GameLogic::PetRoomSystem::PetMovingSituation situation) {
  using GameLogic::PetRoomSystem::PetMovingSituation;
  switch (situation) {
    case PetMovingSituation::RandomMoving:
      return "RandomMoving";
    case PetMovingSituation::Touching:
      return "Touching";
    case PetMovingSituation::RunToFacility:
      return "RunToFacility";
    case PetMovingSituation::Facility:
      return "Facility";
  }
  return "?";
}

// Built like SituationName. The text reaches callers as ShownAward::kind, so changing a string
// changes what they see.
const char* AwardKindName(GameLogic::LittlePirrinGame::AwardType type) {
  using GameLogic::LittlePirrinGame::AwardType;
  switch (type) {
    case AwardType::Normal:
      return "Normal";
    case AwardType::Additional:
      return "Additional";
    case AwardType::OnceMore:
      return "OnceMore";
    case AwardType::Fruit:
      return "Fruit";
    case AwardType::GoldenCoin:
      return "GoldenCoin";
    case AwardType::Train:
      return "Train";
    case AwardType::BarAward:
      return "BarAward";
  }
  return "?";
}

}  // namespace

// An empty result means the balances are unknown, which differs from a known balance of 0. An id
// of "-1" counts as unknown too: HasPlayerId is true for it, but the comparison below rejects it.
std::optional<ShownCurrencies> KnownCurrencies() {
  const auto& kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  if (!kernel || kernel->IsDisposed()) return std::nullopt;
  try {
    // HasPlayerId has to be tested before the id is dereferenced, because reading an empty
    // optional is undefined behaviour.
    auto account = kernel->Get<GameNetwork::AccountInfo>();
    if (account->HasPlayerId() && *account->playerId != "-1")
      return ShownCurrencies{account->CurrentCredits, account->CurrentDiamonds, account->CurrentYarns,
                             account->CurrentSilverVines};
  } catch (const std::exception&) {
    // A container without the account (a scene still loading, or none of the game's).
  }
  return std::nullopt;
}

// Keeps the order of GetAllPetPresenters and does no sorting of its own, so the slot order
// promised in the header rests on that list.
std::vector<ShownCat> ShownCats() {
  const auto& kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  if (!kernel || kernel->IsDisposed()) return {};
  std::shared_ptr<GameLogic::PetRoomSystem::CompositePetViewContainer> cats;
  std::shared_ptr<GameUI::PetRoomCamera> roomCamera;
  try {
    // Both lookups share one try block: a scene with the cats but no room camera also gives an
    // empty list.
    cats = kernel->Get<GameLogic::PetRoomSystem::CompositePetViewContainer>();
    roomCamera = kernel->Get<GameUI::PetRoomCamera>();
  } catch (const std::exception&) {
    return {};  // a scene without the room
  }
  std::vector<ShownCat> shown;
  for (const auto& pet : cats->GetAllPetPresenters()) {
    auto* view = pet->GetPetView();
    // The view is checked for null before its game object is asked for. An active cat is still
    // left out when its object, or a parent of it, is switched off.
    if (!pet->IsActive() || view == nullptr || !view->GetGameObject().ActiveInHierarchy()) continue;
    ShownCat cat;
    cat.name = view->GetGameObject().Name();
    cat.slot = pet->GetPetSlotIndex();
    cat.situation = SituationName(pet->GetPetMovingSituation());
    auto* animatorView = view->GetAnimatorView();
    // Without an animator view or an animator, the state stays an empty string and the cat is
    // still listed.
    if (animatorView && animatorView->GetAnimator())
      cat.state = animatorView->GetAnimator()->GetCurrentAnimatorStateInfo(0).name;
    if (auto* customize =
            view->GetGameObject().GetComponentInChildren<GameLogic::ApparelSystem::PetCustomize>(true)) {
      // Empty slots are skipped, so an index in wearing is not a slot number: with only the first
      // and fourth slots filled, the list has two entries, at 0 and 1.
      for (auto* worn : customize->GetWornObjects())
        if (worn != nullptr) cat.wearing.push_back(worn->Name());
    }
    Engine::Camera* camera = roomCamera->GetCamera();
    if (camera != nullptr) {
      auto* touch = view->GetTouchColliderView();
      // The collider's center is relative to its own transform, so TransformPoint has to turn it
      // into a world position before projection. Without a touch view or collider, the cat's own
      // position is used.
      const Engine::Vector3 at = touch != nullptr && touch->GetCollider() != nullptr
                                     ? touch->GetTransform().TransformPoint(touch->GetCollider()->Center())
                                     : view->GetTransform().Position();
      const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
      // A point behind the camera can still yield x and y values, so the depth in z decides
      // whether they mean anything. A depth of exactly 0 is left out as well.
      if (screen.z > 0) cat.screenPoint = Engine::Vector2(screen.x, screen.y);
    }
    shown.push_back(std::move(cat));
  }
  return shown;
}

// All four lookups must succeed; if one fails, the result is empty rather than partly filled.
std::vector<ShownArea> ShownAreas() {
  const auto& kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  if (!kernel || kernel->IsDisposed()) return {};
  std::shared_ptr<GameLogic::FacilitySystem::AreaGroupSlot> areas;
  std::shared_ptr<GameLogic::FacilitySystem::UnlockAreaContent> unlocked;
  std::shared_ptr<GameLogic::FacilitySystem::AreaFacilityPresenter> facilities;
  std::shared_ptr<GameUI::PetRoomCamera> roomCamera;
  try {
    areas = kernel->Get<GameLogic::FacilitySystem::AreaGroupSlot>();
    unlocked = kernel->Get<GameLogic::FacilitySystem::UnlockAreaContent>();
    facilities = kernel->Get<GameLogic::FacilitySystem::AreaFacilityPresenter>();
    roomCamera = kernel->Get<GameUI::PetRoomCamera>();
  } catch (const std::exception&) {
    return {};  // a scene without the room
  }
  std::vector<ShownArea> shown;
  // The loop counter serves as the status view's index, the area id and the key for the facility
  // lookup, so these three numberings must stay the same.
  for (int id = 0; id < areas->GetFacilityStatusAmount(); ++id) {
    auto* button = areas->GetFacilityStatusSettingView(id)->GetFacilityAreaButtonTriggerView();
    if (button == nullptr || !button->IsTriggerOpen() || !button->GetGameObject().ActiveInHierarchy())
      continue;
    ShownArea area;
    area.areaId = id;
    // The index is the first locked area, not the last open one: with a value of 3, areas 0 to 2
    // are open and areas from 3 on are locked.
    area.locked = id >= unlocked->GetLatestUnLockIndex();
    // An area without a record keeps the default facilityId of -1.
    if (auto record = facilities->GetAreaFacility(id)) area.facilityId = record->facilityId;
    Engine::Camera* camera = roomCamera->GetCamera();
    if (camera != nullptr) {
      auto* collider = button->GetCollider();
      // Same projection as for the cats: the collider's center in world space, or the button's
      // position when it has no collider.
      const Engine::Vector3 at = collider != nullptr
                                     ? button->GetTransform().TransformPoint(collider->Center())
                                     : button->GetTransform().Position();
      const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
      if (screen.z > 0) area.screenPoint = Engine::Vector2(screen.x, screen.y);
    }
    shown.push_back(area);
  }
  return shown;
}

// No value means the ring is not shown, while an empty list means it is shown with all its lamps
// dark. Callers need to keep the two apart.
std::optional<std::vector<int>> LitRingLamps() {
  const auto& kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  if (!kernel || kernel->IsDisposed()) return std::nullopt;
  std::shared_ptr<GameLogic::LittlePirrinGame::IBrightLampsView> ring;
  try {
    ring = kernel->Get<GameLogic::LittlePirrinGame::IBrightLampsView>();
  } catch (const std::exception&) {
    return std::nullopt;  // a scene without the slot game
  }
  // The container hands out the interface, but the game object is reached through the concrete
  // view. The cast gives null for another implementation, which then counts as no ring.
  auto* view = dynamic_cast<GameLogic::LittlePirrinGame::BrightLampsView*>(ring.get());
  if (view == nullptr || !view->GetGameObject().ActiveInHierarchy()) return std::nullopt;
  std::vector<int> lit;
  // Counting upwards gives the ring order without sorting: lamps 5 and 2 lit gives 2, 5.
  for (int lamp = 0; lamp < GameLogic::LittlePirrinGame::kRingLamps; ++lamp) {
    if (view->IsLampOn(lamp)) lit.push_back(lamp);
  }
  return lit;
}

std::optional<ShownAward> FedAward() {
  const auto& kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  if (!kernel || kernel->IsDisposed()) return std::nullopt;
  std::shared_ptr<GameFramework::StateMachineSystem::StateMachine> machine;
  std::shared_ptr<GameLogic::LittlePirrinGame::AwardDataSetter> awards;
  try {
    // The slot game's machine is given only to targets that carry its tag.
    Engine::DI::Request request;
    // The request is filled in by hand because it must carry the tag as well as the service type;
    // the award data below needs no tag.
    request.service = &typeid(GameFramework::StateMachineSystem::StateMachine);
    request.tag = &typeid(GameLogic::LittlePirrinGame::LittlePirrinGameStateMachine);
    machine = kernel->Resolve<GameFramework::StateMachineSystem::StateMachine>(request);
    awards = kernel->Get<GameLogic::LittlePirrinGame::AwardDataSetter>();
  } catch (const std::exception&) {
    return std::nullopt;  // a scene without the slot game
  }
  const auto& state = machine->GetCurrentState();
  const auto award = awards->GetAfterModifiedDrawAwardData();
  // Both null tests must come before the state is dereferenced. The state is matched by its type
  // name as text, so renaming that type would make this query return nothing without a compile
  // error.
  if (!state || !award || GameFramework::StateMachineSystem::TypeNameOf(*state) != "PlayerState")
    return std::nullopt;
  return ShownAward{AwardKindName(award->awardType), award->AwardID};
}

}  // namespace CatGame
