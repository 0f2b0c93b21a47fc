#pragma once
// The two screens after a gacha draw: the capsule that opens, and the list of the drawn apparel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/bases/views.h"
#include "shop/gacha/gasha_pon_animator.h"
#include "ui/tips/tip_views.h"

namespace Engine {
class GameObject;
struct AnimationClipInfo;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

class DrawUnboxView : public GameFramework::ScreenViewBase,
                      public IDrawUnboxView,
                      public GameUI::SoundingView {
 public:
  struct Parts {
    const Engine::AnimationClipInfo* openUnboxAnim = nullptr;
    Engine::UI::Image* upperImage = nullptr;
    Engine::UI::Image* lowerImage = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }
  void SetSpriteData(const DrawUnboxSpriteData& data) override;
  float GetUnboxAnimDurationTime() const override;
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void PlayOpenGaShaPonSound() override;

 protected:
  // Checks the clip and the two images, then hides the capsule.
  void SetUpHook_() override;

 private:
  Parts parts_;
};

// One slot of the list: its object, the apparel's picture and name.
struct DrawApparelInfo {
  Engine::GameObject* SelfObject = nullptr;
  Engine::UI::Image* ApparelImage = nullptr;
  Engine::UI::Text* ApparelName = nullptr;
};

class DrawApparelResultView : public GameFramework::ScreenViewBase,
                              public IDrawApparelResultView,
                              public GameUI::SoundingView {
 public:
  struct Parts {
    std::vector<DrawApparelInfo> apparelInfos;
    GameUI::UIButtonView* confirmButtonView = nullptr;
  };
  void SetParts(Parts parts) { parts_ = std::move(parts); }
  void SetApparelInfo(int infoIndex, const Engine::Sprite& sprite, const std::string& apparelName) override;
  void ShowApparelInfo(int infoIndex) override;
  void HideApparelInfo(int infoIndex) override;
  // Every slot hidden.
  void HideApparelInfo();
  void ShowConfirmButton() override;
  void HideConfirmButton() override;
  int GetApparelInfoAmount() const override { return static_cast<int>(parts_.apparelInfos.size()); }
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  void RegisterOnClickConfirmButton(std::function<void()> action) override;
  void PlayOnClickConfirmButtonSound() override;

 protected:
  // Checks its parts, sets the button up and hides the list.
  void SetUpHook_() override;

 private:
  const DrawApparelInfo& Info_(int infoIndex) const;
  Parts parts_;
  Engine::Subscription confirmClick_;
};

// "DrawUnboxView": "upperImage_", "lowerImage_", a caption and an animator whose "OpenUnbox" clip lasts the
// given seconds.
Engine::ObjectTemplate DrawUnboxViewTemplate(float openUnboxSeconds = 2.0f);
// "DrawApparelResultView": "apparelInfo_<i>" slots (each "apparelImage_", "apparelName_") and
// "confirmButtonView_".
Engine::ObjectTemplate DrawApparelResultViewTemplate(int slotCount = 10);

}  // namespace GameLogic::IAPSystem
