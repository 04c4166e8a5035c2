/*
 * Moves fields between a record and a list of nodes, in the direction that mWritten decides: set,
 * the field is appended; null, its key is looked up among the nodes being read. One listing of
 * keys therefore serves both ways.
 */
#include "core/serializer/Record.h"

#include <algorithm>
#include <cmath>

namespace BinarySerializer {
namespace {

constexpr float THOUSAND = 1000;

int32_t ToThousandths(float value) {
    // Clamping as a double keeps INT32_MAX exact and the cast in range, and NaN, which no clamp
    // catches, becomes 0. So 1.2345 is stored as 1234 and read back as 1.234.
    const double scaled = value * THOUSAND;
    return std::isnan(scaled) ? 0 : static_cast<int32_t>(std::clamp<double>(scaled, INT32_MIN, INT32_MAX));
}

}  // namespace

// Of several nodes with one name, the last counts.
const Node* Keys::Find(std::string_view key) const {
    const Node* found = nullptr;
    for (const Node* node = mFirstRead.node; node; node = node->mNext)
        if (node->Name() == key)
            found = node;
    return found;
}

template <class T>
void Keys::Scalar(std::string_view key, T& field, int type, T (Node::*get)() const) {
    if (mWritten) {
        mWritten->AddValue(key, field);
    } else if (const Node* node = Find(key)) {
        const T value = (node->*get)();  // Logs a wrong type.
        // Without this check, the 0 or false that a getter answers for a wrong type would
        // overwrite the field.
        if (node->Is(type))
            field = value;
    }
}

void Keys::operator()(std::string_view key, bool& field) {
    Scalar(key, field, Node::TYPE_BOOLEAN, &Node::GetBoolean);
}

void Keys::operator()(std::string_view key, int32_t& field) {
    Scalar(key, field, Node::TYPE_INT32, &Node::GetInt32);
}

void Keys::operator()(std::string_view key, int64_t& field) {
    Scalar(key, field, Node::TYPE_INT64, &Node::GetInt64);
}

void Keys::operator()(std::string_view key, float& field) {
    // Starts from the field, so that a missing key hands its own thousandths back and not 0.
    int32_t thousandths = ToThousandths(field);
    (*this)(key, thousandths);
    if (!mWritten)
        field = static_cast<float>(thousandths) / THOUSAND;
}

void Keys::operator()(std::string_view key, std::string& field) {
    if (mWritten)
        mWritten->AddValue(key, field);
    else if (const Node* node = Find(key); node && node->IsString())
        field = node->GetString();
}

void Keys::operator()(std::string_view key, std::vector<std::string>& field) {
    if (mWritten)
        mWritten->AddArray(key, field);
    else if (const Node* node = Find(key))
        field = node->GetArrayString().value_or(field);
}

}  // namespace BinarySerializer
