// Draws the picture of what lies under the water: red is how strongly it shows.
#include "Shaders/Include/Common"

VARYING float vStrength;

#ifdef VERTEX
void main() {
    vStrength = aColor.a;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    oColor = vec4(vStrength, 0.0, 0.0, 1.0);
}
#endif
