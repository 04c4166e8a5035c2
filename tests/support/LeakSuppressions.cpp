// Read by the sanitizers when the program starts.

/// Mesa's software driver keeps a few blocks to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
