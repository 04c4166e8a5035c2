#pragma once

#include <memory>
#include <vector>

#include "level/format/LevelJson.h"

struct SwitchLinkData;

/// What a level file says about one property of one cell. The seventeen kinds are in PropertyRecords.h.
class CellPropertyData {
public:
    /// Level files store these numbers.
    enum class eType {
        Falling,
        Spikes,
        Ghost,
        SwitchHold,
        Bumper,
        Exit,
        Spawn,
        SwitchOneUse,
        Electric,
        TwoWayTeleport,
        SwitchToggle,
        OneWayTeleporter,
        OneWayTeleporterExit,
        Ice,
        Blocking,
        DirectionalBumper,
        Door,
        COUNT
    };

    /// The id that the next record takes. Every new record uses one up, also when its file then gives it another.
    static inline int sPropertyCount = 0;

    /// A new record with the defaults of its type; null for a type that does not exist.
    static std::shared_ptr<CellPropertyData> Create(eType type);
    /// Throws LevelFileError when "type" is missing or unknown.
    static std::shared_ptr<CellPropertyData> FromJson(const LevelJson& json);

    virtual ~CellPropertyData() = default;

    /// Reads every key but "type".
    void Read(const LevelJson& json);
    /// A record of the same class and values. It takes a new id unless `preserveId` is set.
    std::shared_ptr<CellPropertyData> Copy(bool preserveId) const;

    /// A switch's own list of targets; null for every other record.
    virtual std::vector<SwitchLinkData>* GetLinkedCells() { return nullptr; }
    virtual LevelJson ToJson() const;

    const eType mType;
    int mId;               ///< Unique within a level; what links refer to.
    bool mStartActivated;  ///< The rule's state at the start of every try. Only teleporters start on by default.

protected:
    explicit CellPropertyData(eType type);
    CellPropertyData(const CellPropertyData&) = default;

private:
    void BaseInit(const RecordReader& reader);
    virtual void ReadOwnKeys(const RecordReader&) {}
    virtual std::shared_ptr<CellPropertyData> Clone() const = 0;
};

using PropertyDataList = std::vector<std::shared_ptr<CellPropertyData>>;

/// The bit of a type in a mask of properties. Cell templates are named by such masks.
constexpr int MaskOf(CellPropertyData::eType type) {
    return 1 << static_cast<int>(type);
}
