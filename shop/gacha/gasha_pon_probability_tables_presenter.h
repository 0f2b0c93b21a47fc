#pragma once
// Opens one machine's table of draw chances at a time and tells the gacha room when the window closes.
#include <functional>
#include <memory>

#include "engine/container/deps.h"

namespace GameLogic::IAPSystem {

class IGaShaPonProbabilityTablesView;

class GaShaPonProbabilityTablesPresenter {
 public:
  using Inject = Engine::DI::Deps<IGaShaPonProbabilityTablesView>;
  explicit GaShaPonProbabilityTablesPresenter(std::shared_ptr<IGaShaPonProbabilityTablesView> view)
      : view_(std::move(view)) {}
  virtual ~GaShaPonProbabilityTablesPresenter() = default;
  // Any exit button: the close sound, every table closed, then the close action.
  virtual void SetUp();
  // Each: the open sound, every table closed, then the named one opened.
  virtual void OpenDiamondDrawApparelProbabilityTable();
  virtual void OpenDiamondDrawPetProbabilityTable();
  virtual void OpenYarnDrawApparelProbabilityTable();
  virtual void OpenYarnDrawPetProbabilityTable();
  // Replaces the earlier action.
  virtual void RegisterCloseProbabilityTableEvent(std::function<void()> action) {
    closeProbabilityTableEvent_ = std::move(action);
  }

 private:
  void Open_(void (IGaShaPonProbabilityTablesView::*open)());

  std::shared_ptr<IGaShaPonProbabilityTablesView> view_;
  std::function<void()> closeProbabilityTableEvent_ = [] {};
};
ENGINE_DI_FACTORY_DECL(GaShaPonProbabilityTablesPresenter)

}  // namespace GameLogic::IAPSystem
