#pragma once
#include "app/sequence/ComponentSequence.h"

namespace app::sequence {

// The run of Start in debug mode: the demo stage component.
class DevelopSequence : public ComponentSequence {
public:
    DevelopSequence();
};

}  // namespace app::sequence
