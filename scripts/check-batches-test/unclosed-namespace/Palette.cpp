// This source lost its namespace's closing brace. clang finds that at the end of the joined unit, past the
// last source, and so names only the unit; gcc names the last source, included from the unit.
namespace kit {

int paletteSize() {
    return 64;
}
