#pragma once
// The achievement feature's per-player counters and records: the lamp and level-cleared tables, today's
// spending and play, and the claimed flags of the achievement rows.
#include "achievements/localdata/claimed_flag_records.h"
#include "achievements/localdata/consumed_treasure_record.h"
#include "achievements/localdata/daily_play_records.h"
#include "achievements/localdata/lamp_records.h"
#include "achievements/localdata/level_cleared_records.h"
