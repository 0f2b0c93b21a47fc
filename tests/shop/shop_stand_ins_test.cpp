// The shop's stand-ins record what the rest of the game asks of them; the spending question's buttons run
// the actions registered on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/call_recorder.h"
#include "shop/additional_drawer_setter.h"
#include "shop/gasha_pon_room_services.h"
#include "shop/purchase_check_tip_presenter.h"

namespace {

using Strings = std::vector<std::string>;
namespace Shop = GameLogic::IAPSystem;

TEST(ShopStandIns, RecordTheirCalls) {
  auto recorder = std::make_shared<GameFramework::CallRecorder>();
  Shop::GaShaPonFacade(recorder).OpenGaShaPonRoomUI();
  Shop::AdditionalDrawerSetter drawer(recorder);
  drawer.SetMagnification(1.5f);
  drawer.Revert();
  Shop::PurchaseCheckTipPresenter question(recorder);
  question.RegisterOnClickConfirmButtonEvent([&] { recorder->Record("confirmed"); });
  question.SetConsumeAmount(30);
  question.Open();
  question.ClickConfirm();
  EXPECT_EQ(recorder->Calls(),
            (Strings{"GaShaPonFacade.OpenGaShaPonRoomUI", "AdditionalDrawerSetter.SetMagnification(1.5)",
                     "AdditionalDrawerSetter.Revert", "PurchaseCheckTipPresenter.SetConsumeAmount(30)",
                     "PurchaseCheckTipPresenter.Open", "confirmed"}));
}

}  // namespace
