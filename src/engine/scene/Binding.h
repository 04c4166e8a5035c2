#pragma once

#include <vector>

#include "engine/assets/Argument.h"
#include "engine/scene/Ref.h"

class Component;
class DataValue;

/// A call that a file asks for, written "path:Operation", "path:Component.Operation" or "path:Operation(true)". The
/// argument is JSON; without one the operation gets the value that its event carries.
class Binding {
public:
    static Binding Read(const DataValue& data, bool eventPassesArgument);
    static std::vector<Binding> ReadList(const DataValue& data, bool eventPassesArgument);

    /// Does nothing once the target is destroyed.
    void Call(const Argument& fromEvent = {}) const;

private:
    Ref<Component> mTarget;
    NamedOperation mOperation;
    Argument mFixedArgument;
};
