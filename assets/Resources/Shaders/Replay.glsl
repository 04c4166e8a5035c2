// A see-through likeness: the mesh's colours, washed out towards _Color, and as opaque as that is.
#include "Shaders/Include/Common"
#include "Shaders/Include/Light"

uniform vec4 _Color;

centroid VARYING vec4 vColor;

#ifdef VERTEX
const float WASH = 0.8;

void main() {
    vec3 color = mix(aColor.rgb, _Color.rgb, WASH);
    vColor = Premultiplied(vec4(Shaded(color, WorldNormal(), 0.5), _Color.a * aTint.a));
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    oColor = vColor;
}
#endif
