/*
 * Connects the gacha interfaces to the engine's buttons, images and texts. The machine views come
 * in three layers: a base class holds the parts and does the work under protected names, a class
 * template maps an interface's operations onto those names, and a thin leaf class picks the
 * interface. Views receive their parts through SetParts, then are set up, and after that take
 * actions and values. The room view also keeps state between frames, namely the tween, the drag
 * detector and the three slots now showing.
 */
#pragma once
// The gacha room's screen: the carousel of machine panels with its arrows, page dots and exit, and the four
// machine panels.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/subscription.h"
#include "framework/animators/easing_value_handler.h"
#include "framework/bases/views.h"
#include "shop/gacha/gasha_pon_panels.h"
#include "shop/gacha/gasha_pon_room.h"
#include "ui/tips/tip_views.h"

namespace Engine {
// Forward declarations are enough here, because these types are only used through pointers.
class GameObject;
class RectTransform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace GameUI {
class UIButtonView;
}

namespace GameLogic::IAPSystem {

// Shows three of its slots at a time, the middle one centred and a neighbour 840 to either side. A
// turn slides all three by one page; the caller then names the next trio through
// UpdateNewShowingPanel, since the view does not work out page order itself.
class GaShaPonRoomView : public GameFramework::ScreenViewBase,
                         public IGaShaPonRoomView,
                         public GameUI::SoundingView {
 public:
  // Plain pointers to objects the template creates as children; the view uses them and never
  // deletes them.
  struct Parts {
    std::vector<Engine::RectTransform*> allPanels;  // slot i holds machine panel i
    GameUI::UIButtonView* turnLeftButton = nullptr;
    GameUI::UIButtonView* turnRightButton = nullptr;
    GameUI::UIButtonView* exitButton = nullptr;
    // Indexed by page number, one dot to a page.
    std::vector<Engine::GameObject*> pageLocationPoints;
  };
  GaShaPonRoomView();
  // Has to come before set-up. Buttons handed over later would miss their SetUp call and the null
  // checks.
  void SetParts(Parts parts) { parts_ = std::move(parts); }

  void RegisterOnClickTurnLeftButton(std::function<void()> action) override;
  void RegisterOnClickTurnRightButton(std::function<void()> action) override;
  // Holds a single action, so a later registration replaces the earlier one. It is called without
  // a test, and an empty std::function would throw std::bad_function_call when the turn ends.
  void RegisterOnEndTurning(std::function<void()> action) override { onEndTurning_ = std::move(action); }
  void RegisterOnClickExitButtonEvent(std::function<void()> action) override;
  void RegisterOnDragLeft(std::function<void()> action) override;
  void RegisterOnDragRight(std::function<void()> action) override;
  void UpdateNewShowingPanel(const GaShaPonRoomShowingPanelData& data) override;
  // The qualified name matters: a bare Show() would call this override again without end. The same
  // holds for Hide and AddChild.
  void Show() override { ScreenViewBase::Show(); }
  void Hide() override { ScreenViewBase::Hide(); }
  // Left is the direction the panels move, so the right neighbour arrives: 840 + (-840) = 0.
  void PlayTurnLeftAnim() override { PlayTurn_(leftPanelXPoint_); }
  // The panels move right and the left neighbour arrives: -840 + 840 = 0.
  void PlayTurnRightAnim() override { PlayTurn_(rightPanelXPoint_); }
  void OnUpdate(float deltaTime) override;
  void SetPanel(GameFramework::ScreenViewBase& panel, int slotIndex) override;
  void AddChild(GameFramework::SceneObjectViewBase& child) override { ScreenViewBase::AddChild(child); }
  void DisableChangePanel() override;
  void EnableChangePanel() override;
  void ShowCurrentPageLocation(int currentPage) override;
  void PlayOpenGaShaPonUISound() override;
  void PlayTurnPageSound() override;
  void PlayClickExitButtonSound() override;
  // Asking the detector alone is enough while DisableChangePanel and EnableChangePanel switch the
  // arrows along with it.
  bool IsChangePanelEnabled() const { return dragPanelDetector_.IsEnabled(); }

 protected:
  // Checks its parts, sets up the buttons and the tween, deactivates every slot and hides the room.
  void SetUpHook_() override;

 private:
  void PlayTurn_(float endValue);
  void MoveShowingPanels_(float value);

  Parts parts_;
  // These point at entries of parts_.allPanels and are replaced on each UpdateNewShowingPanel.
  Engine::RectTransform* currentShowingPanels_[3] = {nullptr, nullptr, nullptr};  // left, middle, right
  GameFramework::Animators::EasingValueHandler easingValueHandler_;
  DragPanelDetector dragPanelDetector_;
  // Serves both as the resting place of the left panel and as the end value of a left turn. A full
  // turn lands a neighbour exactly on 0 only while this and rightPanelXPoint_ are equal and
  // opposite.
  const float leftPanelXPoint_ = -840;
  const float rightPanelXPoint_ = 840;
  const float turnPageDuration_ = 0.5f;
  // Starts as an action that does nothing, so a turn can end before anything is registered.
  std::function<void()> onEndTurning_ = [] {};
  Engine::Subscription turnLeftClick_;
  Engine::Subscription turnRightClick_;
  Engine::Subscription exitClick_;
  Engine::Subscription tweenEnd_;
};

// The parts both apparel panels have.
class DrawApparelPanelView : public GameFramework::ScreenViewBase, public GameUI::SoundingView {
 public:
  struct Parts {
    GameUI::UIButtonView* drawOneTimeButton = nullptr;
    GameUI::UIButtonView* drawTenTimeButton = nullptr;
    GameUI::UIButtonView* openProbabilityTableButton = nullptr;
    Engine::UI::Image* consumeOnceCurrencyIcon = nullptr;
    Engine::UI::Image* consumeTenTimesCurrencyIcon = nullptr;
    Engine::UI::Text* consumeOnceCurrencyText = nullptr;
    Engine::UI::Text* consumeTenTimesCurrencyText = nullptr;
    Engine::UI::Text* premiumNumber = nullptr;
    Engine::UI::Text* guaranteedText = nullptr;  // the diamond machine's only
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

