/*
 * Panel rows as LIMIT times 15: 15 with this source's LIMIT of 1.
 */
namespace kit {

inline constexpr int LIMIT = 1;

int panelRows() {
    return LIMIT * 15;
}

}  // namespace kit
