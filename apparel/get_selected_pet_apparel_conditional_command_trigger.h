#pragma once
// The request chain that adds apparel to the selected cat. A stand-in: it records the entries and the
// request, and ends at once.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/container/deps.h"
#include "framework/bases/recording_services.h"
#include "petroom/awards/apparel_award_handlers.h"

namespace GameLogic::ApparelSystem {

class GetSelectedPetApparelConditionalCommandTrigger : public GameFramework::RecordingService {
 public:
  using Inject = Engine::DI::Deps<GameFramework::CallRecorder>;
  explicit GetSelectedPetApparelConditionalCommandTrigger(
      std::shared_ptr<GameFramework::CallRecorder> recorder)
      : RecordingService("GetSelectedPetApparelConditionalCommandTrigger", std::move(recorder)) {}
  virtual void IncreasePlayerPetApparel(
      std::vector<PetRoomSystem::AddPlayerPetApparelRequestPackageHolder> list) {
    std::vector<std::string> entries;
    for (const auto& entry : list)
      entries.push_back(fmt::format("{}:{}", entry.GetApparelType(), entry.GetApparelId()));
    Record_(fmt::format("IncreasePlayerPetApparel({})", fmt::join(entries, ",")));
  }
  // Replaces the one end handler.
  virtual void RegisterOnTriggerEndEvent(std::function<void()> action) { onTriggerEnd_ = std::move(action); }
  virtual void Request() {
    Record_("Request");
    onTriggerEnd_();
  }

 private:
  std::function<void()> onTriggerEnd_ = [] {};
};
ENGINE_DI_FACTORY_DECL(GetSelectedPetApparelConditionalCommandTrigger)

}  // namespace GameLogic::ApparelSystem
