// Read by the sanitizers when the program starts.

/// Mesa's software driver keeps a few blocks to the end of the process, and so does D-Bus, which SDL starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
