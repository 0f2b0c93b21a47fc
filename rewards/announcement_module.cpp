#include "rewards/announcement_module.h"

#include <memory>
#include <string>

#include "engine/container/kernel.h"
#include "rewards/announcements/announcement_definitions.h"
#include "rewards/reward_initializers.h"

namespace GameLogic::RewardSystem {

namespace {

// The shipped posts' pictures, a row picture and a top picture per picture id.
std::shared_ptr<AnnouncementSettingTable> AnnouncementPictures() {
  auto table = std::make_shared<AnnouncementSettingTable>();
  for (int id = 0; id < 3; ++id) {
    const std::string name = std::to_string(id);
    table->settings_.push_back({id, Engine::Sprite("AnnouncementRowPicture" + name),
                                Engine::Sprite("AnnouncementTopPicture" + name)});
  }
  return table;
}

}  // namespace

void AnnouncementModule::Load() {
  auto& k = *kernel_;
  k.Bind<AnnouncementDefinitionHandler>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementSettingTable>().ToConstant(AnnouncementPictures());
  k.Bind<AnnouncementAwardHandler>().ToSelf().InSingletonScope();
  k.Bind<AnnouncementInitializer>().ToSelf().InSingletonScope();
}

}  // namespace GameLogic::RewardSystem
