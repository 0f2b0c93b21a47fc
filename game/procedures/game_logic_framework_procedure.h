/*
 * Declares a set-up-only procedure: it is built from three shared holders, which its members keep
 * alive after MainGameLoop has called SetUp.
 */
#pragma once
// Sets up the application pause, quit and focus holders of the main scene; never updated.
#include <memory>

#include "engine/container/deps.h"
#include "framework/procedures/loop_base.h"

namespace GameNetwork {
class ApplicationPauseHolder;
class ApplicationFocusHolder;
}  // namespace GameNetwork

namespace GameFramework {

class ApplicationQuitHolder;

class GameLogicFrameworkProcedure : public LoopBase {
 public:
  using Inject = Engine::DI::Deps<GameNetwork::ApplicationPauseHolder, ApplicationQuitHolder,
                                  GameNetwork::ApplicationFocusHolder>;
  // Inject lists the holders in the order of these parameters; change both together.
  GameLogicFrameworkProcedure(std::shared_ptr<GameNetwork::ApplicationPauseHolder> applicationPauseHolder,
                              std::shared_ptr<ApplicationQuitHolder> applicationQuitHolder,
                              std::shared_ptr<GameNetwork::ApplicationFocusHolder> applicationFocusHolder)
      : applicationPauseHolder_(std::move(applicationPauseHolder)),
        applicationQuitHolder_(std::move(applicationQuitHolder)),
        applicationFocusHolder_(std::move(applicationFocusHolder)) {}
  ~GameLogicFrameworkProcedure() override;

 protected:
  void SetUpHook_() override;
  // MainGameLoop makes no OnUpdate call on this procedure, so work put here would not run from the
  // main loop until MainGameLoop::UpdateHook_ gains that call.
  void UpdateHook_(float) override {}

 private:
  std::shared_ptr<GameNetwork::ApplicationPauseHolder> applicationPauseHolder_;
  std::shared_ptr<ApplicationQuitHolder> applicationQuitHolder_;
  std::shared_ptr<GameNetwork::ApplicationFocusHolder> applicationFocusHolder_;
};
ENGINE_DI_FACTORY_DECL(GameLogicFrameworkProcedure)

}  // namespace GameFramework
