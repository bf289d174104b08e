// What the leak checker of the sanitizer build is not to report: memory that fontconfig loses while it
// parses the system's font configuration, once per process, out of our reach.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
