// This source leaves STEPS defined at its end, and the sources before and after it have a member of that
// name: in a batch, the member of a source after this one becomes a number.
#define STEPS 60

namespace kit {

int ticksPerSecond() {
    return STEPS;
}

}  // namespace kit
