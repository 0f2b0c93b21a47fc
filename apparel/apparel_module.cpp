#include "apparel/apparel_module.h"

#include "apparel/apparel_bag.h"
#include "apparel/apparel_definition_tables.h"
#include "apparel/apparel_room_setters.h"
#include "apparel/customize/pet_customize_apparel_updater.h"
#include "apparel/customize/pet_customizers.h"
#include "apparel/customize/pet_dress_upper.h"
#include "apparel/definitions/apparel_define_finders.h"
#include "apparel/definitions/outfit_definition.h"
#include "apparel/get_selected_pet_apparel_conditional_command_trigger.h"
#include "apparel/hints/new_apparel_hints.h"
#include "apparel/outfits/outfit_dress_up_own_apparel_facade.h"
#include "apparel/outfits/outfit_page.h"
#include "apparel/panel/apparel_panel.h"
#include "apparel/pet_apparel_initializers.h"
#include "apparel/room/apparel_room.h"
#include "apparel/views/apparel_room_canvas_builders.h"
#include "apparel/views/apparel_room_pets.h"
#include "apparel/views/apparel_ui_view.h"
#include "engine/container/kernel.h"
#include "framework/audio/audio_players.h"
#include "framework/templates/template_binding.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::ApparelSystem {

void ApparelModule::Load() {
  auto& k = *kernel_;
  k.Bind<ApparelDefinitionTable>().ToSelf().InSingletonScope();
  k.Bind<ApparelRoomSettingTable>().ToSelf().InSingletonScope();
  k.Bind<OutfitDefinitionTable>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefineFinder>().ToSelf().InSingletonScope();
  k.Bind<PetApparelInfoFinder>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefinitionConverter>().ToSelf().InSingletonScope();
  // Owned apparel; each user of the bag refresh has a step of its own (with its own cat and end action).
  k.Bind<PetApparelBagProtocolHolder>().ToSelf().InSingletonScope();
  k.Bind<GetSpecificPlayerPetApparelsHolder>().ToSelf().InSingletonScope();
  k.Bind<ApparelBagInitializer>().ToSelf().InSingletonScope();
  k.Bind<UpdatePetApparelBagQueueCommand>().ToSelf();
  k.Bind<GetSelectedPetApparelConditionalCommandTrigger>().ToSelf().InSingletonScope();
  k.Bind<PetApparelBagSetter>().ToSelf().InSingletonScope();
  k.Bind<PetApparelScanner>().ToSelf().InSingletonScope();
  // Worn apparel at the loading end.
  k.Bind<FindPetApparelIndexChanger>().ToSelf().InSingletonScope();
  k.Bind<PetApparelInitializer>().ToSelf().InSingletonScope();
  // Dressing the cat models.
  k.Bind<PetDecorationCustomizer>().ToSelf().InSingletonScope();
  k.Bind<PetClothCustomizer>().ToSelf().InSingletonScope();
  k.Bind<PetDressUpper>().ToSelf().InSingletonScope();
  k.Bind<PetCustomizeApparelUpdater>().ToSelf().InSingletonScope();
  // The apparel room's stage: camera, stage cat and outfit cat, placed by the room builder.
  ToTemplate(k.Bind<ApparelPetCamera>(), ApparelPetCameraTemplate()).InSingletonScope();
  ToTemplate(k.Bind<ApparelRoomPetView>(), ApparelRoomPetViewTemplate()).InSingletonScope();
  ToTemplate(k.Bind<OutfitPetView>(), OutfitPetViewTemplate()).InSingletonScope();
  k.Bind<ApparelRoomPetPresenter>().ToSelf().InSingletonScope();
  k.Bind<OutfitPetPresenter>().ToSelf().InSingletonScope();
  // New-apparel marks and the room's badges.
  k.Bind<NewApparelHintRegulator>().ToSelf().InSingletonScope();
  k.Bind<NewApparelHintStatusHandler>().ToSelf().InSingletonScope();
  k.Bind<NewApparelHintFacade>().ToSelf().InSingletonScope();
  k.Bind<OpenSelectPetNewApparelHintHandler>().ToSelf().InSingletonScope();
  // The dress-up panel; the page finder is its user's own.
  ToTemplate(k.Bind<IApparelUIView>(), ApparelUIViewTemplate())
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IApparelUIView>);
  k.Bind<ApparelUIModel>().ToSelf().InSingletonScope();
  k.Bind<ApparelUIPresenter>().ToSelf().InSingletonScope();
  k.Bind<ApparelPanelHandler>().ToSelf().InSingletonScope();
  k.Bind<ApparelPanelDressUpHandler>().ToSelf().InSingletonScope();
  k.Bind<ApparelDefinitionPanelSorter>().ToSelf().InSingletonScope();
  k.Bind<PetSelectedApparelPageFinder>().ToSelf();
  // The outfit page; the wearing facade is its user's own.
  ToTemplate(k.Bind<IOutfitUIView>(), OutfitUiViewTemplate())
      .InSingletonScope()
      .OnActivation(GameUI::GiveSoundPlayer<IOutfitUIView>);
  k.Bind<OutfitUIPresenter>().ToSelf().InSingletonScope();
  k.Bind<OutfitDisplayFacade>().ToSelf().InSingletonScope();
  k.Bind<OutfitUISetter>().ToSelf().InSingletonScope();
  k.Bind<OutfitDressUpOwnApparelFacade>().ToSelf();
  // The apparel room: its entry, confirm and exit, the canvases' builders and the backdrop.
  k.Bind<ApparelUIFacade>().ToSelf().InSingletonScope();
  k.Bind<ApparelRoomFacade>().ToSelf().InSingletonScope();
  k.Bind<ApparelUISetter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<ApparelUIBackgroundView>(), ApparelUIBackgroundViewTemplate()).InSingletonScope();
  k.Bind<ApparelRoomCanvasBuilder>().ToSelf().InSingletonScope();
  k.Bind<ApparelRoomBackgroundCanvasBuilder>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::ApparelSystem
