#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/assets/Argument.h"
#include "engine/assets/DataValue.h"

/// A field as an animation sees it: up to four numbers.
struct Channel {
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

template <class T>
concept Animatable = std::is_arithmetic_v<T> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;

/// What a `Describe` function lists its members to. The same list serves to read a file, and to find one field for an
/// animation or one operation for a binding.
class Fields {
public:
    static Fields Reading(std::span<const DataMember> members);
    static Fields Seeking(std::string_view name);

    /// A member that files set directly. Numbers, flags, vectors and colours can be animated too.
    template <class T>
    void Field(std::string_view name, T& field) {
        if (const DataValue* data = Take(name))
            ReadValue(*data, field);
        if constexpr (Animatable<T>)
            if (name == mSought)
                Offer<T>([&field] { return field; }, [&field](T value) { field = value; });
    }

    /// The same through a getter and a setter. When a file is read, the setter runs before `OnCreate`.
    template <class Get, class Set>
    void Property(std::string_view name, Get get, Set set) {
        using T = std::remove_cvref_t<decltype(get())>;
        if (const DataValue* data = Take(name))
            set(data->As<T>());
        if constexpr (Animatable<T>)
            if (name == mSought)
                Offer<T>(get, set);
    }

    /// Something that buttons and animation events can call.
    template <class Call>
    void Operation(std::string_view name, Call call) {
        if (name == mSought)
            mOperation = NamedOperation{[call](const Argument&) { call(); }, false};
    }

    /// The same with one bool, int, float or std::string.
    template <class Parameter, class Call>
    void Operation(std::string_view name, Call call) {
        if (name == mSought)
            mOperation = NamedOperation{[call](const Argument& given) { call(ArgumentAs<Parameter>(given)); }, true};
    }

    /// For a member with a form of its own: its value, if a file is being read and sets it.
    const DataValue* Take(std::string_view name);

    /// For members whose names are not known beforehand: the name being sought; empty while a file is read.
    std::string_view Sought() const { return mSought; }

    /// Throws for the first key of the file that nothing took.
    void RejectUnread() const;

    const std::optional<Channel>& FoundChannel() const { return mChannel; }
    const std::optional<NamedOperation>& FoundOperation() const { return mOperation; }

private:
    static constexpr size_t MOST_MEMBERS = 64;

    Fields() = default;

    template <class T>
    static Vec4 Widen(T value) {
        if constexpr (std::same_as<T, Color>)
            return value.Channels();
        else if constexpr (std::same_as<T, Vec2>)
            return {value, 0, 0};
        else if constexpr (std::same_as<T, Vec3>)
            return {value, 0};
        else
            return Vec4(value);
    }

    template <class T>
    static T Narrow(Vec4 numbers) {
        if constexpr (std::same_as<T, Color>)
            return Color::From(numbers);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(RoundToInt(numbers.x));
        else if constexpr (std::is_floating_point_v<T>)
            return numbers.x;
        else
            return T(numbers);
    }

    template <class T, class Get, class Set>
    void Offer(Get get, Set set) {
        mChannel = Channel{[get] { return Widen<T>(get()); }, [set](Vec4 numbers) { set(Narrow<T>(numbers)); }};
    }

    std::span<const DataMember> mMembers;
    uint64_t mTaken = 0;  // A bit for each member.
    std::string_view mSought;
    std::optional<Channel> mChannel;
    std::optional<NamedOperation> mOperation;
};

// Shorthand inside a `Describe(Fields& fields)`.
#define FIELD(member) fields.Field(#member, member)
#define PROPERTY(name, getter, setter) \
    fields.Property(                   \
        name, [&] { return getter(); }, [&](auto&& value) { setter(std::move(value)); })
#define OPERATION(method) fields.Operation(#method, [this] { method(); })
#define OPERATION_WITH(Parameter, method) \
    fields.Operation<Parameter>(#method, [this](Parameter value) { method(value); })

template <class T>
void ReadFields(std::span<const DataMember> members, T& record) {
    Fields fields = Fields::Reading(members);
    record.Describe(fields);
    fields.RejectUnread();
}

/// Any record with a `Describe` is read from an object.
template <class T>
requires requires(T record, Fields fields) {
    record.Describe(fields);
}
void ReadValue(const DataValue& data, T& record) {
    ReadFields(data.Members(), record);
}
