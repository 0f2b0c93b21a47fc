/*
 * Shows the payout figures on a panel that is refreshed by events, not per frame. The template
 * builds the texts and the hidden section rows and hands them to the view as plain pointers.
 * Set-up then subscribes to the injected recorder: one event rewrites the totals and the running
 * section, the other fills the rows of closed sections. The recorder and the controller must be
 * injected before set-up runs.
 */
#include "pinball/cups/payout_info_view.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/toolkit/object_checker.h"
#include "pinball/cups/payout_steering.h"

namespace GameLogic::PinBall {

using GameFramework::ObjectChecker;

void SectionRecordView::SetParts(Engine::UI::Text* id, Engine::UI::Text* payout, Engine::UI::Text* score) {
  textID = id;
  textPayout = payout;
  textScore = score;
}

// The checks come before the registrations, which already dereference the recorder. The texts keep
// their template content until the first payout event arrives.
void PayoutInfoView::SetUpHook_() {
  const Parts& p = parts_;
  for (Engine::UI::Text* text : {p.totalPayout_, p.totalScore_, p.totalCoin_, p.totalShot_, p.sectionPayout_,
                                 p.sectionScore_, p.sectionAdjustMode_}) {
    ObjectChecker::CheckNull(text);
  }
  ObjectChecker::CheckListNull(p.sectionRecordViews_);
  ObjectChecker::CheckNull(recorder_.get());
  ObjectChecker::CheckNull(controller_.get());
  payoutChanged_ = recorder_->RegisterOnPayoutChangedEvent([this] { OnPayoutChanged_(); });
  sectionRecordsUpdated_ =
      recorder_->RegisterOnUpdateSectionRecordEvent([this] { DisplaySectionRecords_(); });
  Hide();
}

// Runs inside the recorder's recalculation, before a full section is closed, so the closing shot
// still shows that section's score. The adjust mode is checked only after that, so a new mode
// appears with the next recalculation.
void PayoutInfoView::OnPayoutChanged_() {
  parts_.totalPayout_->SetText(fmt::format("{:.3f}", recorder_->GetTotalPayout()));
  parts_.totalScore_->SetText(std::to_string(recorder_->GetTotalScore()));
  parts_.totalCoin_->SetText(std::to_string(recorder_->GetTotalCoinCount()));
  parts_.totalShot_->SetText(std::to_string(recorder_->GetTotalShotCount()));
  parts_.sectionPayout_->SetText(fmt::format("{:.3f}", recorder_->GetSectionPayout()));
  // The section score comes as a float; std::to_string would write 12 as "12.000000".
  parts_.sectionScore_->SetText(fmt::format("{}", recorder_->GetSectionScore()));
  parts_.sectionAdjustMode_->SetText(AdjustModeName(controller_->GetCurrentAdjustMode()));
}

// Records run from oldest to newest, and the id is the row's position, not a running section
// number. Once ten are kept, each new section moves the others up one row.
void PayoutInfoView::DisplaySectionRecords_() {
  const auto& records = recorder_->GetSectionRecords();
  for (std::size_t i = 0; i < records.size() && i < parts_.sectionRecordViews_.size(); ++i) {
    SectionRecordView& row = *parts_.sectionRecordViews_[i];
    row.GetGameObject().SetActive(true);
    row.textID->SetText(std::to_string(i));
    row.textPayout->SetText(fmt::format("{:.2f}", records[i].Payout));
    row.textScore->SetText(std::to_string(records[i].Score));
  }
}

namespace {

Engine::UI::Text* AddText(Engine::GameObject& parent, const std::string& name) {
  return parent.CreateChild(name).AddComponent<Engine::UI::Text>();
}

}  // namespace

Engine::ObjectTemplate PayoutInfoViewTemplate() {
  return Engine::ObjectTemplate("PayoutInfoView", [](Engine::GameObject& object) {
    auto* view = object.AddComponent<PayoutInfoView>();
    view->SetRectTransform(object.AddComponent<Engine::RectTransform>());
    PayoutInfoView::Parts parts;
    parts.totalPayout_ = AddText(object, "totalPayout_");
    parts.totalScore_ = AddText(object, "totalScore_");
    parts.totalCoin_ = AddText(object, "totalCoin_");
    parts.totalShot_ = AddText(object, "totalShot_");
    parts.sectionPayout_ = AddText(object, "sectionPayout_");
    parts.sectionScore_ = AddText(object, "sectionScore_");
    parts.sectionAdjustMode_ = AddText(object, "sectionAdjustMode_");
    Engine::GameObject& list = object.CreateChild("sectionRecordViews_");
    // One row for each record the recorder can keep, so none is cut off by the size check when the
    // rows are filled.
    for (int i = 0; i < PayoutRecorder::kKeptSections; ++i) {
      Engine::GameObject& row = list.CreateChild("SectionRecordView" + std::to_string(i));
      auto* record = row.AddComponent<SectionRecordView>();
      record->SetParts(AddText(row, "textID"), AddText(row, "textPayout"), AddText(row, "textScore"));
      row.SetActive(false);
      parts.sectionRecordViews_.push_back(record);
    }
    view->SetParts(std::move(parts));
  });
}

}  // namespace GameLogic::PinBall
