#pragma once
// The big award card.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/ui/sprite.h"
#include "framework/call_recorder.h"
#include "ui/currency/currency_type.h"

namespace GameLogic::RewardSystem {

// Stand-in: records its calls; its button runs the registered action when clicked through ClickButton.
class SpecialAwardCardPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit SpecialAwardCardPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("SpecialAwardCardPresenter", std::move(recorder)) {}
  virtual void Open() { Record_("Open"); }
  virtual void SetAwardSprite(const Engine::Sprite& sprite) {
    Record_("SetAwardSprite(" + sprite.Name() + ")");
  }
  virtual void SetAwardName(const std::string& name) { Record_("SetAwardName(" + name + ")"); }
  virtual void SetAwardRarity(int rarity) { Record_("SetAwardRarity(" + std::to_string(rarity) + ")"); }
  // The award kind's number (CommonAwardType).
  virtual void SetCommonAwardType(int type) { Record_("SetCommonAwardType(" + std::to_string(type) + ")"); }
  virtual void PlayOpenSoundAfterDelayTime(float seconds) {
    Record_("PlayOpenSoundAfterDelayTime(" + std::to_string(static_cast<int>(seconds)) + ")");
  }
  virtual void RegisterOnClickBtn(std::function<void()> action) {
    Record_("RegisterOnClickBtn");
    onClick_ = std::move(action);
  }
  virtual void Close() { Record_("Close"); }
  virtual void SetConversionTreasure(GameUI::CurrencyType type, int amount) {
    Record_("SetConversionTreasure(" + std::to_string(static_cast<int>(type)) + "," + std::to_string(amount) +
            ")");
  }
  virtual void OpenConversionAfterDelayTime() { Record_("OpenConversionAfterDelayTime"); }
  virtual void OnUpdate(float) {}
  virtual void ClickButton() { onClick_(); }

 private:
  std::function<void()> onClick_ = [] {};
};
ENGINE_DI_FACTORY_DECL(SpecialAwardCardPresenter)

}  // namespace GameLogic::RewardSystem
