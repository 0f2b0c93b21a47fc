/*
 * Registers the setters, facades and presenters of the apparel room, the shop, the tutorial and
 * the bubbles. BindRoomFeatures calls it after its own bindings and before BindRoomSlotFeatures.
 * It takes no scene module because nothing here is built from an object template.
 */
#include "app/pending_room_features.h"
#include "apparel/apparel_room_setters.h"
#include "bubbles/pet_bubble_setters.h"
#include "shop/gasha_pon_room_services.h"
#include "tutorial/tutorial_room_setters.h"

namespace CatGame::PendingBindings {

void BindRoomShopFeatures(Engine::DI::Kernel& k) {
  namespace Apparel = GameLogic::ApparelSystem;
  namespace Shop = GameLogic::IAPSystem;
  namespace Tutorial = GameLogic::TutorialSystem;
  namespace Bubble = GameLogic::PetBubbleSystem;
  // Each class in this list is bound to itself as a singleton, so a setter and a facade that both
  // take, say, GaShaPonSetter work on the same object. Dropping the scope from one line would
  // split that state between its users.
  k.Bind<Apparel::ApparelUISetter>().ToSelf().InSingletonScope();
  k.Bind<Apparel::OutfitUISetter>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ApparelPanelDressUpHandler>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ScreenShotSetter>().ToSelf().InSingletonScope();
  k.Bind<Apparel::PetApparelBagSetter>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ScreenShotFacade>().ToSelf().InSingletonScope();
  k.Bind<Shop::GaShaPonSetter>().ToSelf().InSingletonScope();
  k.Bind<Shop::GaShaPonFacade>().ToSelf().InSingletonScope();
  k.Bind<Shop::NavigationMenuPresenter>().ToSelf().InSingletonScope();
  k.Bind<Tutorial::SpotLightHintPresenter>().ToSelf().InSingletonScope();
  k.Bind<Tutorial::TouchUIPresenter>().ToSelf().InSingletonScope();
  k.Bind<Tutorial::TutorialFacade>().ToSelf().InSingletonScope();
  k.Bind<Bubble::PetBubbleSetter>().ToSelf().InSingletonScope();
}

}  // namespace CatGame::PendingBindings
