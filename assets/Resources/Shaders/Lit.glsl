// Lit at the vertices, which is enough for all but the character and costs the pixels nothing.
#include "Shaders/Include/Common"
#include "Shaders/Include/Light"

centroid VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 normal = WorldNormal();
    vec4 color = aColor * aTint;
    color.rgb = Shaded(color.rgb, normal, aFinish.y) + Glint(normal, aFinish.x);
    vColor = Premultiplied(color);
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    oColor = vColor;
}
#endif
