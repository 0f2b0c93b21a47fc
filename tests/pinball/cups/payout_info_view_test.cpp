/*
 * Checks that the payout panel shows what a run of shots leaves in the payout objects. The fixture
 * builds a kernel on the test tables, makes the view from a template and sets up the adjuster.
 * Shot then sends a coin, a score and a shot through objects of that same kernel, and the test
 * reads the panel's texts back by path. The view is set up before the shots, so it has to pick up
 * changes made later.
 */
#include "pinball/cups/payout_info_view.h"

#include <gtest/gtest.h>

#include "../pin_ball_tables_rig.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/templates/template_binding.h"
#include "pinball/cups/cup_data.h"
#include "pinball/cups/payout_steering.h"

using namespace GameLogic::PinBall;

namespace {

class PayoutInfoViewTest : public ::testing::Test {
 protected:
  PayoutInfoViewTest() {
    kernel_->Bind<Engine::Runtime>().ToConstant(Engine::DI::NonOwning(&runtime_));
    GameFramework::TemplateBindingExtension::ToTemplate(kernel_->Bind<PayoutInfoView>(),
                                                        PayoutInfoViewTemplate(), "test")
        .InSingletonScope();
    view_ = kernel_->Get<PayoutInfoView>();
    view_->SetUp();
    adjuster_->SetUp();
    adjuster_->SetCheckSectionCount(5);
    adjuster_->SetTargetPayout(0);
  }
  std::string Text(const std::string& path) const {
    return view_->GetGameObject().FindChild(path)->GetComponent<Engine::UI::Text>()->GetText();
  }
  bool RowShown(int row) const {
    return view_->GetGameObject()
        .FindChild("sectionRecordViews_/SectionRecordView" + std::to_string(row))
        ->ActiveSelf();
  }
  // The score is recorded before the shot is counted, so the points of a section's fifth shot
  // still belong to that section.
  void Shot(int score) {
    adjuster_->AddCoin(1);
    CupData cup;
    cup.type = CupData::Type::SCORE;
    cup.score = score;
    kernel_->Get<PayoutRecorder>()->AddScore(cup);
    adjuster_->AddShot();
  }

  // Declared first and so destroyed last: the kernel holds only a non-owning pointer to it. The
  // rig likewise has to precede the kernel it creates.
  Engine::Runtime runtime_;
  PinBallTest::PinBallTablesRig rig_;
  std::shared_ptr<Engine::DI::Kernel> kernel_ = rig_.NewKernel();
  std::shared_ptr<PayoutAdjuster> adjuster_ = kernel_->Get<PayoutAdjuster>();
  std::shared_ptr<PayoutInfoView> view_;
};

}  // namespace

TEST_F(PayoutInfoViewTest, ThePanelShowsTotalsSectionModeAndFinishedSections) {
  EXPECT_FALSE(view_->IsActive());
  EXPECT_FALSE(RowShown(0));
  // Five shots of 12 close section 0 with 60 points, 60 / 5 = 12.00 per ball. The shots of 1 and 2
  // open the next section: 3 points in 2 shots give 1.500.
  for (int shot = 0; shot < 5; ++shot) Shot(12);
  Shot(1);
  Shot(2);
  EXPECT_EQ(Text("totalPayout_"), "9.000");  // 63 points in 7 shots
  EXPECT_EQ(Text("totalScore_"), "63");
  EXPECT_EQ(Text("totalCoin_"), "7");
  EXPECT_EQ(Text("totalShot_"), "7");
  EXPECT_EQ(Text("sectionPayout_"), "1.500");
  EXPECT_EQ(Text("sectionScore_"), "3");
  EXPECT_EQ(Text("sectionAdjustMode_"), "PullDown");  // the first section's 12 per ball is above 10
  EXPECT_TRUE(RowShown(0));
  EXPECT_FALSE(RowShown(1));
  EXPECT_EQ(Text("sectionRecordViews_/SectionRecordView0/textID"), "0");
  EXPECT_EQ(Text("sectionRecordViews_/SectionRecordView0/textPayout"), "12.00");
  EXPECT_EQ(Text("sectionRecordViews_/SectionRecordView0/textScore"), "60");
}
