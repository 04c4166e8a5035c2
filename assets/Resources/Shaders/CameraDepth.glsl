// Draws a camera's depth picture: red runs from 0 at the camera to 1 at its far plane.
#include "Shaders/Include/Common"

uniform float uFar;

VARYING float vDepth;

#ifdef VERTEX
void main() {
    vDepth = dot(WorldPosition() - uCameraPosition, uCameraForward) / uFar;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    oColor = vec4(vDepth, 0.0, 0.0, 1.0);
}
#endif
