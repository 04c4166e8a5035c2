// Swells and ebbs by its place in the world, so that the foam of neighbouring cells moves as one.
#include "Shaders/Include/Common"

uniform vec4 _Color;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    float swell = sin(1.9 * uTime + 1.3 * position.x + 0.9 * position.z);
    position += (position - ObjectOrigin()) * 0.035 * swell;
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else
void main() {
    oColor = _Color;
}
#endif
