/*
 * Binds the conversation classes in the kernel, each in singleton scope, so everything that asks
 * for a finder or builder shares one instance. The tables and progress holders they take are not
 * bound in this module.
 */
#include "bubbles/conversation/pet_conversation_module.h"

#include <memory>

#include "bubbles/conversation/conversation_intimacy_calculator.h"

namespace GameLogic::PetBubbleSystem {

void PetConversationModule::Load() {
  auto& k = *kernel_;
  // The drawer gets a shared copy of the weights, independent of the module's own member.
  k.Bind<PetConversationTypeProbabilitySetting>().ToConstant(
      std::make_shared<PetConversationTypeProbabilitySetting>(petConversationTypeProbabilitySetting_));
  k.Bind<PetConversationGenerator>().ToSelf().InSingletonScope();
  k.Bind<IPetConversationTypeDrawer>().To<PetConversationTypeDrawer>().InSingletonScope();
  k.Bind<InnateConversationBuilder>().ToSelf().InSingletonScope();
  k.Bind<LevelConversationBuilder>().ToSelf().InSingletonScope();
  k.Bind<IInnateConversationIndexFinder>().To<InnateConversationIndexFinder>().InSingletonScope();
  k.Bind<LevelConversationIndexFinder>().ToSelf().InSingletonScope();
  k.Bind<LevelConversationIndexOutTableChecker>().ToSelf().InSingletonScope();
  k.Bind<ConversationIntimacyCalculator>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::PetBubbleSystem
