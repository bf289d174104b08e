#pragma once
// One state of the hero's behaviour machine: the model runs the behaviour of its current behaviorId once
// per frame, and a behaviour changes state by writing a new behaviorId.
namespace app::components {
class FrameworkConnector;
}

namespace app::algorithm::character::owner {

class IChangeAttribute;

class IPlayerBehavior {
public:
    virtual ~IPlayerBehavior() = default;

    // One frame of the behaviour for the model behind attr; false makes the model's update fail.
    virtual bool execute(IChangeAttribute& attr, components::FrameworkConnector& fc) = 0;
};

}  // namespace app::algorithm::character::owner
