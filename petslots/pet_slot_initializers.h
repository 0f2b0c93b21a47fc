#pragma once
// The pet slots' parts of the main scene's loading end.
#include <functional>
#include <memory>
#include <string>

#include "engine/container/deps.h"
#include "engine/core/subscription.h"
