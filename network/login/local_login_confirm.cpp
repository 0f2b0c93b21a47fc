#include "network/login/local_login_confirm.h"

namespace GameNetwork {

STAND_IN_SCREEN_VIEW_TEMPLATE(LocalLoginConfirmView)

}  // namespace GameNetwork
