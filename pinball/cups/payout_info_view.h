#pragma once
// The developers' payout panel: the recorder's totals, the running section, the adjust mode and the last
// ten sections.
#include <memory>
#include <vector>

#include "engine/container/deps.h"
#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine::UI {
class Text;
}

namespace GameLogic::PinBall {

class PayoutController;
class PayoutRecorder;

// One finished section of the panel's list.
class SectionRecordView : public Engine::Component {
 public:
  void SetParts(Engine::UI::Text* id, Engine::UI::Text* payout, Engine::UI::Text* score);

  Engine::UI::Text* textID = nullptr;
  Engine::UI::Text* textPayout = nullptr;
  Engine::UI::Text* textScore = nullptr;
};

class PayoutInfoView : public GameFramework::ScreenViewBase {
 public:
  // Set in the template.
  struct Parts {
    Engine::UI::Text* totalPayout_ = nullptr;
    Engine::UI::Text* totalScore_ = nullptr;
    Engine::UI::Text* totalCoin_ = nullptr;
    Engine::UI::Text* totalShot_ = nullptr;
    Engine::UI::Text* sectionPayout_ = nullptr;
    Engine::UI::Text* sectionScore_ = nullptr;
    Engine::UI::Text* sectionAdjustMode_ = nullptr;
    std::vector<SectionRecordView*> sectionRecordViews_;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }

 protected:
  // Listens to the recorder and hides the panel.
  void SetUpHook_() override;

 private:
  void OnPayoutChanged_();
  void DisplaySectionRecords_();

  Parts parts_;
  std::shared_ptr<PayoutRecorder> recorder_;
  std::shared_ptr<PayoutController> controller_;
  Engine::Subscription payoutChanged_;
  Engine::Subscription sectionRecordsUpdated_;

 public:
  // Declared after the members it names.
  using InjectProperties = Engine::DI::Props<Engine::DI::Prop<&PayoutInfoView::recorder_>,
                                             Engine::DI::Prop<&PayoutInfoView::controller_>>;
};

// "PayoutInfoView": the seven texts and ten section rows ("SectionRecordView0".., hidden until filled).
Engine::ObjectTemplate PayoutInfoViewTemplate();

}  // namespace GameLogic::PinBall
