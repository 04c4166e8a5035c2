#pragma once

#include <string>
#include <vector>

class DataValue;
class Fields;
struct DataMember;

/// Something loaded by name from assets/Resources and shared through `std::shared_ptr`.
///
/// An asset is a JSON object read through `Describe`. It may start from a "base" asset, and it may name a subclass as
/// its "type" if that has a `REGISTER_ASSET`. A class that is stored another way declares
///
///     static constexpr std::string_view EXTENSIONS[] = {".svg", ".png"};
///     static std::shared_ptr<T> FromFile(const std::filesystem::path& file);  // Throws DataError.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for one that was made in code or written in place.
    const std::string& ResourceName() const { return mResourceName; }

    virtual void Describe(Fields&) {}

    /// Override it to check the fields after reading them, or for a form of your own.
    virtual void Read(const DataValue& data);

protected:
    /// The members of `data` laid over those of its bases, without "base" and "type".
    static std::vector<DataMember> MembersWithBases(const DataValue& data);

private:
    friend class Resources;

    std::string mResourceName;
};
