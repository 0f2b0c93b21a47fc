/*
 * Binds the views and presenters of the loading pages into the container. The constructor makes
 * one template per view, and Load then ties each view interface to its template and each presenter
 * to its own class.
 */
#include "network/login/login_page_view_module.h"

#include "engine/container/kernel.h"
#include "network/login/check_login_data_page.h"
#include "network/login/download_confirm.h"
#include "network/login/local_login_confirm.h"
#include "ui/widgets/loading_bar.h"

namespace GameNetwork {

LoginPageViewModule::LoginPageViewModule()
    : loadingPageView_(GameUI::LoadingBarTemplate()),
      localLoginView_(LocalLoginConfirmViewTemplate()),
      downloadConfirmView_(DownloadConfirmViewTemplate()),
      checkLoginDataPageView_(CheckLoginDataPageViewTemplate()) {}

void LoginPageViewModule::Load() {
  // The loading bar gets a view but no presenter here, unlike the three pages bound below.
  // Singleton scope makes everything that asks this container share one instance.
  ToTemplate(kernel_->Bind<GameUI::ILoadingBarView>(), loadingPageView_).InSingletonScope();
  kernel_->Bind<LocalLoginConfirmPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ILocalLoginConfirmView>(), localLoginView_).InSingletonScope();
  ToTemplate(kernel_->Bind<IDownloadConfirmView>(), downloadConfirmView_).InSingletonScope();
  kernel_->Bind<DownloadConfirmPresenter>().ToSelf().InSingletonScope();
  ToTemplate(kernel_->Bind<ICheckLoginDataPageView>(), checkLoginDataPageView_).InSingletonScope();
  kernel_->Bind<CheckLoginDataPagePresenter>().ToSelf().InSingletonScope();
}

}  // namespace GameNetwork
