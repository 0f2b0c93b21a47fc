/*
 * The path is set on the shared saver first, because WriteRecordLine takes only the line.
 */
#include "network/serverdata/receive_package_io_handler.h"

namespace GameNetwork {

void ReceivePackageIOHandler::WriteLine_(const std::string& line, const std::string& filePath) {
  saver_->SetFilePath(filePath);
  saver_->WriteRecordLine(line);
}

}  // namespace GameNetwork