 protected:
  // Checks its parts, sets up the buttons and shows the panel.
  void SetUpHook_() override;
  // These helpers are protected and not virtual: ApparelPanelViewOf calls them from its overrides,
  // which leaves this base independent of both interfaces.
  void RegisterOpenProbabilityTable_(std::function<void()> action);
  void RegisterDrawOnce_(std::function<void()> action);
  void RegisterDrawTenTimes_(std::function<void()> action);
  void SetCurrencyIcon_(const Engine::Sprite& sprite);
  void SetOncePrice_(int amount);
  void SetTenTimesPrice_(int amount);
  void SetPremium_(int premium);
  void ClearPrices_();
  void PlayDrawSound_();

  // Protected rather than private because DiamondDrawApparelPanelView reaches guaranteedText
  // through it.
  Parts parts_;

 private:
  // Entry 0 belongs to the probability table button, 1 to the single draw and 2 to the ten-time
  // draw.
  Engine::Subscription clicks_[3];
};

// The parts both cat panels have.
class DrawPetPanelView : public GameFramework::ScreenViewBase, public GameUI::SoundingView {
 public:
  struct Parts {
    GameUI::UIButtonView* drawButton = nullptr;
    GameUI::UIButtonView* openProbabilityTableButton = nullptr;
    Engine::UI::Image* consumeCurrencyIcon = nullptr;
    Engine::UI::Text* consumeCurrencyText = nullptr;
  };
  void SetParts(const Parts& parts) { parts_ = parts; }

 protected:
  // Both cat panels have the same parts, so this one hook serves them without a further override.
  void SetUpHook_() override;
  void RegisterOpenProbabilityTable_(std::function<void()> action);
  void RegisterDraw_(std::function<void()> action);
  void SetCurrencyIcon_(const Engine::Sprite& sprite);
  void SetPrice_(int amount);
  void ClearPrice_();
  void PlayDrawSound_();

