/*
 * Defines the container factories declared in the header, one for each of the five recording
 * fakes.
 */
#include "recording_show_sets.h"

#include "engine/container/factory.h"

namespace SlotGameTest {

ENGINE_DI_FACTORY(RecordingFlashingAnimator)
ENGINE_DI_FACTORY(RecordingTrainSet)
ENGINE_DI_FACTORY(RecordingTrainAnimator)
ENGINE_DI_FACTORY(RecordingUpdater)
ENGINE_DI_FACTORY(RecordingTrainFlasher)

}  // namespace SlotGameTest
