#pragma once

#include <cstdint>
#include <initializer_list>

class DataValue;

/// Sorts objects for cameras and ray casts. In a file, children take their parent's layer unless they name one.
enum class Layer { Default, Water, Interface, Effects, Overlay };

/// A set of layers; every layer unless told otherwise. In a file, a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) : mBits(0) {
        for (const Layer layer : layers)
            mBits |= Bit(layer);
    }

    constexpr bool Contains(Layer layer) const { return mBits & Bit(layer); }

private:
    friend void ReadValue(const DataValue& data, LayerMask& mask);

    static constexpr uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    uint32_t mBits = ~0u;
};
