#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

struct Blueprint;

/// An object that is described once and made many times. docs/data.md gives the file format.
class Template : public Asset {
public:
    Template();
    ~Template() override;

    /// A copy, as the last child of `parent` (null: at the top of the scene). If it is active there, it has had
    /// `OnCreate` and `OnEnable`. A mistake in the file is logged and gives null.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    /// The same, answering the copy's `T`, or null.
    template <class T>
    T* Instantiate(SceneObject* parent = nullptr) const {
        const SceneObject* copy = Instantiate(parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// A wired copy that is in no scene and has had no callback. Throws `DataError`.
    std::unique_ptr<SceneObject> Build() const;

    const Blueprint& GetBlueprint() const { return *mBlueprint; }

    void Read(const DataValue& data) override;

private:
    static std::unique_ptr<SceneObject> Assemble(const Blueprint& blueprint, Layer inherited);

    std::unique_ptr<Blueprint> mBlueprint;
};
