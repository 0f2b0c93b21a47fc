/*
 * Turns a failed request into two Error lines in the game log, followed by the connection-error
 * panel. The send and receive entry points differ only in the prefix they pass to the shared
 * handler. That handler logs the url with the masked content, then the exception's text, and asks
 * the presenter for the panel last.
 */
#include "network/protocol/protocol_error_handler.h"

#include "engine/container/factory.h"
#include "framework/logging/game_logger.h"
#include "network/protocol/protocol_exception.h"
#include "network/protocol/protocol_log.h"
#include "network/records/protocol_package.h"
#include "ui/network/network_connection_presenter.h"

namespace GameNetwork {

using Logging::GameLogger;
using Logging::LogLevelEnum;

void ProtocolErrorHandler::HandleSendError(const ProtocolPackage& package, const std::exception& exception) {
  Handle_("Send protocol failed: ", package, exception);
}

void ProtocolErrorHandler::HandleRecvError(const ProtocolPackage& package, const std::exception& exception) {
  Handle_("Recv protocol failed: ", package, exception);
}

void ProtocolErrorHandler::Handle_(const char* what, const ProtocolPackage& package,
                                   const std::exception& exception) {
  // MaskSecrets runs on the JSON text before it joins the line, which keeps token and receipt
  // values out of the log.
  GameLogger::Log(LogLevelEnum::Error,
                  what + package.url + " content:" + MaskSecrets(package.ToJsonString()));
  GameLogger::Log(LogLevelEnum::Error, ExceptionLogText(exception));
  ShowConnectionError_();
}

void ProtocolErrorHandler::ShowConnectionError_() { networkConnectionPresenter_->ShowConnectionError(); }

ENGINE_DI_FACTORY(ProtocolErrorHandler)

}  // namespace GameNetwork
