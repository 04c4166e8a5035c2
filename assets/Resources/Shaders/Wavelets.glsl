// Scatters the quads of a mesh over the water around what the camera looks at, one to each square of a grid that is
// fixed in the world. Each fades in, drifts, fades out and comes back elsewhere in its square.
#include "Shaders/Include/Common"

uniform sampler2D uTexture;

VARYING vec2 vUv;
VARYING float vAlpha;

#ifdef VERTEX
const int SQUARES_A_SIDE = 24;
const float SQUARE = 2.1;
const float SECONDS_OF_LIFE = 6.0;
const vec2 SIZE = vec2(0.56, 0.22);

vec3 Chance(vec3 seed) {
    seed = fract(seed * vec3(0.1731, 0.3717, 0.5903));
    seed += dot(seed, seed.yzx + 19.19);
    return fract(seed * seed.yzx);
}

void main() {
    int quad = gl_VertexID / 4;
    float surface = ObjectOrigin().y;
    vec3 focus = uCameraPosition + uCameraForward * (surface - uCameraPosition.y) / min(uCameraForward.y, -0.1);
    vec2 square = floor(focus.xz / SQUARE) + vec2(ivec2(quad % SQUARES_A_SIDE, quad / SQUARES_A_SIDE) - SQUARES_A_SIDE / 2);
    float lives = uTime / SECONDS_OF_LIFE + Chance(vec3(square, 7.0)).x;
    float age = fract(lives);
    vec3 chance = Chance(vec3(square, floor(lives)));

    vec2 ahead = normalize(uCameraForward.xz + 1e-5), right = vec2(ahead.y, -ahead.x);
    vec2 offset = (aUv - 0.5) * SIZE * (0.75 + 0.6 * chance.z) + vec2(0.4 * age, 0.0);
    vec2 place = (square + chance.xy) * SQUARE + right * offset.x + ahead * offset.y;
    vUv = aUv;
    vAlpha = aTint.a * 4.0 * age * (1.0 - age) * (0.4 + 0.6 * chance.z);
    gl_Position = uWorldToClip * vec4(place.x, surface, place.y, 1.0);
}
#else
void main() {
    oColor = texture(uTexture, vUv) * vAlpha;
}
#endif
