/*
 * Takes a snapshot of what the main scene is showing, reading the live views through the current
 * dependency container. ReadShownWorld finds the container, fills in the currencies, then has
 * ShownCats and ReadRing add the room's cats and the lit lamps. Every lookup goes through Bound,
 * so a feature the scene lacks leaves its part of the result at the defaults instead of failing
 * the whole read. Nothing is kept between calls.
 */
#include "game/screen/shown_world.h"

#include <exception>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/kernel/kernel_initializer.h"
#include "network/account/account_info.h"
#include "petroom/animation/pet_animator_view.h"
#include "petroom/touching/pet_touch_collider_view.h"
#include "petroom/views/composite_pet_view_container.h"
#include "petroom/views/pet_presenter.h"
#include "petroom/views/pet_view.h"
#include "slotgame/lamps/lamp_enum.h"
#include "slotgame/lamps/lamp_views.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic {
namespace {

const char* SituationName(PetRoomSystem::PetMovingSituation situation) {
  using PetRoomSystem::PetMovingSituation;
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
  // Reached only by a value outside the four enumerators, since the switch has no default.
  return "?";
}

// The container's instance, or null when the scene binds none (a scene without that feature).
template <class T>
std::shared_ptr<T> Bound(Engine::DI::Kernel& kernel) {
  // Any std::exception from the lookup, whatever its cause, reads as "not bound", so callers need
  // only a null check.
  try {
    return kernel.Get<T>();
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::vector<ShownCat> ShownCats(Engine::DI::Kernel& kernel) {
  auto cats = Bound<PetRoomSystem::CompositePetViewContainer>(kernel);
  auto roomCamera = Bound<GameUI::PetRoomCamera>(kernel);
  // Without a room camera no cats are listed at all, although only the touch point needs it.
  if (!cats || !roomCamera) return {};
  std::vector<ShownCat> shown;
  for (const auto& pet : cats->GetAllPetPresenters()) {
    auto* view = pet->GetPetView();
    // The null test has to come before the game object is used.
    if (!pet->IsActive() || view == nullptr || !view->GetGameObject().ActiveInHierarchy()) continue;
    ShownCat cat;
    cat.name = view->GetGameObject().Name();
    cat.slot = pet->GetPetSlotIndex();
    cat.situation = SituationName(pet->GetPetMovingSituation());
    auto* animatorView = view->GetAnimatorView();
    if (animatorView && animatorView->GetAnimator()) {
      cat.state = animatorView->GetAnimator()->GetCurrentAnimatorStateInfo(0).name;
    }
    // With no camera the cat is still listed, just without a touch point.
    if (Engine::Camera* camera = roomCamera->GetCamera()) {
      auto* touch = view->GetTouchColliderView();
      // The collider's centre is in local space and needs TransformPoint; without a collider, the
      // view's own position stands in.
      const Engine::Vector3 at = touch != nullptr && touch->GetCollider() != nullptr
                                     ? touch->GetTransform().TransformPoint(touch->GetCollider()->Center())
                                     : view->GetTransform().Position();
      const Engine::Vector3 screen = camera->WorldToScreenPoint(at);
      // z is the depth in front of the camera: at z = -2 the point lies behind it, and its x and y
      // would mislead.
      if (screen.z > 0) cat.touchPoint = Engine::Vector2(screen.x, screen.y);
    }
    shown.push_back(std::move(cat));
  }
  return shown;
}

void ReadRing(Engine::DI::Kernel& kernel, ShownWorld& world) {
  auto ring = Bound<LittlePirrinGame::IBrightLampsView>(kernel);
  // A null ring casts to null, so an unbound ring and another implementation both leave by the
  // return below.
  auto* view = dynamic_cast<LittlePirrinGame::BrightLampsView*>(ring.get());
  if (view == nullptr || !view->GetGameObject().ActiveInHierarchy()) return;
  world.ringShown = true;
  // Counting upwards keeps the list sorted: lamps 5 and 0 lit give {0, 5}.
  for (int lamp = 0; lamp < LittlePirrinGame::kRingLamps; ++lamp) {
    if (view->IsLampOn(lamp)) world.litLamps.push_back(lamp);
  }
}

}  // namespace

ShownWorld ReadShownWorld() {
  ShownWorld world;
  const auto& kernel = GameFramework::KernelInitializer::GetInstance().GetKernel();
  if (!kernel || kernel->IsDisposed()) return world;
  // HasPlayerId must be tested before playerId is dereferenced; an id of "-1" also counts as no
  // player, leaving currencies empty.
  if (auto account = Bound<GameNetwork::AccountInfo>(*kernel);
      account && account->HasPlayerId() && *account->playerId != "-1") {
    world.currencies = ShownCurrencies{account->CurrentCredits, account->CurrentDiamonds,
                                       account->CurrentYarns, account->CurrentSilverVines};
  }
  world.cats = ShownCats(*kernel);
  ReadRing(*kernel, world);
  return world;
}

}  // namespace GameLogic
