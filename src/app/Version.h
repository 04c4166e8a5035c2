#pragma once

/// Three numbers, as in "1.0.0".
const char* GameVersion();
