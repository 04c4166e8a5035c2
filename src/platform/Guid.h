#pragma once

#include <string>

/// A random GUID in its 36-character form, as in "3f2504e0-4f89-41d3-9a0c-0305e82c3301".
std::string NewGuid();
