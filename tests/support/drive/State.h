#pragma once

#include <nlohmann/json_fwd.hpp>

/// What a script can print with `state` and check with `expect`.
nlohmann::ordered_json GameState();
