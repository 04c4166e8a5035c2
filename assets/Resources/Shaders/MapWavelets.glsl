// Scatters the quads of a mesh over the map's sea, one to each square of a grid that is fixed in the world.
#include "Shaders/Include/Common"

uniform sampler2D uTexture;

VARYING vec2 vUv;
VARYING float vAlpha;

#ifdef VERTEX
const int SQUARES_A_SIDE = 16;
const vec2 SQUARE = vec2(1.5, 1.0);
const float SECONDS_OF_LIFE = 6.0;
const vec2 SIZE = vec2(0.42, 0.17);

vec3 Chance(vec2 square, float life) {
    return fract(sin(vec3(12.99, 47.13, 91.71) * (square.x + 0.37 * life) + vec3(78.23, 23.61, 5.57) * square.y) * 437.585);
}

void main() {
    int quad = gl_VertexID / 4;
    vec2 square = floor(uCameraPosition.xy / SQUARE) + vec2(ivec2(quad % SQUARES_A_SIDE, quad / SQUARES_A_SIDE) - SQUARES_A_SIDE / 2);
    float lives = uTime / SECONDS_OF_LIFE + Chance(square, 0.5).x;
    float age = fract(lives);
    vec3 chance = Chance(square, floor(lives));

    vec2 place = (square + chance.xy) * SQUARE + (aUv - 0.5) * SIZE * (0.75 + 0.6 * chance.z) + vec2(0.3 * age, 0.0);
    vUv = aUv;
    vAlpha = aTint.a * 4.0 * age * (1.0 - age) * (0.3 + 0.7 * chance.z);
    gl_Position = uWorldToClip * vec4(place, ObjectOrigin().z, 1.0);
}
#else
void main() {
    oColor = texture(uTexture, vUv) * vAlpha;
}
#endif
