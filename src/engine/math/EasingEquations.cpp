/*
 * Holds the curves as plain functions of t in a table indexed by `Ease`. `Shape` looks a curve up
 * and `Slope` measures its steepness from two nearby samples. A second table lists the header's
 * `Eased` and `Derived` for each entry, so an easing chosen at run time becomes a function
 * pointer.
 */
#include "engine/math/EasingEquations.h"

#include <array>
#include <utility>

#include "engine/math/Math.h"

namespace EasingEquations {
namespace {

// Each family is written once, easing in; easing out and in-out are its reflections.
using UnitShape = float (*)(float t);

// A half turn about the middle: for `Power<2>` at 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
template <UnitShape IN>
float Out(float t) {
    return 1 - IN(1 - t);
}

template <UnitShape IN, UnitShape OUT = Out<IN>>
float InOut(float t) {
    // Each half runs a whole curve at half height: with `Power<2>` at 0.75, OUT(0.5) is 0.75,
    // which gives 0.875.
    return t < 0.5f ? IN(2 * t) / 2 : (1 + OUT(2 * t - 1)) / 2;
}

template <int EXPONENT>
float Power(float t) {
    if constexpr (EXPONENT == 1)
        return t;
    else
        return t * Power<EXPONENT - 1>(t);
}

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Expo(float t) {
    // This is 2 to the power 10 * (t - 1), so t = 0 gives 1/1024 and not 0.
    return std::exp(NATURAL_LOG_OF_2 * 10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float SpringShape(float t) {
    // Needed for `pow`, which gives NaN for a negative base once t passes 1.
    t = Clamp01(t);
    const float swing = std::sin(t * PI * (0.2f + 2.5f * Power<3>(t))) * std::pow(1 - t, 2.2f);
    return (swing + t) * (1 + 1.2f * (1 - t));
}

float BounceOut(float t) {
    // A parabola with its lowest point at middle / 2.75. As 7.5625 is 2.75 squared, the first arc
    // reaches 1 just where the second begins.
    const auto arc = [t](float middle, float lowest) { return 7.5625f * Power<2>(t - middle / 2.75f) + lowest; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5 / 2.75 ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float Overshooting(float t, float overshoot) {
    // Below zero until t = overshoot / (overshoot + 1), about 0.63 for `Back`.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return Overshooting(t, 1.70158f);
}

// Dips about 0.2 below zero, which `InOut` halves to the 0.1 of `Back`.
float WideBack(float t) {
    return Overshooting(t, 2.5949094f);
}

float Wobble(float t) {
    constexpr float PERIOD = 0.3f;
    // The quarter period makes this -1 at t = 0, so `ElasticOut` starts from 0.
    return std::sin((t - PERIOD / 4) * 2 * PI / PERIOD);
}

float ElasticIn(float t) {
    return t == 0 || t == 1 ? t : -Expo(t) * Wobble(t - 1);
}

float ElasticOut(float t) {
    return t == 0 || t == 1 ? t : Expo(1 - t) * Wobble(t) + 1;
}

// clang-format off
constexpr std::array<UnitShape, 32> SHAPES{
    Power<2>, Out<Power<2>>, InOut<Power<2>>,
    Power<3>, Out<Power<3>>, InOut<Power<3>>,
    Power<4>, Out<Power<4>>, InOut<Power<4>>,
    Power<5>, Out<Power<5>>, InOut<Power<5>>,
    Sine, Out<Sine>, InOut<Sine>,
    Expo, Out<Expo>, InOut<Expo>,
    Circ, Out<Circ>, InOut<Circ>,
    Clamp01, SpringShape,
    Out<BounceOut>, BounceOut, InOut<Out<BounceOut>, BounceOut>,
    Back, Out<Back>, InOut<WideBack>,
    ElasticIn, ElasticOut, InOut<ElasticIn, ElasticOut>,
};
// clang-format on

struct Functions {
    Function eased = nullptr;
    Function derived = nullptr;
};

// Entry i is built from `Ease{i}`, so this table keeps the order of the enum.
template <int... INDEXES>
constexpr auto ListFunctions(std::integer_sequence<int, INDEXES...>) {
    return std::array{Functions{Eased<Ease{INDEXES}>, Derived<Ease{INDEXES}>}...};
}

Functions FunctionsOf(Ease ease) {
    static constexpr auto ALL = ListFunctions(std::make_integer_sequence<int, SHAPES.size()>());
    const auto index = static_cast<size_t>(ease);
    // A negative value turns into a huge index and so gets nulls too.
    return index < ALL.size() ? ALL[index] : Functions{};
}

}  // namespace

Function GetEasingFunction(Ease easingFunction) {
    return FunctionsOf(easingFunction).eased;
}

Function GetEasingFunctionDerivative(Ease easingFunction) {
    return FunctionsOf(easingFunction).derived;
}

float Shape(Ease ease, float t) {
    // `at` throws for a value outside the table, where the two getters return null.
    return SHAPES.at(static_cast<size_t>(ease))(t);
}

float Slope(Ease ease, float t) {
    // Measured just inside 0..1, where every shape is defined and the elastic ones do not snap to their ends.
    constexpr float STEP = 1e-3f;
    // At t = 0 the samples are taken at 0.001 and 0.003.
    const float middle = t >= 0 && t <= 1 ? std::clamp(t, 2 * STEP, 1 - 2 * STEP) : t;
    return (Shape(ease, middle + STEP) - Shape(ease, middle - STEP)) / (2 * STEP);
}

}  // namespace EasingEquations
