#include "engine/container/factory.h"
#define CATGAME_RECORD_STAND_IN_FACTORY_DEFINE
#include "framework/localdata/record_stand_ins.h"
