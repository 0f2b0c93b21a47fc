/*
 * Turns a ShippedCopyException from the given work into a log line and an error panel, then
 * returns normally, so the caller gets no sign of it; other exceptions pass through.
 */
#include "network/loading/loading_failure_reporter.h"

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/protocol/protocol_exception.h"
#include "network/serverdata/persistent_data.h"
#include "ui/network/network_connection_presenter.h"

namespace GameNetwork {

void LoadingFailureReporter::Run(const std::function<void()>& work) {
  try {
    work();
  } catch (const ShippedCopyException& error) {
    Logging::GameLogger::Log(Logging::LogLevelEnum::Error, ExceptionLogText(error));
    networkConnectionPresenter_->ShowConnectionError();
  }
}

ENGINE_DI_FACTORY(LoadingFailureReporter)

}  // namespace GameNetwork
