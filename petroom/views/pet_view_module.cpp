#include "petroom/views/pet_view_module.h"

#include <memory>

#include "engine/container/kernel.h"
#include "petroom/models/pet_status.h"
#include "petroom/touching/touch_ray_cast.h"
#include "petroom/views/pet_state_factory.h"
#include "petroom/views/pet_view_root_table.h"
#include "petroom/views/pet_view_templates.h"
#include "ui/cameras/pet_room_camera.h"

namespace GameLogic::PetRoomSystem {

namespace {

// One of the shipped tables as its single instance, owned through a pointer to void with a plain deleter
// function: every table shares this factory type and one control-block type, where ToConstant and
// make_shared would compile a function object and a control block of their own for each.
struct SharedConstant {
  std::shared_ptr<void> value;
  std::shared_ptr<void> operator()(Engine::DI::Context&) const { return value; }
};
template <class T>
void DeleteSetting(void* setting) {
  delete static_cast<T*>(setting);
}
template <class T>
void BindConstant(Engine::DI::Kernel& kernel, const T& setting) {
  std::shared_ptr<void> value(static_cast<void*>(new T(setting)), &DeleteSetting<T>);
  kernel.Bind<T>().ToFactory(SharedConstant{std::move(value)}).InSingletonScope();
}

}  // namespace

PetViewModule::Settings PetViewModule::ShippedSettings() {
  return {TouchRayCastTemplate(),    PetViewRootTableTemplate(), ShippedPetRarityTemplateDefinitions(),
          ShippedPetPersonalities(), ShippedPetInRoomAmount(),   TouchingRotateSpeed{},
          ArriveDockPointSetting{}};
}

PetViewModule::PetViewModule() : settings_(ShippedSettings()) {}

void PetViewModule::Load() {
  auto& kernel = *kernel_;
  ToTemplate(kernel.Bind<PetViewRootTable>(), settings_.petViewTableObject_).InSingletonScope();
  BindConstant(kernel, settings_.petRarityTemplateDefinitionTable_);
  kernel.Bind<PetStateFactory>().ToSelf().InSingletonScope();
  kernel.Bind<EmptyPetStatusBuilder>().ToSelf().InSingletonScope();
  BindConstant(kernel, settings_.compositePetPersonality_);
  kernel.Bind<PetStatusInitializer>().ToSelf().InSingletonScope();
  BindConstant(kernel, settings_.petInRoomAmountSetting_);
  // The cats' art and rarity tables are bound with the cat data (PetSettingModule).
  BindConstant(kernel, settings_.arriveDockPointSetting_);
  ToTemplate(kernel.Bind<TouchRayCast>(), settings_.touchRayCast_).InSingletonScope();
  BindConstant(kernel, settings_.touchingRotateSpeed_);
}

}  // namespace GameLogic::PetRoomSystem
