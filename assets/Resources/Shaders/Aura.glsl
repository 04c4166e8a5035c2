// The colours of the mesh, unlit, as strong as _GlobalAlpha says.
#include "Shaders/Include/Common"

uniform float _GlobalAlpha;

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vColor = Premultiplied(aColor * aTint) * min(_GlobalAlpha, 1.0);
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    oColor = vColor;
}
#endif
