#pragma once
// The one-button message box for containers that hold records (a broken purchase history reports through
// it) but show nothing: it keeps no text and opens nowhere.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "engine/core/subscription.h"
#include "ui/tips/tip_presenters.h"

namespace TestSupport {

struct QuietSimpleTipView : GameUI::ISimpleTipView {
  Engine::Subscription RegisterOnClickConfirmButton(std::function<void()> action) override {
    return confirm.Register(std::move(action));
  }
  void SetTitle(const std::string&) override {}
  void PlaySound(GameFramework::Audio::SoundClip) override {}
  void Show() override {}
  void Hide() override {}
  Engine::SingleListener<> confirm;
};

inline void BindQuietSimpleTip(Engine::DI::Kernel& kernel) {
  kernel.Bind<GameUI::SimpleTipViewPresenter>().ToConstant(
      std::make_shared<GameUI::SimpleTipViewPresenter>(std::make_shared<QuietSimpleTipView>()));
}

}  // namespace TestSupport
