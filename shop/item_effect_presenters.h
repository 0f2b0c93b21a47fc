#pragma once
// The effects of the cheese, the firework and the lucky coin as the slot game's item controls start and end
// them. Stand-ins: each records its calls.
#include <fmt/format.h>

#include <memory>

#include "engine/container/deps.h"
#include "framework/call_recorder.h"
#include "network/records/item_records.h"

namespace GameLogic::IAPSystem {

class HotCheeseEffectPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit HotCheeseEffectPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("HotCheeseEffectPresenter", std::move(recorder)) {}
  virtual void Show(GameNetwork::ItemEnum item) { Record_(fmt::format("Show({})", static_cast<int>(item))); }
  // Also puts the magnifications back.
  virtual void Close() { Record_("Close"); }
};
ENGINE_DI_FACTORY_DECL(HotCheeseEffectPresenter)

class ShinningFireworkEffectPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ShinningFireworkEffectPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ShinningFireworkEffectPresenter", std::move(recorder)) {}
  virtual void Show(GameNetwork::ItemEnum item) { Record_(fmt::format("Show({})", static_cast<int>(item))); }
  virtual void Close() { Record_("Close"); }
};
ENGINE_DI_FACTORY_DECL(ShinningFireworkEffectPresenter)

class LuckCoinEffectPresenter : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit LuckCoinEffectPresenter(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("LuckCoinEffectPresenter", std::move(recorder)) {}
  // Shows the coin and adds the credit to the game's credit after its animation.
  virtual void ShowEffect(GameNetwork::ItemEnum item, int credit) {
    Record_(fmt::format("ShowEffect({}, {})", static_cast<int>(item), credit));
  }
};
ENGINE_DI_FACTORY_DECL(LuckCoinEffectPresenter)

}  // namespace GameLogic::IAPSystem
