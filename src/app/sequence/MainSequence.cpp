/*
 * Builds the main run's sequence, whose first component is the launch component.
 */
#include "app/sequence/MainSequence.h"

#include "app/components/A01/LaunchComponent.h"

namespace app::sequence {

MainSequence::MainSequence() : ComponentSequence(std::make_unique<components::A01::LaunchComponent>()) {}

}  // namespace app::sequence
