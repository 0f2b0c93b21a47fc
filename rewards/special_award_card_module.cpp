/*
 * Binds the award card's view, presenters and timing as shared objects, so what one user sets on
 * the card is still there for the next.
 */
#include "rewards/special_award_card_module.h"

#include <memory>

#include "framework/audio/audio_players.h"
#include "framework/localization/localization_text_handler.h"
#include "framework/templates/template_binding.h"
#include "rewards/milestone_award_card_presenter.h"
#include "rewards/special_award_card_presenter.h"
#include "rewards/views/special_award_card_view.h"

namespace GameLogic::RewardSystem {

void SpecialAwardCardModule::Load() {
  auto& k = *kernel_;
  ToTemplate(k.Bind<ISpecialAwardCardView>(), SpecialAwardCardViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, ISpecialAwardCardView& card) {
        // The view comes from a template, so its services are handed over on activation. The
        // reference cast throws std::bad_cast if the bound view is another class.
        dynamic_cast<SpecialAwardCardView&>(card).SetServices(
            context.GetKernel().Get<GameFramework::LocalizationTextHandler>(),
            context.GetKernel().Get<GameFramework::Audio::GameSoundPlayer>());
      });
  k.Bind<SpecialAwardCardPresenter>().ToSelf().InSingletonScope();
  k.Bind<MileStoneAwardCardPresenter>().ToSelf().InSingletonScope();
  // One settings object with the class defaults, 1.7 and 0.7.
  k.Bind<SpecialAwardCardSetting>().ToConstant(std::make_shared<SpecialAwardCardSetting>());
}

}  // namespace GameLogic::RewardSystem
