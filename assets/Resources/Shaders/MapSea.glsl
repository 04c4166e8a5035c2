// Fills the picture, from _Color at its top to _DeepColor at its bottom. The mesh is a quad of size 2.
#include "Shaders/Include/Common"

uniform vec4 _Color;
uniform vec4 _DeepColor;

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = mix(_DeepColor, _Color, 0.5 + 0.5 * aPosition.z);
    gl_Position = vec4(aPosition.xz, 0.999, 1.0);
}
#else
void main() {
    oColor = vColor;
}
#endif
