// Characters from the glyph atlas, which holds the distance to their edges, and the sprites among them.
#include "Shaders/Include/Common"

uniform sampler2D uTexture;

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vEdge;  // the distance at which it lies, below 0 for a sprite; its blur

#ifdef VERTEX
void main() {
    vColor = Premultiplied(aColor * aTint);
    vUv = aUv;
    vEdge = aFinish;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    vec4 texel = texture(uTexture, vUv);
    float pixel = length(vec2(dFdx(texel.r), dFdy(texel.r)));
    float cover = clamp(0.5 + (texel.r - vEdge.x) / max(pixel + vEdge.y, 1e-4), 0.0, 1.0);
    oColor = vColor * (vEdge.x < 0.0 ? texel : vec4(cover));
}
#endif
