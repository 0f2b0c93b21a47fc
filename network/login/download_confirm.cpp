#include "network/login/download_confirm.h"

namespace GameNetwork {

STAND_IN_SCREEN_VIEW_TEMPLATE(DownloadConfirmView)

}  // namespace GameNetwork
