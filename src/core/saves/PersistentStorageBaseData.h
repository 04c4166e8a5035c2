#pragma once

#include "core/serializer/Record.h"

/// The base of a file's root record. Its times are binary dates: ticks of 100 ns since the first day of year 1, with
/// bit 62 set to say that they are UTC.
class PersistentStorageBaseData : public BinaryDeserialiazable {
public:
    static int64_t BinaryDateNow();

    int mMinorVersion = 0;
    int64_t mCreation_timestamp = BinaryDateNow();
    int64_t mUpdate_timestamp = 0;  ///< Of the last local save; 0 before the first.

protected:
    void ListKeys(Keys keys) override;  ///< An override calls it first.
};
