// The rewarded ads' stand-ins record what the rest of the game asks of them; the ads' procedure still ticks
// the shared number count-up that other panels play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/addition_number_effect_handler.h"
#include "ads/ads_initializers.h"
#include "ads/ads_system_procedure.h"
#include "ads/ads_ui_presenter.h"
#include "framework/call_recorder.h"

namespace {

using Strings = std::vector<std::string>;
namespace Ads = GameLogic::AdsSystem;

TEST(AdsStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Ads::AdsUIPresenter presenter(recorder);
  presenter.SelectAdType(2);
  presenter.OnPause();
  Ads::AdsUIButtonTimer(recorder).StartTimer();
  Ads::AdsSystemProcedure procedure(recorder, std::make_shared<Ads::AdditionNumberEffectHandler>());
  procedure.SetUp();
  procedure.OnUpdate(0.5f);
  EXPECT_EQ(recorder->Calls(), (Strings{"AdsUIPresenter.SelectAdType(2)", "AdsUIPresenter.OnPause",
                                        "AdsUIButtonTimer.StartTimer", "AdsSystemProcedure.SetUp",
                                        "AdsSystemProcedure.OnUpdate(0.5)"}));
}

}  // namespace
