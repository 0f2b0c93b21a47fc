#pragma once
// The check that the installed build is still accepted, and the dialog that sends an older one to the store.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"

namespace Engine {
class IUrlOpener;
}
namespace Engine::UI {
class Text;
}
namespace GameUI {
class UIButtonView;
}

namespace GameNetwork {

class AccountInfo;
class GameVersionGetter;
class GetAvailableClientVersionCommand;
class WebAddressTable;
struct GetAvailableClientVersionResultPackage;

class IUpdateApplicationVersionView {
 public:
  virtual ~IUpdateApplicationVersionView() = default;
  virtual Engine::Subscription RegisterOnGoToStoreButtonClickEvent(std::function<void()> action) = 0;
  virtual void SetContent(const std::string& content) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// Modal: while shown it covers the whole page, so nothing below it takes a click.
class UpdateApplicationVersionView : public GameFramework::ScreenViewBase,
                                     public IUpdateApplicationVersionView {
 public:
  void SetParts(GameUI::UIButtonView* goToStoreButton, Engine::UI::Text* goToStoreMessage);
  Engine::Subscription RegisterOnGoToStoreButtonClickEvent(std::function<void()> action) override;
  void SetContent(const std::string& content) override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }

 protected:
  // Checks its parts, sets up the button and hides itself.
  void SetUpHook_() override;

 private:
  GameUI::UIButtonView* goToStoreButton_ = nullptr;
  Engine::UI::Text* goToStoreMessage_ = nullptr;
};

// "UpdateApplicationVersionView" (a full-screen touch blocker) with "goToStoreButton_" and
// "goToStoreMessage_".
Engine::ObjectTemplate UpdateApplicationVersionViewTemplate();

class UpdateApplicationVersionPresenter {
 public:
  using Inject = Engine::DI::Deps<IUpdateApplicationVersionView>;
  explicit UpdateApplicationVersionPresenter(std::shared_ptr<IUpdateApplicationVersionView> view)
      : view_(std::move(view)) {}
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  void SetContent(const std::string& content) { view_->SetContent(content); }
  Engine::Subscription RegisterOnGoToStoreButtonClickEvent(std::function<void()> action) {
    return view_->RegisterOnGoToStoreButtonClickEvent(std::move(action));
  }

 private:
  std::shared_ptr<IUpdateApplicationVersionView> view_;
};
ENGINE_DI_FACTORY_DECL(UpdateApplicationVersionPresenter)

class UpdateApplicationVersionHandler {
 public:
  using Inject =
      Engine::DI::Deps<UpdateApplicationVersionPresenter, AccountInfo, GetAvailableClientVersionCommand,
                       GameVersionGetter, WebAddressTable, Engine::IUrlOpener>;
  UpdateApplicationVersionHandler(std::shared_ptr<UpdateApplicationVersionPresenter> presenter,
                                  std::shared_ptr<AccountInfo> accountInfo,
                                  std::shared_ptr<GetAvailableClientVersionCommand> command,
                                  std::shared_ptr<GameVersionGetter> gameVersionGetter,
                                  std::shared_ptr<WebAddressTable> webAddressTable,
                                  std::shared_ptr<Engine::IUrlOpener> urlOpener);
  ~UpdateApplicationVersionHandler();

  // Asks the server for the oldest accepted build; an older one gets the dialog with the store link.
  void CheckPlayerApplicationVersion();
  // True once the server named a newer build than this one: the game cannot be entered.
  bool IsUpdateRequired() const { return updateRequired_; }

 private:
  void OnReceivedAvailableVersionProtocol_(const GetAvailableClientVersionResultPackage& answer);
  static std::string GetStoreType_() { return "PlayStore"; }

  std::shared_ptr<UpdateApplicationVersionPresenter> presenter_;
  std::shared_ptr<AccountInfo> accountInfo_;
  std::shared_ptr<GetAvailableClientVersionCommand> command_;
  std::shared_ptr<GameVersionGetter> gameVersionGetter_;
  std::shared_ptr<WebAddressTable> webAddressTable_;
  std::shared_ptr<Engine::IUrlOpener> urlOpener_;
  Engine::Subscription answerSubscription_;
  Engine::Subscription storeClick_;
  bool updateRequired_ = false;
};
ENGINE_DI_FACTORY_DECL(UpdateApplicationVersionHandler)

}  // namespace GameNetwork
