#pragma once
// The start-up measurement's mark (bench/): when VX_FIRST_FRAME_FD names a file descriptor, the monotonic
// time of the first presented frame, in nanoseconds, is written to it as one line.
namespace kit::desktop {

class StartupMark {
public:
    void framePresented();  // writes the mark at the first call only

private:
    bool _written = false;
};

}  // namespace kit::desktop
