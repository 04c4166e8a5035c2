#pragma once

#include <string>

#include "review/Faults.h"

/// The faults that the levels are known to have, until they are remade: one a line, as `check` names them.
class KnownFaults {
public:
    static KnownFaults Listed();  ///< Those of tools/levels/known-faults.txt.
    explicit KnownFaults(const std::string& text);

    struct Sorted {
        Faults fresh;   ///< Found and not listed.
        Faults known;   ///< Found and listed.
        Faults mended;  ///< Listed and not found.
    };
    /// With `isWhole`, what was found is all there is, so that a listed fault that was not found has been mended.
    Sorted Sort(const Faults& found, bool isWhole) const;

private:
    Faults mListed;  ///< Sorted.
};
