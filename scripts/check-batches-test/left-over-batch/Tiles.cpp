// The target had a third batch until Rows.cpp went: CMake left that batch's file, which still includes
// Tiles.cpp, since moved to an earlier batch, and Rows.cpp, no longer there (see left-over). The build
// compiles only the batches it lists, and so must the check, which would otherwise join Tiles.cpp twice.
namespace kit {
namespace {

constexpr int TILE_SIZE = 16;

}  // namespace

int tilePixels(int tiles) {
    return tiles * TILE_SIZE;
}

}  // namespace kit
