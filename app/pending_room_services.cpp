#include "app/pending_bindings.h"
#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "apparel/photos/finger_control_value.h"
#include "bubbles/pet_award_credit_event_handler.h"
#include "facilities/build_facility_setting_table.h"
#include "facilities/facility_queue_commands.h"
#include "petroom/touch/select_pet_touch.h"
#include "rewards/season_pass_award_command.h"
#include "rewards/special_award_card_presenter.h"
#include "shop/draw_goods_setting_table.h"
#include "shop/gasha_pon_draw_stand_ins.h"

namespace CatGame::PendingBindings {

void BindRoomServices(Engine::DI::Kernel& k, const GameFramework::SceneModule& /*module*/) {
  namespace Shop = GameLogic::IAPSystem;
  namespace Apparel = GameLogic::ApparelSystem;
  namespace PetRoom = GameLogic::PetRoomSystem;
  // What the pet-room cameras take: the finger reader, a double-tap detector each, the intro cameras.
  k.Bind<Apparel::FingerControlValue>().ToSelf().InSingletonScope();
  k.Bind<PetRoom::SelectPetTouch>().ToSelf();
  k.Bind<GameLogic::PetBubbleSystem::PetAwardCreditEventHandler>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SpecialAwardCardPresenter>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::PetApparelBagProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::UpdatePetApparelBagQueueCommand>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::ApparelSystem::PetApparelInfoFinder>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::FacilitySystem::BuildFacilitySettingTable>().ToSelf().InSingletonScope();
  // A new step for each user: each waits on its own reply.
  k.Bind<GameLogic::FacilitySystem::AddPlayerSceneObjectQueueCommand>().ToSelf();
  k.Bind<GameLogic::IAPSystem::DrawGoodsSettingTable>().ToSelf().InSingletonScope();
  // What the developers' apparel commands call: the apparel tables, the apparel request chain, the draw.
  k.Bind<Apparel::ApparelDefinitionTable>().ToSelf().InSingletonScope();
  k.Bind<Apparel::ApparelRoomSettingTable>().ToSelf().InSingletonScope();
  k.Bind<Apparel::GetSelectedPetApparelConditionalCommandTrigger>().ToSelf().InSingletonScope();
  k.Bind<Shop::GaShaPonDataProcessor>().ToSelf().InSingletonScope();
  k.Bind<Shop::PurchaseDrawApparelProtocolSender>().ToSelf().InSingletonScope();
  k.Bind<GameLogic::RewardSystem::SeasonPassAwardCommandPattern>().ToSelf().InSingletonScope();
}

}  // namespace CatGame::PendingBindings
