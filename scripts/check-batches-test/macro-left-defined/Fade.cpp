/*
 * A fade of eight steps, read through its STEPS member.
 */
namespace kit {

struct Fade {
    static constexpr int STEPS = 8;
    int step = 0;
};

int fadeSteps() {
    return Fade::STEPS;
}

}  // namespace kit
