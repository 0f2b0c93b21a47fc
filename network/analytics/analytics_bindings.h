#pragma once
// The analytics bindings that scene modules make: each family's forwarder interface to its forwarder, its
// sender interface to the real sender, and the log-only sender to itself.

namespace Engine::DI {
class Kernel;
}

namespace GameNetwork {

// The login scene's "account id" family and its switch facade.
void BindLoginSceneAnalytics(Engine::DI::Kernel& kernel);
// The daily-ad and feed-room-ad families (the ads module's).
void BindAdsAnalytics(Engine::DI::Kernel& kernel);
// The exit-game family (the slot game's bet module's).
void BindExitGameAnalytics(Engine::DI::Kernel& kernel);

}  // namespace GameNetwork
