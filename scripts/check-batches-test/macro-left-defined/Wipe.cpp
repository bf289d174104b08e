/*
 * A wipe of sixteen steps, read through its STEPS member.
 */
namespace kit {

struct Wipe {
    static constexpr int STEPS = 16;
    int column = 0;
};

int wipeSteps() {
    return Wipe::STEPS;
}

}  // namespace kit
