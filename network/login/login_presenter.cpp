#include "network/login/login_presenter.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(LoginPresenter)

}  // namespace GameNetwork
