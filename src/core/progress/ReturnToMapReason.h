#pragma once

/// Why play did not go on to the next level. `eNoReturn` says that it did; `eCleared`, that nothing is pending.
enum class EReturnToMapReason {
    eCleared,
    eNextRegionLocked,
    eBranchLocked,
    eOther,
    eNoReturn,
    eNextRegionLockedOnMapOnly,
    eDemoLimited
};
