/*
 * Builds the debug run's sequence, whose first component is the demo stage.
 */
#include "app/sequence/DevelopSequence.h"

#include "app/components/C01/ActionDemoStage1.h"

namespace app::sequence {

DevelopSequence::DevelopSequence()
    : ComponentSequence(std::make_unique<components::C01::ActionDemoStage1>()) {}

}  // namespace app::sequence
