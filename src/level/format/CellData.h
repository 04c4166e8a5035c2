#pragma once

#include "level/format/CellPropertyData.h"

/// The theme of a level that names none, and of a cell that follows its level's.
inline constexpr const char* DEFAULT_THEME = "Default";

/// One cube of a level file.
struct CellData {
    static constexpr int NO_FLAVOUR = -1;

    static CellData FromJson(const LevelJson& json);
    LevelJson ToJson() const;

    /// The property records; empty when there is no list.
    std::span<const std::shared_ptr<CellPropertyData>> Properties() const;
    void AddProperty(std::shared_ptr<CellPropertyData> property);

    /// The first record of class T, or null.
    template <class T>
    T* GetProperty() const {
        for (const auto& property : Properties())
            if (T* found = dynamic_cast<T*>(property.get()))
                return found;
        return nullptr;
    }

    /// The sum of the records' mask bits.
    int GetPrefabName() const;

    Int3 mPos{};
    std::optional<PropertyDataList> mProperties;  ///< A missing list is left out of the file, an empty one is written.
    std::string mTheme = DEFAULT_THEME;
    int mFlavour = NO_FLAVOUR;  ///< Variant of the view within its theme.
    int mOrient = 0;            ///< Quarter turns of the view about the vertical axis.
};
