// What the leak checker of the sanitizer builds (the tests, the fuzz targets and the program) is not to
// report: memory that system libraries keep to the process's end, out of our reach. fontconfig loses some
// while it parses the system's font configuration, once per process. libdbus, which SDL opens for the
// desktop's services, keeps its own: SDL does not shut it down at its quit, since other code in the
// process may still use it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
