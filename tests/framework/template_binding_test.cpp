/*
 * Checks how kernel bindings create components from an object template: ToTemplate gives each
 * binding its own object, while ToSameTemplate lets the bindings of one kernel share a single
 * object. Each test binds view types against the fixture's template, resolves them through the
 * kernel, and then compares object addresses or counts the root objects in the scene. Further
 * tests destroy the created object and check what a later Get does, and feed unusable templates
 * through a module to check the error texts. The runtime belongs to the fixture and is shared by
 * the kernels a test makes.
 */
#include "framework/templates/template_binding.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/exceptions.h"
#include "framework/kernel/scene_module.h"

namespace template_test {

using Engine::DI::Kernel;
using GameFramework::TemplateBindingExtension;

struct QuitView : Engine::Component {};
struct PauseView : Engine::Component {};
// The fixture's template does not add this component, which makes it the one to use for the "Can't
// find" error.
struct MissingView : Engine::Component {};

struct TemplateBindingTest : ::testing::Test {
  std::unique_ptr<Kernel> NewKernel() {
    auto kernel = std::make_unique<Kernel>();
    // The runtime is a fixture member, so the kernel must not delete it. Kernels are locals of the
    // test body and are gone before the fixture is.
    kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
    return kernel;
  }
  // Looks only at root objects of the active scene and skips those marked destroyed, so a child
  // object with the same name would not be counted.
  int CountObjects(const std::string& name) {
    int count = 0;
    for (auto* root : runtime.GetSceneManager().GetActiveScene().GetRootGameObjects())
      if (root->Name() == name && !root->IsDestroyed()) ++count;
    return count;
  }
  Engine::Runtime runtime;
  // Both views go onto the same object. The sharing tests depend on this: resolving QuitView and
  // PauseView can lead to one address only if one copy of the template carries both.
  Engine::ObjectTemplate trigger{"Trigger", [](Engine::GameObject& o) {
                                   o.AddComponent<QuitView>();
                                   o.AddComponent<PauseView>();
                                 }};
};

TEST_F(TemplateBindingTest, AViewUsedAfterItsObjectIsGoneIsCaught) {
  auto kernel = NewKernel();
  TemplateBindingExtension::ToTemplate(kernel->Bind<QuitView>(), trigger, "M").InSingletonScope();
  auto view = Engine::ComponentHandle<QuitView>::From(kernel->Get<QuitView>());
  EXPECT_EQ(view->GetGameObject().Name(), "Trigger");
  view->GetGameObject().Destroy();
  runtime.Step();
  EXPECT_THROW(view->GetGameObject(), Engine::DestroyedComponentError);
  // The singleton binding does not build a replacement for the lost view, so asking the kernel
  // again ends in the same error.
  EXPECT_THROW(Engine::ComponentHandle<QuitView>::From(kernel->Get<QuitView>()).Get(),
               Engine::DestroyedComponentError);
}

TEST_F(TemplateBindingTest, ToTemplateMakesOneInstancePerBindingPerContainer) {
  auto kernel = NewKernel();
  TemplateBindingExtension::ToTemplate(kernel->Bind<QuitView>(), trigger, "M")
      .Named("one")
      .InSingletonScope();
  TemplateBindingExtension::ToTemplate(kernel->Bind<QuitView>(), trigger, "M")
      .Named("two")
      .InSingletonScope();
  auto one = kernel->Get<QuitView>("one");
  EXPECT_EQ(kernel->Get<QuitView>("one"), one);
  auto two = kernel->Get<QuitView>("two");
  // Each view is a singleton under its own name, yet the two bindings use the same template.
  // Different objects and a count of 2 show that the instance belongs to the binding and not to
  // the template.
  EXPECT_NE(&one->GetGameObject(), &two->GetGameObject());
  EXPECT_EQ(CountObjects("Trigger"), 2);
}

TEST_F(TemplateBindingTest, ToSameTemplateSharesOneInstancePerTemplateAndContainer) {
  auto first = NewKernel();
  TemplateBindingExtension::ToSameTemplate(first->Bind<QuitView>(), trigger, "M").InSingletonScope();
  TemplateBindingExtension::ToSameTemplate(first->Bind<PauseView>(), trigger, "M").InSingletonScope();
  Engine::GameObject& shared = first->Get<QuitView>()->GetGameObject();
  EXPECT_EQ(&first->Get<PauseView>()->GetGameObject(), &shared);
  EXPECT_EQ(CountObjects("Trigger"), 1);

  // Disposing the kernel does not remove the object it created: the count at the end is 2, one
  // object from each kernel.
  first->Dispose();
  auto second = NewKernel();  // the next scene's container is a new scope
  TemplateBindingExtension::ToSameTemplate(second->Bind<QuitView>(), trigger, "M").InSingletonScope();
  TemplateBindingExtension::ToSameTemplate(second->Bind<PauseView>(), trigger, "M").InSingletonScope();
  // PauseView is resolved first here, while the first kernel began with QuitView, so whichever
  // binding is asked first creates the shared object.
  Engine::GameObject& next = second->Get<PauseView>()->GetGameObject();
  EXPECT_NE(&next, &shared);
  EXPECT_EQ(&second->Get<QuitView>()->GetGameObject(), &next);
  EXPECT_EQ(CountObjects("Trigger"), 2);
}

TEST_F(TemplateBindingTest, ADestroyedSharedInstanceIsMadeAgainInsteadOfHandedOut) {
  auto kernel = NewKernel();
  TemplateBindingExtension::ToSameTemplate(kernel->Bind<QuitView>(), trigger, "M").InSingletonScope();
  TemplateBindingExtension::ToSameTemplate(kernel->Bind<PauseView>(), trigger, "M").InSingletonScope();
  // Only QuitView has been resolved so far. PauseView's singleton is still unset, so its first Get
  // below has to look for the shared instance and finds it destroyed.
  kernel->Get<QuitView>()->GetGameObject().Destroy();
  runtime.Step();
  EXPECT_EQ(CountObjects("Trigger"), 0);
  EXPECT_EQ(kernel->Get<PauseView>()->GetGameObject().Name(), "Trigger");
  EXPECT_EQ(CountObjects("Trigger"), 1);
}

// A module binding whatever the test gives it, so that error texts name a module.
class ViewModule : public GameFramework::SceneModule {
 public:
  // Must be set before Load, which calls it unchecked; calling an empty std::function throws
  // std::bad_function_call.
  std::function<void(ViewModule&)> bind;
  void Load() override { bind(*this); }
  using SceneModule::kernel_;
  using SceneModule::ToSameTemplate;
  using SceneModule::ToSceneObjectPool;
  using SceneModule::ToTemplate;
};

TEST_F(TemplateBindingTest, VerifierNamesTheModuleTheExtensionAndTheComponent) {
  // A default-made template stands for the null argument in the first three cases. The fourth case
  // passes a usable template that lacks the requested component.
  Engine::ObjectTemplate none;
  struct Case {
    std::function<void(ViewModule&)> bind;
    std::string message;
  };
  const std::vector<Case> cases = {
      {[&](ViewModule& m) { m.ToTemplate(m.kernel_->Bind<QuitView>(), none); },
       "Module template_test::ViewModule: Function ToTemplate pass null."},
      {[&](ViewModule& m) { m.ToSameTemplate(m.kernel_->Bind<QuitView>(), none); },
       "Module template_test::ViewModule: Function ToSameTemplate pass null."},
      {[&](ViewModule& m) { m.ToSceneObjectPool<QuitView>(m.kernel_->Bind<QuitView>(), none); },
       "Module template_test::ViewModule: Function ToSceneObjectPool pass null."},
      {[&](ViewModule& m) { m.ToTemplate(m.kernel_->Bind<MissingView>(), trigger); },
       "Module template_test::ViewModule: Can't find template_test::MissingView in ObjectTemplate Trigger."},
  };
  for (const auto& c : cases) {
    // A new kernel for each case keeps the bindings of one case out of the next.
    auto kernel = NewKernel();
    auto* module = runtime.CreateObject("Modules").AddComponent<ViewModule>();
    // The kernel has to be in place before Load, because the case lambdas bind through kernel_.
    // The unique_ptr above stays the owner.
    module->SetKernel(Engine::DI::NonOwning(kernel.get()));
    module->bind = c.bind;
    try {
      module->Load();
      // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const GameFramework::BindingException& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  runtime.Step();
  EXPECT_EQ(CountObjects("Trigger"), 0);  // the check's probe copies are gone
  EXPECT_THROW(GameFramework::TemplateContainer{none}, std::invalid_argument);
}

}  // namespace template_test
