// Read by the sanitizers when the program starts.

/// Mesa's software driver keeps a few blocks to the end of the process, and so does D-Bus, which SDL starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// g++ 12's sanitizers can misread the thread storage that Mesa's libraries allocate as they are loaded, and the leak
/// check at exit then crashes. Without following that storage the check still reaches it, through the heap.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
