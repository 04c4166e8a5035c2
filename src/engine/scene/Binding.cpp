/*
 * Turns a text such as "Panel:SetEnabled(true)" into a call to be made later. Read cuts off the
 * argument, resolves the rest to candidate components and has each describe itself to a Fields
 * that seeks one name. The first with such an operation becomes the target.
 */
#include "engine/scene/Binding.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/scene/Address.h"
#include "engine/scene/SceneObject.h"

namespace {

Argument ParseArgument(const DataValue& data, std::string_view text) {
    // With exceptions off, malformed JSON gives a discarded value that passes none of the tests
    // below and so reaches Fail.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_boolean())
        return json.get<bool>();
    // Must come before the wider number test, which integers pass too: 2 becomes an int, 2.0 a
    // float.
    if (json.is_number_integer())
        return json.get<int>();
    if (json.is_number())
        return json.get<float>();
    if (json.is_string())
        return json.get<std::string>();
    data.Fail(fmt::format("{} is not true, false, a number or a quoted text", text));
}

}  // namespace

Binding Binding::Read(const DataValue& data, bool eventPassesArgument) {
    Binding binding;
    std::string_view text = data.AsString();
    if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        // In "SetEnabled(true)" the bracket is at 10 of 16 characters, which leaves 16 - 10 - 2 =
        // 4 for "true". Empty brackets fail, as nothing is not JSON.
        binding.mFixedArgument = ParseArgument(data, text.substr(open + 1, text.size() - open - 2));
        text = text.substr(0, open);
    }

    const Address address = Address::Parse(text);
    SceneObject& object = address.FindObject(data);
    auto [candidates, name] = address.FindMemberOwners(object);
    for (Component* component : candidates) {
        Fields fields = Fields::Seeking(name);
        DescribeWhole(*component, fields);
        if (!fields.FoundOperation())
            continue;
        binding.mTarget = component;
        binding.mOperation = *fields.FoundOperation();
        // An empty Argument means that none was written. Testing here reports the mistake when the
        // file is read, not when the event comes.
        if (binding.mOperation.takesArgument && !eventPassesArgument && binding.mFixedArgument == Argument())
            data.Fail(fmt::format("{} needs an argument", name));
        return binding;
    }
    data.Fail(fmt::format("\"{}\" has no operation {}", object.Name(), address.member));
}

std::vector<Binding> Binding::ReadList(const DataValue& data, bool eventPassesArgument) {
    std::vector<Binding> bindings;
    // A single text counts as a list of one.
    for (const DataValue& item : data.IsString() ? std::vector{data} : data.Items())
        bindings.push_back(Read(item, eventPassesArgument));
    return bindings;
}

void Binding::Call(const Argument& fromEvent) const {
    if (mTarget)
        mOperation.call(mFixedArgument == Argument() ? fromEvent : mFixedArgument);
}
