/*
 * Joins the features' table lists into one compile-time list, GameDefinitionTables, ordered by
 * step and not by the feature an entry comes from. The definition loader runs the entries in that
 * order. LoadersOf turns the same list into the list of loader types, which the loader module
 * binds, so a table added to a feature's list reaches both without a change here.
 */
#pragma once
// Every feature's definition tables, joined and put in step order.
#include "achievements/achievements_table_list.h"
#include "ads/ads_table_list.h"
#include "apparel/apparel_table_list.h"
#include "bubbles/bubbles_table_list.h"
#include "facilities/facilities_table_list.h"
#include "framework/framework_table_list.h"
#include "network/network_table_list.h"
#include "petroom/petroom_table_list.h"
#include "petslots/petslots_table_list.h"
#include "rewards/rewards_table_list.h"
#include "shop/shop_table_list.h"
#include "slotgame/slotgame_table_list.h"
#include "ui/ui_table_list.h"

namespace GameFramework {

namespace TableListDetail {
// Has a definition for TypeList only; with any other argument, ::type does not compile.
template <class List>
struct LoadersOf;
// For entries A and B the result is TypeList<A::Loader, B::Loader>. Repeated loaders are kept,
// which is what lets the kDistinct assertion in game_definition_loader.cpp find a loader that two
// entries name.
template <class... Tables>
struct LoadersOf<TypeList<Tables...>> {
  using type = TypeList<typename Tables::Loader...>;
};
}  // namespace TableListDetail

using GameDefinitionTables = SelectOrdered<Join<
    FrameworkDefinitionTables, GameNetwork::NetworkDefinitionTables, GameUI::UIDefinitionTables,
    GameLogic::PetRoomSystem::PetRoomDefinitionTables, GameLogic::PetSlotSystem::PetSlotDefinitionTables,
    GameLogic::LittlePirrinGame::SlotGameDefinitionTables,
    GameLogic::FacilitySystem::FacilityDefinitionTables, GameLogic::PetBubbleSystem::BubbleDefinitionTables,
    GameLogic::ApparelSystem::ApparelDefinitionTables, GameLogic::RewardSystem::RewardDefinitionTables,
    GameLogic::IAPSystem::ShopDefinitionTables, GameLogic::AchievementSystem::AchievementDefinitionTables,
    GameLogic::AdsSystem::AdsDefinitionTables>>;

}  // namespace GameFramework
