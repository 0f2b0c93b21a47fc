#include "engine/container/factory.h"
#define CATGAME_PERSISTENT_DATA_FACTORY_DEFINE
#include "framework/application_folders.h"
#include "network/serverdata/persistent_data_records.h"
