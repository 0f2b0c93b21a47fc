/*
 * Wires the protocol layer through the dependency kernel: the test binds the outer services, the
 * module adds its own bindings in Load, and the objects are then fetched from the kernel.
 * Comparing pointers tells shared bindings from those that make a new object per Get.
 */
#include "network/protocol/protocol_layer_module.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "network/commands/account_commands.h"
#include "network/queued/queued_command_sequence_trigger.h"
#include "network/queued/queued_steps.h"
#include "support/protocol_rig.h"

namespace {

TEST(ProtocolLayerModule, BindsOneWebRequesterPerSceneAndATriggerPerConsumer) {
  Engine::Runtime runtime;
  Engine::DI::Kernel kernel;
  auto transport = std::make_shared<Engine::FakeHttpTransport>();
  kernel.Bind<Engine::IHttpTransport>().ToConstant(transport);
  // The runtime and the kernel are locals of the test, so shared pointers to them must not delete
  // them.
  kernel.Bind<Engine::Console>().ToConstant(Engine::DI::NonOwning(&runtime.GetConsole()));
  kernel.Bind<GameUI::INetworkPanelView>().ToConstant(std::make_shared<TestSupport::FakeNetworkPanelView>());
  kernel.Bind<GameUI::NetworkConnectionPresenter>().ToSelf().InSingletonScope();
  kernel.Bind<GameFramework::LocalizationTextHandler>().ToConstant(TestSupport::ShippedEnglishTexts());
  auto* module = runtime.CreateObject("Modules").AddComponent<GameNetwork::ProtocolLayerModule>();
  // Settings and kernel are handed over before Load, which makes the bindings. The address given
  // here is the front part of the url checked below.
  module->SetSettings({"https://game.test:8087/"});
  module->SetKernel(Engine::DI::NonOwning(&kernel));
  module->Load();

  EXPECT_EQ(kernel.Get<GameNetwork::WebRequester>(), kernel.Get<GameNetwork::WebRequester>());
  EXPECT_NE(kernel.Get<GameNetwork::QueuedCommandSequenceTrigger>(),
            kernel.Get<GameNetwork::QueuedCommandSequenceTrigger>());
  auto command = kernel.Get<GameNetwork::GetPlayerIDCommand>();
  EXPECT_EQ(command, kernel.Get<GameNetwork::GetPlayerIDCommand>());
  command->SendGetPlayerIDProtocol("abc");
  EXPECT_EQ(transport->LastRequest().url, "https://game.test:8087/GetPlayerID");
  EXPECT_EQ(transport->LastRequest().body, R"({"DeviceID":"abc"})");
  // This requester is fetched on its own, yet reports the command's request as open, so both use
  // the same one.
  EXPECT_TRUE(kernel.Get<GameNetwork::WebRequester>()->IsSending());
}

}  // namespace
