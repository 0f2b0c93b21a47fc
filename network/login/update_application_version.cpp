/*
 * Compares the installed build number with the one the server names and puts a dialog in front of
 * the game when the build is too low. The handler sends the request and judges the answer, and the
 * presenter passes showing, hiding and click registration on to the view. The template builds the
 * dialog and hands the view its parts, which must happen before the view's set-up runs. A click on
 * the store button opens an address from the web address table.
 */
#include "network/login/update_application_version.h"

#include "engine/container/factory.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/device/url_opener.h"
#include "engine/ui/graphics.h"
#include "engine/ui/hit_test.h"
#include "framework/toolkit/object_checker.h"
#include "network/account/account_info.h"
#include "network/commands/account_commands.h"
#include "network/login/game_version_getter.h"
#include "network/weblinks/web_address_table.h"
#include "ui/widgets/ui_button_view.h"

namespace GameNetwork {

using GameFramework::ObjectChecker;

// Keeps plain pointers and checks nothing; SetUpHook_ does the checking, so this has to run first.
void UpdateApplicationVersionView::SetParts(GameUI::UIButtonView* goToStoreButton,
                                            Engine::UI::Text* goToStoreMessage) {
  goToStoreButton_ = goToStoreButton;
  goToStoreMessage_ = goToStoreMessage;
}

void UpdateApplicationVersionView::SetUpHook_() {
  ObjectChecker::CheckNull(rectTransform_);
  ObjectChecker::CheckNull(goToStoreButton_);
  ObjectChecker::CheckNull(goToStoreMessage_);
  goToStoreButton_->SetUp();
  Hide();
}

Engine::Subscription UpdateApplicationVersionView::RegisterOnGoToStoreButtonClickEvent(
    std::function<void()> action) {
  return goToStoreButton_->RegisterOnClick(std::move(action));
}

// Replaces the default text that the template puts in.
void UpdateApplicationVersionView::SetContent(const std::string& content) {
  goToStoreMessage_->SetText(content);
}

Engine::ObjectTemplate UpdateApplicationVersionViewTemplate() {
  return Engine::ObjectTemplate("UpdateApplicationVersionView", [](Engine::GameObject& dialog) {
    auto* view = dialog.AddComponent<UpdateApplicationVersionView>();
    view->SetRectTransform(dialog.AddComponent<Engine::RectTransform>());
    // The full-screen backdrop takes every touch that misses the button.
    Engine::UI::MakeCover(dialog);
    auto* message = dialog.CreateChild("goToStoreMessage_").AddComponent<Engine::UI::Text>();
    message->SetText("A new version of the game is available. Please update it to keep playing.");
    view->SetParts(GameUI::CreateUIButton(dialog, "goToStoreButton_"), message);
  });
}

ENGINE_DI_FACTORY(UpdateApplicationVersionPresenter)

UpdateApplicationVersionHandler::UpdateApplicationVersionHandler(
    std::shared_ptr<UpdateApplicationVersionPresenter> presenter, std::shared_ptr<AccountInfo> accountInfo,
    std::shared_ptr<GetAvailableClientVersionCommand> command,
    std::shared_ptr<GameVersionGetter> gameVersionGetter, std::shared_ptr<WebAddressTable> webAddressTable,
    std::shared_ptr<Engine::IUrlOpener> urlOpener)
    : presenter_(std::move(presenter)),
      accountInfo_(std::move(accountInfo)),
      command_(std::move(command)),
      gameVersionGetter_(std::move(gameVersionGetter)),
      webAddressTable_(std::move(webAddressTable)),
      urlOpener_(std::move(urlOpener)) {}

UpdateApplicationVersionHandler::~UpdateApplicationVersionHandler() = default;

void UpdateApplicationVersionHandler::CheckPlayerApplicationVersion() {
  // The subscription is kept in a member because the listener hears answers only while it lasts; a
  // second check replaces it.
  answerSubscription_ = command_->SendGetAvailableClientVersionProtocol(
      accountInfo_->PlayerIdText(), [this](std::shared_ptr<GetAvailableClientVersionResultPackage> answer) {
        OnReceivedAvailableVersionProtocol_(*answer);
      });
}

void UpdateApplicationVersionHandler::OnReceivedAvailableVersionProtocol_(
    const GetAvailableClientVersionResultPackage& answer) {
  // An equal build is accepted: when the server names 120, builds 120 and 121 pass and the dialog
  // is hidden, while 119 goes on to the lines below.
  if (gameVersionGetter_->GetBuildNumber() >= answer.AvailableClientVersion) {
    presenter_->Hide();
    return;
  }
  // Nothing in this class sets it back to false.
  updateRequired_ = true;
  // Registered before the dialog is shown, so the button already has its action when it appears.
  // The address is looked up at the click, not here.
  storeClick_ = presenter_->RegisterOnGoToStoreButtonClickEvent(
      [this] { urlOpener_->OpenURL(webAddressTable_->GetAddressOrEmpty(GetStoreType_())); });
  presenter_->Show();
}

ENGINE_DI_FACTORY(UpdateApplicationVersionHandler)

}  // namespace GameNetwork