 private:
  Parts parts_;
  // Entry 0 belongs to the probability table button and 1 to the draw button.
  Engine::Subscription clicks_[2];
};

// The four machines' views: the interfaces' operations on their parts.
template <class Interface>
class ApparelPanelViewOf : public DrawApparelPanelView, public Interface {
 public:
  // Interface must declare this and the other operations below as virtual with the same
  // signatures; otherwise override stops the build.
  void RegisterOnClickOpenProbabilityTableButton(std::function<void()> action) override {
    RegisterOpenProbabilityTable_(std::move(action));
  }
  void RegisterOnClickDrawOnceButton(std::function<void()> action) override {
    RegisterDrawOnce_(std::move(action));
  }
  void RegisterOnClickDrawTenTimesButton(std::function<void()> action) override {
    RegisterDrawTenTimes_(std::move(action));
  }
  void SetConsumeCurrencyType(const Engine::Sprite& sprite) override { SetCurrencyIcon_(sprite); }
  void SetConsumeOnceTimesCurrencyAmount(int amount) override { SetOncePrice_(amount); }
  void SetConsumeTenTimesCurrencyAmount(int amount) override { SetTenTimesPrice_(amount); }
  void SetDrawTenTimesPremiumNumber(int premium) override { SetPremium_(premium); }
  void ClearConsumeCurrencyAmount() override { ClearPrices_(); }
  void PlayOnClickDrawSound() override { PlayDrawSound_(); }
};

// Counterpart for panels with one draw button: the draw-once registration goes to that button, and
// there is one price to set or clear.
template <class Interface>
class PetPanelViewOf : public DrawPetPanelView, public Interface {
 public:
  void RegisterOnClickOpenProbabilityTableButton(std::function<void()> action) override {
    RegisterOpenProbabilityTable_(std::move(action));
  }
  void RegisterOnClickDrawOnceButton(std::function<void()> action) override {
    RegisterDraw_(std::move(action));
  }
  void SetConsumeCurrencyType(const Engine::Sprite& sprite) override { SetCurrencyIcon_(sprite); }
  void SetConsumeCurrencyAmount(int amount) override { SetPrice_(amount); }
  void ClearConsumeCurrencyAmount() override { ClearPrice_(); }
  void PlayOnClickDrawSound() override { PlayDrawSound_(); }
};

// The one machine view with a part of its own, which is why it adds a setter and extends the
// set-up.
class DiamondDrawApparelPanelView : public ApparelPanelViewOf<IDiamondDrawApparelPanelView> {
 public:
  void SetGuaranteedText(const std::string& text) override;

 protected:
  void SetUpHook_() override;
};
// This and the two cat views need no body, since the class template already implements their
// interfaces. Being separate types lets a template add each one by name.
class YarnDrawApparelPanelView : public ApparelPanelViewOf<IYarnDrawApparelPanelView> {};
class DiamondDrawPetPanelView : public PetPanelViewOf<IDiamondDrawPetPanelView> {};
class YarnDrawPetPanelView : public PetPanelViewOf<IYarnDrawPetPanelView> {};

// "GaShaPonRoomView" with "allPanels_<i>" slots, "turnLeftButton_", "turnRightButton_", "exitButton_" and
// "pageLocationPoints_<i>" dots, panelCount of each.
Engine::ObjectTemplate GaShaPonRoomViewTemplate(int panelCount = 4);
// Each of these yields a panel whose view is a ScreenViewBase, which is what the room's SetPanel
// accepts.
Engine::ObjectTemplate DiamondDrawApparelPanelViewTemplate();
Engine::ObjectTemplate YarnDrawApparelPanelViewTemplate();
Engine::ObjectTemplate DiamondDrawPetPanelViewTemplate();
Engine::ObjectTemplate YarnDrawPetPanelViewTemplate();

}  // namespace GameLogic::IAPSystem
