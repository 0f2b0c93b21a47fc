/*
 * Holds the cached-reply steps and offers them as a group: set up, count the stale ones, read them
 * from file, or hand them out as a download list. The first three share one loop, so they cover
 * the same steps in the same order.
 */
#include "network/loading/persistent_data_request_commands_handler.h"

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/queued/queued_steps.h"
#include "network/serverdata/persistent_data_steps.h"

namespace GameNetwork {

// The seven cached-reply steps in set-up order.
template <class F>
void PersistentDataRequestCommandsHandler::ForEachPersistentData_(F&& f) const {
  f(getStoreInfo_);
  f(getItemDescription_);
  f(getLoginAwardTable_);
  f(getSceneObjectDefineTable_);
  f(getStoreGiftPackInfo_);
  f(getAnnouncementInfo_);
  f(getSeasonPassDefine_);
}

void PersistentDataRequestCommandsHandler::SetUp() {
  ForEachPersistentData_([](const auto& step) { step->SetUp(); });
}

int PersistentDataRequestCommandsHandler::GetNeedUpdateCommandAmount_() const {
  int amount = 0;
  ForEachPersistentData_([&amount](const auto& step) { amount += step->IsDataNeedUpdate() ? 1 : 0; });
  return amount;
}

std::vector<std::shared_ptr<BaseQueuedCommand>>
PersistentDataRequestCommandsHandler::LoadPersistentDataFromFile() {
  std::vector<std::shared_ptr<BaseQueuedCommand>> toFetch;
  ForEachPersistentData_([&toFetch](const auto& step) {
    try {
      step->LoadPersistentDataFromFile();
    } catch (const ShippedCopyException&) {
      // Must come before the general handler, as the first matching clause wins. It leaves the
      // loop at once, so later steps are not read.
      throw;
    } catch (const std::exception&) {
      // Gone since the staleness test: its step will find it stale and fetch it.
      Logging::GameLogger::Log(Logging::LogLevelEnum::Info, "update persistent data from server");
      // The loop goes on after a failure: if the second and fifth steps fail, the result is those
      // two, in that order.
      toFetch.push_back(step);
    }
  });
  return toFetch;
}

std::vector<std::shared_ptr<BaseQueuedCommand>> PersistentDataRequestCommandsHandler::GetSequenceCommands()
    const {
  // Eight entries, not seven: the client version update runs just before the season pass step.
  // Staleness does not filter the list.
  return {getStoreInfo_,         getItemDescription_,  getLoginAwardTable_,        getSceneObjectDefineTable_,
          getStoreGiftPackInfo_, getAnnouncementInfo_, updatePlayerClientVersion_, getSeasonPassDefine_};
}

ENGINE_DI_FACTORY(PersistentDataRequestCommandsHandler)

}  // namespace GameNetwork
