/*
 * Writes fixed values to the engine's time scale, so stops do not nest: after two StopTime calls a
 * single StartTime resumes at 1, whatever the scale was before.
 */
#include "framework/application/time_scale.h"

#include "engine/container/factory.h"
#include "engine/core/runtime.h"

namespace GameFramework {

void TimeScaleConsole::StopTime() { runtime_->GetTime().SetTimeScale(0.0f); }

void TimeScaleConsole::StartTime() { runtime_->GetTime().SetTimeScale(1.0f); }

void TimeScaleModule::Load() { kernel_->Bind<ITimeScaleConsole>().To<TimeScaleConsole>().InSingletonScope(); }

ENGINE_DI_FACTORY(TimeScaleConsole)

}  // namespace GameFramework
