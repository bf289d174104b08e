// Logs everything while TRACE_LEVEL, 2 in this source, stays above 1.
#define TRACE_LEVEL 2

namespace kit {

bool logsEverything() {
    return TRACE_LEVEL > 1;
}

}  // namespace kit
