#pragma once
// The cups of the pin-ball row: a cup view on each cup object reports a ball bouncing on its body and a
// ball dropping into it, shows the cup's number and carries the parts of its kind (the golden cup's funnel
// and tiltable walls, the spring of an empty slot).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_template.h"
#include "engine/core/renderer.h"
#include "engine/core/subscription.h"
#include "engine/physics/rigidbody_2d.h"
#include "pinball/cups/cup_data.h"
#include "slotgame/animation/listener_list.h"

namespace Engine {
class GameObject;
class Random;
class Transform;
}  // namespace Engine
namespace GameFramework::Numbers {
class SpriteNumber;
}
namespace GameLogic::LittlePirrinGame {
class CupAction;
}

namespace GameLogic::PinBall {

class MagicFunnelItemCountPresenter;
class PinBallGameSoundPlayer;
class SpringPhysic;

class CupView : public Engine::Component {
 public:
  // Distance between two neighbouring slots, in scene units.
  static constexpr float width = 0.15f;

  void SetUp() { SetUpHook_(); }
  void SetSoundPlayer(std::shared_ptr<PinBallGameSoundPlayer> soundPlayer) {
    soundPlayer_ = std::move(soundPlayer);
  }
  // Handed on to the cup's looks, when it has them.
  void SetOriginalFaceMaterialBlock(const Engine::MaterialPropertyBlock& block);
  void SetCollisionFaceMaterialBlock(const Engine::MaterialPropertyBlock& block);
  void SetScoreFaceMaterialBlock(const Engine::MaterialPropertyBlock& block);
  // Under the parent with its local values kept.
  void AttachToParent(Engine::Transform& parent);
  // Adds a listener of balls dropping in; every listener hears each ball.
  Engine::Subscription RegisterBallInEvent(std::function<void(const CupData&)> listener) {
    return onBallIn_.Register(std::move(listener));
  }
  void SetCupData(const CupData& data);
  const CupData& GetCupData() const { return cupData_; }
  // At its slot of the row, shown.
  void ShowCup(int slot);
  // Normal looks, hidden.
  void Reset();
  // The cup's place inside the row.
  Engine::Vector3 GetWorldPosition() const;
  // A ball bounces on the cup's body / drops into the cup.
  void OnReceiveCollision();
  void OnReceiveTrigger();

  // The template's looks; a cup may have none.
  void SetCupAction(LittlePirrinGame::CupAction* cupAction) { cupAction_ = cupAction; }

 protected:
  virtual void SetUpHook_() = 0;
  virtual void OnCollisionHook_() = 0;
  virtual void OnTriggerHook_() = 0;
  virtual void SetCupDataHook_(const CupData& data) = 0;
  void PlaySound_(int clip);

 private:
  void SetCupOffset_(int slot);

  LittlePirrinGame::CupAction* cupAction_ = nullptr;
  std::shared_ptr<PinBallGameSoundPlayer> soundPlayer_;
  CupData cupData_;
  AnimationSystem::ListenerList<const CupData&> onBallIn_;
};

// A colourful cup with points.
class ScoreCup : public CupView {
 public:
  void SetNumberView(GameFramework::Numbers::SpriteNumber* numberView) { numberView_ = numberView; }
  GameFramework::Numbers::SpriteNumber* GetNumberView() const { return numberView_; }

 protected:
  void SetUpHook_() override;
  void OnCollisionHook_() override {}
  void OnTriggerHook_() override {}
  void SetCupDataHook_(const CupData& data) override;

 private:
  GameFramework::Numbers::SpriteNumber* numberView_ = nullptr;
};

// The golden cup: its size level tilts its walls, and the magic-funnel item shows its funnel.
class GoldCupView : public CupView {
 public:
  struct Parts {
    GameFramework::Numbers::SpriteNumber* numberView = nullptr;
    Engine::GameObject* funnel = nullptr;
    Engine::GameObject* leftWall = nullptr;
    Engine::GameObject* rightWall = nullptr;
    Engine::GameObject* leftWallSharp = nullptr;
    Engine::GameObject* rightWallSharp = nullptr;
  };
  void SetParts(Parts parts) { parts_ = parts; }
  const Parts& GetParts() const { return parts_; }
  // Levels 1 to 3; any other leaves the walls as they are.
  void SetCupLevel(int level);
  void EnableFunnel();
  void DisableFunnel();

 protected:
  void SetUpHook_() override;
  void OnCollisionHook_() override {}
  void OnTriggerHook_() override {}
  void SetCupDataHook_(const CupData& data) override;

 private:
  Parts parts_;
};

// An empty slot: a spring throws balls back up.
class SpringCup : public CupView {
 public:
  void SetSpring(SpringPhysic* spring) { spring_ = spring; }
  SpringPhysic* GetSpring() const { return spring_; }
  // The spring takes this cup's slot and is switched on.
  void UpdateIndex();
  void SetMagicFunnelItemSlot(std::shared_ptr<MagicFunnelItemCountPresenter> presenter);
  // The spring's draws.
  void SetRandom(std::shared_ptr<Engine::Random> random);

 protected:
  void SetUpHook_() override;
  void OnCollisionHook_() override {}
  void OnTriggerHook_() override {}
  void SetCupDataHook_(const CupData&) override {}

 private:
  void OnSpringCollision_();

  SpringPhysic* spring_ = nullptr;
};

// A heart cup, which feeds the lucky game.
class FishCup : public CupView {
 protected:
  void SetUpHook_() override {}
  void OnCollisionHook_() override {}
  void OnTriggerHook_() override {}
  void SetCupDataHook_(const CupData&) override {}
};

// On the cup's solid body.
class CupCollision : public Engine::Component, public Engine::IContactListener2D {
 public:
  void SetRoot(CupView* root) { root_ = root; }
  // A ball hits the body with this velocity: the cup reacts, and the ball leaves with the returned one,
  // its vertical speed 1.1 times as large.
  Engine::Vector3 OnBallCollision(Engine::Vector3 velocity);
  void OnContactEnter2D(Engine::Rigidbody2D& other) override;

 private:
  CupView* root_ = nullptr;
};

// On the trigger volume inside the cup.
class CupTrigger : public Engine::Component, public Engine::IContactListener2D {
 public:
  void SetRoot(CupView* root) { root_ = root; }
  // Something entered the volume.
  void OnTriggerEnter();
  // A ball entered.
  void OnContactEnter2D(Engine::Rigidbody2D& other) override;

 private:
  CupView* root_ = nullptr;
};

// A cup's template and its three faces.
struct CupViewData {
  Engine::ObjectTemplate cupView;
  Engine::Texture originalFace;
  Engine::Texture collisionFace;
  Engine::Texture scoreFace;
};

// Templates of the four kinds, named after the kind with the colour ("OrangeScoreCup"), each with its
// looks, its body (walls 0.13 apart, open at the bottom) and its trigger volume between the walls.
Engine::ObjectTemplate ScoreCupTemplate(const std::string& name);
Engine::ObjectTemplate GoldCupViewTemplate(const std::string& name = "GoldenCup");
Engine::ObjectTemplate SpringCupTemplate(const std::string& name = "FailCup");
Engine::ObjectTemplate FishCupTemplate(const std::string& name = "HeartCup");
// A colour's data: its template and its faces "<name>Original", "<name>Collision", "<name>Score".
CupViewData MakeCupViewData(Engine::ObjectTemplate cupView);

}  // namespace GameLogic::PinBall
