#include "network/login/play_login_audio_tool.h"

#include "engine/container/factory.h"

namespace GameNetwork {

ENGINE_DI_FACTORY(PlayLoginAudioTool)

}  // namespace GameNetwork
