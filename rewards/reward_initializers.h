#pragma once
// The rewards' parts of the main scene's loading end: the announcements' initializer and the season pass's
// facade.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "rewards/announcement_facade.h"
#include "rewards/new_date_invoker.h"
#include "rewards/seasonpass/season_pass_facade.h"

namespace GameNetwork {
class IGetAnnouncementInfoProtocolHolder;
}  // namespace GameNetwork
namespace GameLogic::PetRoomSystem {
class FunctionButtonPresenter;
}  // namespace GameLogic::PetRoomSystem

namespace GameLogic::RewardSystem {

class AnnouncementAwardHandler;
class AnnouncementDefinitionHandler;
class AnnouncementPresenter;

// The last step of the main scene's initialisation: the board's entries from the kept posts, one row each,
// and the room's announcement dot while some post's award is unclaimed.
class AnnouncementInitializer {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::IGetAnnouncementInfoProtocolHolder, AnnouncementPresenter,
                                  AnnouncementDefinitionHandler, PetRoomSystem::FunctionButtonPresenter,
                                  AnnouncementAwardHandler>;
  AnnouncementInitializer(std::shared_ptr<const GameNetwork::IGetAnnouncementInfoProtocolHolder>
                              getAnnouncementInfoProtocolHolder,
                          std::shared_ptr<AnnouncementPresenter> announcementPresenter,
                          std::shared_ptr<AnnouncementDefinitionHandler> announcementDefinitionHandler,
                          std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter,
                          std::shared_ptr<const AnnouncementAwardHandler> announcementAwardHandler)
      : getAnnouncementInfoProtocolHolder_(std::move(getAnnouncementInfoProtocolHolder)),
        announcementPresenter_(std::move(announcementPresenter)),
        announcementDefinitionHandler_(std::move(announcementDefinitionHandler)),
        functionButtonPresenter_(std::move(functionButtonPresenter)),
        announcementAwardHandler_(std::move(announcementAwardHandler)) {}
  virtual ~AnnouncementInitializer() = default;
  virtual void InitializeAnnouncementInfoData();

 private:
  std::shared_ptr<const GameNetwork::IGetAnnouncementInfoProtocolHolder> getAnnouncementInfoProtocolHolder_;
  std::shared_ptr<AnnouncementPresenter> announcementPresenter_;
  std::shared_ptr<AnnouncementDefinitionHandler> announcementDefinitionHandler_;
  std::shared_ptr<PetRoomSystem::FunctionButtonPresenter> functionButtonPresenter_;
  std::shared_ptr<const AnnouncementAwardHandler> announcementAwardHandler_;
};
ENGINE_DI_FACTORY_DECL(AnnouncementInitializer)

}  // namespace GameLogic::RewardSystem
