#pragma once

#include "level/views/CellPropertyDisplay.h"

/// On the root of every cell template: tells the cell's rules which parts of the template are theirs.
class PropertyDisplayLinker : public Component {
public:
    void Describe(Fields& fields) override;

    CellPropertyDisplay* GetProperty(CellPropertyData::eType type) const;  ///< The first view for that type, or null.

    /// The first view of class T, or null.
    template <class T>
    T* GetProperty() const {
        for (CellPropertyDisplay* display : mDisplayList)
            if (T* found = dynamic_cast<T*>(display))
                return found;
        return nullptr;
    }

    /// Adds what shows where the cube meets the water, if the template wants that.
    void AddWaterBlock();

    Ref<Transform> mCollectibleParent;  ///< A moving part on which a key or star rides; none for most.

private:
    std::vector<Ref<CellPropertyDisplay>> mDisplayList;
    bool mNeedWaterCube = true;
    std::string mSpecificWaterblockName;  ///< A template; empty for the usual one.
};
