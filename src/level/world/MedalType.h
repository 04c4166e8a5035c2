#pragma once

/// Which medal a sprite shows, and which medals a region's door counts. The default shows the key medal and counts
/// star and timer medals together.
enum class MedalType { eDefault, eStar, eTimer };
