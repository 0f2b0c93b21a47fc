#pragma once
// The gacha draw's processing and the sending of its results.
#include "shop/draw_goods_setting_table.h"
#include "shop/gacha/gasha_pon_data_processor.h"
#include "shop/gacha/gasha_pon_protocol_senders.h"
