/*
 * Wires a hot-key panel, its opener button and their two presenters through a container, and
 * clicks the buttons by path to see which commands run. The opener template passed to the rig
 * decides whether a click reaches the panel: the working one shows it, the inert one does not. A
 * command counts its runs and stays in progress until told to end, which makes the guard against
 * double execution visible. The last tests load the UI system module and check which opener it
 * binds with and without CATGAME_DEVELOPER_HOTKEYS.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphics.h"
#include "ui/hotkeys/hot_key_commands.h"
#include "ui/hotkeys/hot_key_presenters.h"
#include "ui/hotkeys/hot_key_views.h"
#include "ui/ui_system_module.h"

namespace {

using namespace GameUI;
using Engine::UI::ClickResult;

// Ends when told to, like a command waiting for its server's answer.
struct CountingCommand : BaseHotKeyCommand {
  // Counts and returns without calling OnExecuteEnd, so the command stays in progress after
  // Execute until a test ends it.
  void OnExecuteEventTriggeredEvent() override { ++runs; }
  int runs = 0;
};

struct FixedCommands : IHotKeyCommandSet {
  std::vector<std::shared_ptr<BaseHotKeyCommand>> GetHotKeyCommands() override { return commands; }
  std::vector<std::shared_ptr<BaseHotKeyCommand>> commands;
};

struct HotKeyPanelRig {
  // labels gives one command per entry, in order; left empty, the panel gets no commands. The
  // bindings are all made before the first Get, because resolving a presenter draws on them.
  explicit HotKeyPanelRig(Engine::ObjectTemplate opener, std::vector<std::string> labels = {}) {
    panelObject = &HotKeyUIViewTemplate().Instantiate(runtime);
    openerObject = &opener.Instantiate(runtime);
    panel = Engine::DI::NonOwning(panelObject->GetComponent<HotKeyUIView>());
    for (const auto& label : labels) {
      auto command = std::make_shared<CountingCommand>();
      command->SetHotKeyName(label);
      commands.push_back(command);
      set->commands.push_back(command);
    }
    kernel.Bind<HotKeyUIView>().ToConstant(panel);
    // The opener is found through its base class, so one rig serves both templates; the cast then
    // crosses over to the interface that is bound.
    kernel.Bind<IHotKeyButtonView>().ToConstant(Engine::DI::NonOwning(
        dynamic_cast<IHotKeyButtonView*>(openerObject->GetComponent<GameFramework::ScreenViewBase>())));
    kernel.Bind<IHotKeyCommandSet>().ToConstant(set);
    kernel.Bind<HotKeyUIPresenter>().ToSelf().InSingletonScope();
    kernel.Bind<HotKeyButtonPresenter>().ToSelf().InSingletonScope();
    panel->SetUp();
    kernel.Get<HotKeyButtonPresenter>()->SetUp();
    kernel.Get<HotKeyUIPresenter>()->SetUp();
  }
  ClickResult Click(const std::string& path) {
    return runtime.Extension<Engine::UI::EventSystem>().Click(path);
  }
  Engine::GameObject& Dock() { return *panelObject->FindChild("buttonDock_"); }

  // Declared first so that it is destroyed last, after the kernel and the pointers that refer into
  // it without owning.
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  Engine::GameObject* panelObject = nullptr;
  Engine::GameObject* openerObject = nullptr;
  std::shared_ptr<HotKeyUIView> panel;
  std::shared_ptr<FixedCommands> set = std::make_shared<FixedCommands>();
  // The same objects as in set, kept under their concrete type so that tests can read runs.
  std::vector<std::shared_ptr<CountingCommand>> commands;
};

TEST(BaseHotKeyCommand, RunsAtMostOnceAtATime) {
  CountingCommand command;
  command.Execute();
  command.Execute();
  EXPECT_EQ(command.runs, 1);
  EXPECT_TRUE(command.IsProgressing());
  // Ending the command opens it for the next run; without this call the third Execute would be
  // dropped like the second.
  command.OnExecuteEnd();
  command.Execute();
  EXPECT_EQ(command.runs, 2);
}

TEST(HotKeyUIPresenter, MakesOneLabelledButtonPerCommandInOrderAndTheBackButtonHides) {
  HotKeyPanelRig rig(WorkingHotKeyButtonViewTemplate(), {"Add currency 100000.", "toggle 3rd Camera"});
  EXPECT_FALSE(rig.panel->IsActive());
  ASSERT_EQ(rig.Dock().GetTransform().ChildCount(), 2);
  EXPECT_EQ(rig.Dock()
                .FindChild("HotKeyCommandButtonView0")
                ->FindChild("hotKeyText_")
                ->GetComponent<Engine::UI::Text>()
                ->GetText(),
            "Add currency 100000.");
  EXPECT_EQ(rig.Dock()
                .FindChild("HotKeyCommandButtonView1")
                ->FindChild("hotKeyText_")
                ->GetComponent<Engine::UI::Text>()
                ->GetText(),
            "toggle 3rd Camera");

  EXPECT_EQ(rig.Click("HotKeyButtonView/uiButtonView_"), ClickResult::Clicked);
  EXPECT_TRUE(rig.panel->IsActive());
  EXPECT_EQ(rig.Click("HotKeyUIView/buttonDock_/HotKeyCommandButtonView1"), ClickResult::Clicked);
  EXPECT_EQ(rig.Click("HotKeyUIView/buttonDock_/HotKeyCommandButtonView1"), ClickResult::Clicked);
  // Both presses went to button 1, so a zero here shows that buttons map to commands by index.
  EXPECT_EQ(rig.commands[0]->runs, 0);
  EXPECT_EQ(rig.commands[1]->runs, 1);  // still running: the second press does nothing
  EXPECT_EQ(rig.Click("HotKeyUIView/backButton_"), ClickResult::Clicked);
  EXPECT_FALSE(rig.panel->IsActive());
}

TEST(HotKeyButtonPresenter, TheInertOpenerNeverShowsThePanel) {
  HotKeyPanelRig rig(HotKeyButtonViewTemplate(), {"Add currency 100000."});
  EXPECT_NE(rig.Click("HotKeyButtonView"), ClickResult::Clicked);
  EXPECT_FALSE(rig.panel->IsActive());
}

// Loads the module into a fresh kernel and returns it. The runtime is bound without ownership, so
// the caller must keep it alive longer than the kernel; the tests do so by declaring it first.
std::shared_ptr<Engine::DI::Kernel> LoadUISystemModule(Engine::Runtime& runtime) {
  auto kernel = std::make_shared<Engine::DI::Kernel>();
  kernel->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime));
  auto* module = runtime.CreateObject("Modules").AddComponent<UISystemModule>();
  module->SetKernel(kernel);
  module->Load();
  return kernel;
}

#ifndef CATGAME_DEVELOPER_HOTKEYS
TEST(UISystemModule, AShippedBuildBindsTheInertOpenerAndNoCommand) {
  Engine::Runtime runtime;
  auto kernel = LoadUISystemModule(runtime);
  EXPECT_NE(dynamic_cast<DoNotUsingHotKeyButtonView*>(kernel->Get<IHotKeyButtonView>().get()), nullptr);
  EXPECT_TRUE(kernel->Get<IHotKeyCommandSet>()->GetHotKeyCommands().empty());
}
#else
// The developer commands reach into the room and the shops, so only the opener is checked here; the
// commands have their own tests.
TEST(UISystemModule, ADeveloperBuildBindsTheWorkingOpener) {
  Engine::Runtime runtime;
  auto kernel = LoadUISystemModule(runtime);
  EXPECT_NE(dynamic_cast<HotKeyButtonView*>(kernel->Get<IHotKeyButtonView>().get()), nullptr);
}
#endif

}  // namespace
