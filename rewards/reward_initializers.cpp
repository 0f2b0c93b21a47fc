/*
 * Fills the announcement board from the posts already received, then sets the room's hint. The
 * posts must have arrived before this runs, since it requests nothing itself.
 */
#include "rewards/reward_initializers.h"

#include "engine/container/factory.h"
#include "network/records/login_award_records.h"
#include "network/serverdata/persistent_data_steps.h"
#include "petroom/function/function_button_presenter.h"
#include "rewards/announcements/announcement_board.h"
#include "rewards/announcements/announcement_definitions.h"
#include "rewards/views/announcement_views.h"

namespace GameLogic::RewardSystem {

void AnnouncementInitializer::InitializeAnnouncementInfoData() {
  announcementDefinitionHandler_->SetAnnouncementDefinitions(
      getAnnouncementInfoProtocolHolder_->GetPostData());
  // The count comes from the handler, so the definitions must be set first or the rows would
  // follow the earlier list.
  announcementPresenter_->View().BuildAnnouncementUnitViews(
      static_cast<int>(announcementDefinitionHandler_->GetDefinitions().size()));
  functionButtonPresenter_->SetAnnouncementHint(!announcementAwardHandler_->IsAllAnnouncementAwardReceived());
}

ENGINE_DI_FACTORY(AnnouncementInitializer)

}  // namespace GameLogic::RewardSystem
