#include "app/Version.h"
#include "platform/Log.h"

int main() {
    Log::Info("Vantrel {}", GameVersion());
}
