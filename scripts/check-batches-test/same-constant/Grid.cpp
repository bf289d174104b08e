// Both sources define LIMIT at their top level, as their own: a batch that holds the two defines it twice.
namespace kit {

inline constexpr int LIMIT = 1;

int gridColumns() {
    return LIMIT * 16;
}

}  // namespace kit
