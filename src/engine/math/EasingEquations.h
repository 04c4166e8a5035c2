/*
 * Offers each easing as an `Ease` value and as two function pointers, one for the position and
 * one, ending in `D`, for the slope. The pointers are instances of `Eased` and `Derived`, which
 * take a curve over 0 to 1 from `Shape` or `Slope` and scale it by the distance from start to end.
 * They keep no state, so a caller may jump to any `value` in any order.
 */
#pragma once

/// Ways to get from `start` to `end` as `value` goes from 0 to 1: `EasingEquations::EaseOutQuad(0, 10, t)`.
/// Only `Linear` and `Spring` clamp `value`, and the exponential ones stop a thousandth short of their ends.
namespace EasingEquations {

// clang-format off
enum class Ease {
    // The position of each name is its index into `SHAPES` in EasingEquations.cpp, so the two
    // lists must change together.
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

using Function = float (*)(float start, float end, float value);

// Lets `exp` compute powers of 2: exp(x * this) is 2 to the x.
inline constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

/// Null for a value that names no easing.
Function GetEasingFunction(Ease easingFunction);
// Null for the same values as above.
Function GetEasingFunctionDerivative(Ease easingFunction);

/// The easing from 0 to 1, and its slope.
float Shape(Ease ease, float t);
// The change in `Shape` for each unit of t, measured and not solved, so expect small errors.
float Slope(Ease ease, float t);

// The easing is a template argument, so that each one has its own address and fits `Function`.
template <Ease EASE>
float Eased(float start, float end, float value) {
    // Works downwards too: `EaseOutQuad` from 20 to 10 at 0.5 gives 20 - 10 * 0.75 = 12.5.
    return start + (end - start) * Shape(EASE, value);
}

// The slope is per unit of `value`. For a speed per second, divide by the seconds that `value`
// takes from 0 to 1.
template <Ease EASE>
float Derived(float start, float end, float value) {
    return (end - start) * Slope(EASE, value);
}

// clang-format off
inline constexpr Function EaseInQuad = Eased<Ease::EaseInQuad>,
                          EaseOutQuad = Eased<Ease::EaseOutQuad>,
                          EaseInOutQuad = Eased<Ease::EaseInOutQuad>;
// A higher power starts more slowly: halfway, the cubic has covered 0.125 of the distance and the
// quintic 0.03125.
inline constexpr Function EaseInCubic = Eased<Ease::EaseInCubic>,
                          EaseOutCubic = Eased<Ease::EaseOutCubic>,
                          EaseInOutCubic = Eased<Ease::EaseInOutCubic>;
inline constexpr Function EaseInQuart = Eased<Ease::EaseInQuart>,
                          EaseOutQuart = Eased<Ease::EaseOutQuart>,
                          EaseInOutQuart = Eased<Ease::EaseInOutQuart>;
inline constexpr Function EaseInQuint = Eased<Ease::EaseInQuint>,
                          EaseOutQuint = Eased<Ease::EaseOutQuint>,
                          EaseInOutQuint = Eased<Ease::EaseInOutQuint>;
inline constexpr Function EaseInSine = Eased<Ease::EaseInSine>,
                          EaseOutSine = Eased<Ease::EaseOutSine>,
                          EaseInOutSine = Eased<Ease::EaseInOutSine>;
// From 0 to 1000, `EaseInExpo` starts near 0.98 and `EaseOutExpo` ends near 999.02, so set the
// exact end yourself when it matters.
inline constexpr Function EaseInExpo = Eased<Ease::EaseInExpo>,
                          EaseOutExpo = Eased<Ease::EaseOutExpo>,
                          EaseInOutExpo = Eased<Ease::EaseInOutExpo>;
// Keep `value` in 0..1: far enough outside, these take the root of a negative number and give NaN.
inline constexpr Function EaseInCirc = Eased<Ease::EaseInCirc>,
                          EaseOutCirc = Eased<Ease::EaseOutCirc>,
                          EaseInOutCirc = Eased<Ease::EaseInOutCirc>;
// `Spring` passes its end on the way, reaching about 1.15 of the distance at 0.5.
inline constexpr Function Linear = Eased<Ease::Linear>,
                          Spring = Eased<Ease::Spring>;
// `EaseOutBounce` first touches its end at 1 / 2.75, about 0.36, and then falls back three times.
inline constexpr Function EaseInBounce = Eased<Ease::EaseInBounce>,
                          EaseOutBounce = Eased<Ease::EaseOutBounce>,
                          EaseInOutBounce = Eased<Ease::EaseInOutBounce>;
// These leave the range between `start` and `end` by about a tenth of the distance.
inline constexpr Function EaseInBack = Eased<Ease::EaseInBack>,
                          EaseOutBack = Eased<Ease::EaseOutBack>,
                          EaseInOutBack = Eased<Ease::EaseInOutBack>;
inline constexpr Function EaseInElastic = Eased<Ease::EaseInElastic>,
                          EaseOutElastic = Eased<Ease::EaseOutElastic>,
                          EaseInOutElastic = Eased<Ease::EaseInOutElastic>;

// Close to an end the slope is that of a point 0.002 inside: `EaseInQuadD(0, 10, 0)` gives about
// 0.04, not 0.
inline constexpr Function EaseInQuadD = Derived<Ease::EaseInQuad>,
                          EaseOutQuadD = Derived<Ease::EaseOutQuad>,
                          EaseInOutQuadD = Derived<Ease::EaseInOutQuad>;
inline constexpr Function EaseInCubicD = Derived<Ease::EaseInCubic>,
                          EaseOutCubicD = Derived<Ease::EaseOutCubic>,
                          EaseInOutCubicD = Derived<Ease::EaseInOutCubic>;
inline constexpr Function EaseInQuartD = Derived<Ease::EaseInQuart>,
                          EaseOutQuartD = Derived<Ease::EaseOutQuart>,
                          EaseInOutQuartD = Derived<Ease::EaseInOutQuart>;
inline constexpr Function EaseInQuintD = Derived<Ease::EaseInQuint>,
                          EaseOutQuintD = Derived<Ease::EaseOutQuint>,
                          EaseInOutQuintD = Derived<Ease::EaseInOutQuint>;
inline constexpr Function EaseInSineD = Derived<Ease::EaseInSine>,
                          EaseOutSineD = Derived<Ease::EaseOutSine>,
                          EaseInOutSineD = Derived<Ease::EaseInOutSine>;
inline constexpr Function EaseInExpoD = Derived<Ease::EaseInExpo>,
                          EaseOutExpoD = Derived<Ease::EaseOutExpo>,
                          EaseInOutExpoD = Derived<Ease::EaseInOutExpo>;
// The true slope of `EaseInCirc` grows without limit towards 1; the inset keeps it near 16.
inline constexpr Function EaseInCircD = Derived<Ease::EaseInCirc>,
                          EaseOutCircD = Derived<Ease::EaseOutCirc>,
                          EaseInOutCircD = Derived<Ease::EaseInOutCirc>;
// Well outside 0..1 both samples are clamped to the same value, so the slope is 0.
inline constexpr Function LinearD = Derived<Ease::Linear>,
                          SpringD = Derived<Ease::Spring>;
// Where two arcs meet the slope jumps, and samples on either side of the joint give a mix of both.
inline constexpr Function EaseInBounceD = Derived<Ease::EaseInBounce>,
                          EaseOutBounceD = Derived<Ease::EaseOutBounce>,
                          EaseInOutBounceD = Derived<Ease::EaseInOutBounce>;
inline constexpr Function EaseInBackD = Derived<Ease::EaseInBack>,
                          EaseOutBackD = Derived<Ease::EaseOutBack>,
                          EaseInOutBackD = Derived<Ease::EaseInOutBack>;
// The sign changes with each swing, so a negative slope does not mean that `end` lies below
// `start`.
inline constexpr Function EaseInElasticD = Derived<Ease::EaseInElastic>,
                          EaseOutElasticD = Derived<Ease::EaseOutElastic>,
                          EaseInOutElasticD = Derived<Ease::EaseInOutElastic>;
// clang-format on

}  // namespace EasingEquations
