#pragma once
#include "app/components/IOnChangedListener.h"

namespace app::components {

class FrameworkConnector;

// A stage's route: prepares the frame context, undoes it, and checks it once per frame.
class AbstractRoute {
public:
    explicit AbstractRoute(IOnChangedListener* listener) : _listener(listener) {}

    virtual void enter(FrameworkConnector& connector) = 0;
    virtual void leave() = 0;
    virtual ~AbstractRoute() {}
    // False makes the stage's frame fail.
    virtual bool check(FrameworkConnector& connector) = 0;

protected:
    IOnChangedListener* _listener;  // not owned
};

}  // namespace app::components
