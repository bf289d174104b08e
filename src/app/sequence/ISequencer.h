#pragma once
#include <cstdint>

namespace app::sequence {

// The sequence of one run, as the host holds it: stepped once per frame, deleted when the run ends.
class ISequencer {
public:
    // Returns a step result (app/components/StepResult.h).
    virtual std::int32_t step() = 0;
    virtual ~ISequencer() {}
};

}  // namespace app::sequence
