#pragma once
#include "app/sequence/ComponentSequence.h"

namespace app::sequence {

// The run of Start: the launch check, then the opening credits.
class MainSequence : public ComponentSequence {
public:
    MainSequence();
};

}  // namespace app::sequence
