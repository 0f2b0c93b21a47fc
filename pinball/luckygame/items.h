#pragma once
// The lucky game's items (multiple shoot, double shoot, magic funnel) and their counters. Stand-in: no item
// is ever won, so none is enabled.
#include <memory>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"

namespace GameLogic::PinBall {

class ItemManager : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit ItemManager(std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("ItemManager", std::move(recorder)) {}
  void SetUp() { Record_("SetUp"); }
  void Initialize() { Record_("Initialize"); }
  // Each enabled item loses one use.
  void DecAllItem() { Record_("DecAllItem"); }
  void CheckItemCount() { Record_("CheckItemCount"); }
  void Lock() { Record_("Lock"); }
  void UnLock() { Record_("UnLock"); }
  bool IsMultipleShootEnable() const { return false; }
  bool IsDoubleShootEnable() const { return false; }
};
ENGINE_DI_FACTORY_DECL(ItemManager)

// The magic-funnel item's counter, which the edge springs ask on every kick. Stand-in: never enabled.
class MagicFunnelItemCountPresenter {
 public:
  virtual ~MagicFunnelItemCountPresenter() = default;
  virtual bool IsMagicFunnelEnable() const { return false; }
};
ENGINE_DI_FACTORY_DECL(MagicFunnelItemCountPresenter)

}  // namespace GameLogic::PinBall
