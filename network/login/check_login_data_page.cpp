/*
 * Expands the shared macro that supplies this view's template code.
 */
#include "network/login/check_login_data_page.h"

namespace GameNetwork {

STAND_IN_SCREEN_VIEW_TEMPLATE(CheckLoginDataPageView)

}  // namespace GameNetwork
