/*
 * Binds the announcement board's views, presenters, handlers and picture table in the container.
 * The parts are single instances shared across the board, and the two views are made from
 * templates and given a sound player when activated.
 */
#include "rewards/announcement_module.h"

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "framework/templates/template_binding.h"
#include "rewards/announcement_facade.h"
#include "rewards/announcements/announcement_board.h"
#include "rewards/announcements/announcement_definitions.h"
#include "rewards/reward_initializers.h"
#include "rewards/reward_room_setters.h"
#include "rewards/views/announcement_views.h"
#include "ui/tips/give_sound_player.h"

namespace GameLogic::RewardSystem {

namespace {

// The shipped posts' pictures, a row picture and a top picture per picture id.
std::shared_ptr<AnnouncementSettingTable> AnnouncementPictures() {
  auto table = std::make_shared<AnnouncementSettingTable>();
  // Covers ids 0 to 2; a further picture id needs a higher bound here and two sprites named to
  // match.
  for (int id = 0; id < 3; ++id) {
    const std::string name = std::to_string(id);
    // For id 2 the names are "AnnouncementRowPicture2" and "AnnouncementTopPicture2".
    table->settings_.push_back({id, Engine::Sprite("AnnouncementRowPicture" + name),
                                Engine::Sprite("AnnouncementTopPicture" + name)});
  }
  return table;
}

}  // namespace

void AnnouncementModule::Load() {
  auto& k = *kernel_;
  k.Bind<AnnouncementFacade>().ToSelf().InSingletonScope();
  // Bound by interface, so presenters can depend on the view without knowing its concrete class.
  ToTemplate(k.Bind<IAnnouncementView>(), AnnouncementViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IAnnouncementView& view) {
        // The cast is to a reference, so it throws std::bad_cast if the template yields a view of
        // another class; a replacement view must derive from AnnouncementView.
        GameUI::GiveSoundPlayer(context, dynamic_cast<AnnouncementView&>(view));
      });
  k.Bind<AnnouncementPresenter>().ToSelf().InSingletonScope();
  ToTemplate(k.Bind<IAnnouncementContentView>(), AnnouncementContentViewTemplate())
      .InSingletonScope()
      .OnActivation([](Engine::DI::Context& context, IAnnouncementContentView& view) {
        // The same rule holds here for AnnouncementContentView.
        GameUI::GiveSoundPlayer(context, dynamic_cast<AnnouncementContentView&>(view));
      });
  k.Bind<AnnouncementContentPresenter>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementUIHandler>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementDefinitionHandler>().ToSelf().InSingletonScope();
  // The table is built once, during Load, and everyone who resolves it gets that same object.
  k.Bind<AnnouncementSettingTable>().ToConstant(AnnouncementPictures());
  k.Bind<AnnouncementSetter>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementAwardHandler>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementInitializer>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem
