#include "rewards/milestone_module.h"

#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "rewards/milestone_tip_view.h"
#include "slotgame/shell/screen_animator.h"

namespace GameLogic::RewardSystem {

void MileStoneModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<IMileStoneTipView>(), MileStoneTipViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IMileStoneTipView& tip) {
        auto& view = dynamic_cast<MileStoneTipView&>(tip);
        view.SetGameSoundPlayer(context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
        view.SetScreenAnimator(context.GetKernel().Get<GameSystem::ScreenAnimator>());
      });
}

}  // namespace GameLogic::RewardSystem
