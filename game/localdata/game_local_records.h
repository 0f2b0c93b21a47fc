#pragma once
// Every feature's per-player records, joined, and the entries of the reader switch's three columns.
#include "achievements/achievements_record_list.h"
#include "ads/ads_record_list.h"
#include "apparel/apparel_record_list.h"
#include "bubbles/bubbles_record_list.h"
#include "facilities/facilities_record_list.h"
#include "framework/framework_record_list.h"
#include "network/network_record_list.h"
#include "petslots/petslots_record_list.h"
#include "rewards/rewards_record_list.h"
#include "shop/shop_record_list.h"

namespace GameFramework {

// GameLocalTxtHolderModule binds the lists in this order, one function each (local_record_binding.h).
using GameLocalRecords =
    Join<FrameworkLocalRecords, GameNetwork::NetworkLocalRecords,
         GameLogic::PetSlotSystem::PetSlotLocalRecords, GameLogic::FacilitySystem::FacilityLocalRecords,
         GameLogic::PetBubbleSystem::BubbleLocalRecords, GameLogic::ApparelSystem::ApparelLocalRecords,
         GameLogic::RewardSystem::RewardLocalRecords, GameLogic::IAPSystem::ShopLocalRecords,
         GameLogic::AchievementSystem::AchievementLocalRecords, GameLogic::AdsSystem::AdsLocalRecords>;

// One column of the reader switch, in install order.
template <ReaderColumn Column>
using ReaderSwitchColumn =
    SelectOrdered<Join<GameNetwork::NetworkCachedReplies, GameLocalRecords>, InColumn<Column>>;

static_assert(kRunsFromOneWithoutGaps<ReaderSwitchColumn<ReaderColumn::ServerReplies>>,
              "each server reply has its own place in the column, counted from 1 without gaps");
static_assert(kRunsFromOneWithoutGaps<ReaderSwitchColumn<ReaderColumn::ClientData>>,
              "each client record has its own place in the column, counted from 1 without gaps");
static_assert(kRunsFromOneWithoutGaps<ReaderSwitchColumn<ReaderColumn::AchievementData>>,
              "each achievement record has its own place in the column, counted from 1 without gaps");
static_assert(kDistinct<GameLocalRecords>, "a record is listed once");

}  // namespace GameFramework
