#pragma once
// The dialogs and limits both mini-games share: the intimacy one game may give at most, the continue
// question's delay, and the dialog that ends a game at that limit.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/component_handle.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "framework/kernel/scene_module.h"

namespace Engine::UI {
class Text;
}
namespace GameFramework {
class LocalizationTextHandler;
}
namespace GameFramework::Audio {
class GameSoundPlayer;
}
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::GameSystem {

// Built by the container, so this value is the one in force.
struct LittleGameMaxIntimacySetting {
  int MaxIntimacyInOnceGame = 1'000'000'000;
};
ENGINE_DI_FACTORY_DECL(LittleGameMaxIntimacySetting)

struct ContinueGameDialogSetting {
  // Seconds from the request to show the continue question to its appearance.
  float delayShowContinueGameDialogTime_ = 1.5f;
};

class IMandatoryEndDialogView {
 public:
  virtual ~IMandatoryEndDialogView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetMandatoryEndText(const std::string& text) = 0;
  virtual void PlayShowDialogSound() = 0;
  virtual void PlayHideDialogSound() = 0;
  // One handler; a later one replaces it.
  virtual void RegisterClickConfirmButton(std::function<void()> action) = 0;
};

class MandatoryEndDialogView : public GameFramework::ScreenViewBase, public IMandatoryEndDialogView {
 public:
  void SetParts(Engine::UI::Text* mandatoryEndText, GameUI::UIButtonView* uiButtonView);
  void SetGameSoundPlayer(std::shared_ptr<GameFramework::Audio::GameSoundPlayer> player) {
    gameSoundPlayer_ = std::move(player);
  }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void SetMandatoryEndText(const std::string& text) override;
  void PlayShowDialogSound() override;
  void PlayHideDialogSound() override;
  void RegisterClickConfirmButton(std::function<void()> action) override { onConfirm_ = std::move(action); }

 protected:
  void SetUpHook_() override;

 private:
  Engine::UI::Text* mandatoryEndText_ = nullptr;
  GameUI::UIButtonView* uiButtonView_ = nullptr;
  std::shared_ptr<GameFramework::Audio::GameSoundPlayer> gameSoundPlayer_;
  std::function<void()> onConfirm_;
  Engine::Subscription confirmSubscription_;
};

Engine::ObjectTemplate MandatoryEndDialogViewTemplate();

class MandatoryEndDialogPresenter {
 public:
  using Inject = Engine::DI::Deps<IMandatoryEndDialogView, GameFramework::LocalizationTextHandler>;
  MandatoryEndDialogPresenter(std::shared_ptr<IMandatoryEndDialogView> view,
                              std::shared_ptr<GameFramework::LocalizationTextHandler> localization);

  void OpenMandatoryEndDialog();
  void RegisterClickConfirmButton(std::function<void()> action);
  void CloseMandatoryEndDialog();

 private:
  Engine::ComponentHandle<IMandatoryEndDialogView> view_;  // a scene object's view
  std::shared_ptr<GameFramework::LocalizationTextHandler> localization_;
};
ENGINE_DI_FACTORY_DECL(MandatoryEndDialogPresenter)

// Binds the three dialogs of the mini-games and their settings, and the flying tickets' pacing; the shell's
// canvas places the views.
class LittleGameDialogModule : public GameFramework::SceneModule {
 public:
  LittleGameDialogModule();
  void Load() override;

  void SetContinueGameDialogSetting(const ContinueGameDialogSetting& setting) { continueSetting_ = setting; }

 private:
  Engine::ObjectTemplate mandatoryEndDialogView_;
  Engine::ObjectTemplate leaveGameDialogView_;
  Engine::ObjectTemplate continueGameDialogView_;
  ContinueGameDialogSetting continueSetting_;
};

}  // namespace GameLogic::GameSystem
