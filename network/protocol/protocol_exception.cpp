/*
 * Builds the text under which a failure is logged, choosing its form by the exception's runtime
 * type.
 */
#include "network/protocol/protocol_exception.h"

#include "network/records/protocol_package.h"

namespace GameNetwork {

std::string ProtocolException::Text() const {
  // Without a package the text starts with the blank.
  return (package_ ? package_->url : std::string()) + " " + what();
}

// Bases are initialised before members, so errorMessage is read before the move into result_.
HttpRequestException::HttpRequestException(Engine::HttpResult result)
    : GameFramework::Exception(result.errorMessage), result_(std::move(result)) {}

std::string ExceptionLogText(const std::exception& exception) {
  if (auto* protocol = dynamic_cast<const ProtocolException*>(&exception)) return protocol->Text();
  return GameFramework::ExceptionFullText(exception);
}

}  // namespace GameNetwork
