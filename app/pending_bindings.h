#pragma once
// The main scene's pending bindings, in groups of one file each, so that a file compiles only the headers of
// what it binds. PendingMainModule loads them in this order.
#include <string>
#include <type_traits>

#include "engine/container/kernel.h"
#include "engine/core/object_template.h"
#include "framework/kernel/scene_module.h"
#include "framework/templates/template_binding.h"

namespace CatGame::PendingBindings {

// The module's class name, for the template bindings' error texts.
std::string ModuleName(const GameFramework::SceneModule& module);

// The template bindings, naming the module in their error texts.
template <class T>
Engine::DI::BindingSyntax<T> ToTemplate(const GameFramework::SceneModule& module,
                                        const Engine::DI::BindingTo<T>& binding,
                                        const Engine::ObjectTemplate& objectTemplate) {
  return GameFramework::TemplateBindingExtension::ToTemplate(binding, objectTemplate, ModuleName(module));
}
template <class T>
Engine::DI::BindingSyntax<T> ToSameTemplate(const GameFramework::SceneModule& module,
                                            const Engine::DI::BindingTo<T>& binding,
                                            const Engine::ObjectTemplate& objectTemplate) {
  return GameFramework::TemplateBindingExtension::ToSameTemplate(binding, objectTemplate, ModuleName(module));
}

// One template binding per view, a single instance each.
template <class Service, class Tag = void>
void BindView(Engine::DI::Kernel& kernel, const GameFramework::SceneModule& module,
              const Engine::ObjectTemplate& objectTemplate) {
  auto binding = ToTemplate(module, kernel.Bind<Service>(), objectTemplate).InSingletonScope();
  if constexpr (!std::is_void_v<Tag>) binding.template WhenTargetHas<Tag>();
}

// What the pet-room cameras, the developers' apparel commands and the draw take.
void BindRoomServices(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The slot game: the feed room's views and services, the check-out and the result statement.
void BindSlotGame(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The check-out and the result statement's view, count-up and server chain, in a file of their own;
// BindSlotGame calls it.
void BindSlotGameStatement(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The pet room: its builders, areas, slot changes and the features its procedure sets up and ticks.
void BindRoomFeatures(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The views and room parts the pet room's builders place.
void BindRoomViews(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The apparel room and photo mode, the shop's views, the award card, bubbles and tutorial.
void BindApparelShopTutorial(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The UI shell's tips and dialogs, the shop's questions and picture lists.
void BindShell(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);
// The achievements' spending record, the analytics families and the request steps.
void BindShellServices(Engine::DI::Kernel& k, const GameFramework::SceneModule& module);

}  // namespace CatGame::PendingBindings
