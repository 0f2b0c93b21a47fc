#pragma once
// The real cat strip on a headless runtime, for tests of the features that drive it: its slot buttons with
// their presenter, and its rolling with the lock the room's touch switch sets.
#include <memory>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "petroom/definitions/pet_editor_settings.h"
#include "petroom/definitions/pet_info_tables.h"
#include "petroom/pet_info_finder.h"
#include "petslots/buttons/pet_slot_button.h"
#include "petslots/buttons/pet_slot_button_presenter.h"
#include "petslots/buttons/pet_slot_button_view.h"
#include "petslots/rolling/rolling_pet_page_executor.h"
#include "petslots/rolling/rolling_pet_view.h"
#include "petslots/rolling_pet_presenter.h"
#include "support/recording_select_pet_view.h"
#include "support/shipped_texts.h"

namespace TestSupport {

// Slot buttons under one view, laid out, with their presenter set up (every slot not reachable).
struct SlotButtons {
  explicit SlotButtons(Engine::Runtime& runtime, int slots = 20) {
    using namespace GameLogic::PetSlotSystem;
    Engine::GameObject& ui = runtime.CreateObject("SelectPetView");
    view = ui.AddComponent<PetSlotButtonView>();
    view->SetRectTransform(ui.AddComponent<Engine::RectTransform>());
    view->SetParts(&ui.CreateChild("petButtonContent_").GetTransform());
    for (int slot = 0; slot < slots; ++slot)
      buttons.push_back(PetSlotButtonTemplate().InstantiateAs<PetSlotButton>(ui));
    view->SetPetSlotButton(
        PetSlotButtonPointLocator(std::make_shared<SelectPetPageSetting>()).LocatePetSlotButtons(buttons));
    view->SetUp();
    presenter = std::make_shared<PetSlotButtonPresenter>(
        Engine::DI::NonOwning(view),
        std::make_shared<GameLogic::PetRoomSystem::PetInRoomAmountSetting>(
            GameLogic::PetRoomSystem::PetInRoomAmountSetting{slots}),
        std::make_shared<GameLogic::PetRoomSystem::PetInfoFinder>(
            std::make_shared<GameLogic::PetRoomSystem::PetInfoTable>(),
            std::make_shared<GameLogic::PetRoomSystem::PetExternalSettingTable>(
                GameLogic::PetRoomSystem::ShippedPetExternalSettings()),
            ShippedEnglishTexts()));
    presenter->SetUp();
  }
  GameLogic::PetSlotSystem::PetSlotButtonView* view = nullptr;
  std::vector<GameLogic::PetSlotSystem::PetSlotButton*> buttons;
  std::shared_ptr<GameLogic::PetSlotSystem::PetSlotButtonPresenter> presenter;
};

// A rolling presenter set up over its own runtime, which the presenter keeps alive.
inline std::shared_ptr<GameLogic::PetSlotSystem::RollingPetPresenter> RollingStrip() {
  using namespace GameLogic::PetSlotSystem;
  auto runtime = std::make_shared<Engine::Runtime>();
  Engine::GameObject& ui = runtime->CreateObject("SelectPetView");
  auto* view = ui.AddComponent<RollingPetView>();
  view->SetRectTransform(ui.AddComponent<Engine::RectTransform>());
  view->SetParts(ui.CreateChild("petButtonContent_").AddComponent<Engine::RectTransform>());
  auto presenter = std::make_shared<RollingPetPresenter>(
      std::make_shared<SelectPetPageSetting>(), std::make_shared<RollingPetPageExecutor>(runtime),
      std::make_shared<PetPageFinder>(), std::shared_ptr<RollingPetView>(runtime, view), runtime);
  presenter->SetUp();
  return presenter;
}

// Binds the strip's presenters for a kernel that makes the room's features: the slot buttons on the runtime,
// the rolling on its own and the selected cat's panel recording on the kernel's recorder.
inline void BindSlotStrip(Engine::DI::Kernel& kernel, Engine::Runtime& runtime, int slots = 20) {
  auto strip = std::make_shared<SlotButtons>(runtime, slots);
  kernel.Bind<GameLogic::PetSlotSystem::PetSlotButtonPresenter>().ToConstant(
      std::shared_ptr<GameLogic::PetSlotSystem::PetSlotButtonPresenter>(strip, strip->presenter.get()));
  kernel.Bind<GameLogic::PetSlotSystem::RollingPetPresenter>().ToConstant(RollingStrip());
  kernel.Bind<GameLogic::PetSlotSystem::SelectPetPresenter>()
      .ToMethod([](Engine::DI::Context& context) {
        return RecordingSelectPetPresenter(context.GetKernel().Get<TestSupport::CallRecorder>());
      })
      .InSingletonScope();
}

}  // namespace TestSupport
