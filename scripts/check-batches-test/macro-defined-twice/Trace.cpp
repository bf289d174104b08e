// Both sources define TRACE_LEVEL, each its own: in a batch, the sources after the second one see its
// value.
#define TRACE_LEVEL 1

namespace kit {

int traceLevel() {
    return TRACE_LEVEL;
}

}  // namespace kit
