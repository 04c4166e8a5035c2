/*
 * Gives the program its version, VANTREL_VERSION, as a C string.
 */
#include "app/Version.h"

const char* GameVersion() {
    return VANTREL_VERSION;
}
