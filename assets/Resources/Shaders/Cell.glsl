// Lit, with the player's shadow on what faces up, and every other cell a shade darker by _Checker.
#include "Shaders/Include/Common"
#include "Shaders/Include/Light"

uniform float _Checker;
uniform sampler2D PlayerShadow;
uniform vec4 PlayerPos;    // x and z: half a cell less the player's place; y: the shadow's strength
uniform vec4 PlayerScale;  // how many shadows fit in a cell, along x and z

centroid VARYING vec4 vColor;  // or multisampling would speckle thin edges with colours from beyond them
VARYING vec3 vShadow;  // the place in its picture, and its strength

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition(), normal = WorldNormal();
    vec2 cell = round(ObjectOrigin().xz);
    float facesUp = smoothstep(0.3, 0.8, normal.y);
    vec4 color = aColor * aTint;
    // The darker cells are a deeper shade of their own hue, not a greyer one.
    float strongest = max(color.r, max(color.g, color.b));
    vec3 deepening = 0.35 + min((strongest - color.rgb) * 24.0, 0.9);
    color.rgb *= 1.0 - _Checker * facesUp * mod(cell.x + cell.y, 2.0) * deepening;
    color.rgb = Shaded(color.rgb, normal, aFinish.y) + Glint(normal, aFinish.x);
    vColor = Premultiplied(color);
    vShadow = vec3((position.xz + PlayerPos.xz - 0.5) * PlayerScale.xy + 0.5, PlayerPos.y * facesUp);
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else
void main() {
    float shadow = texture(PlayerShadow, vShadow.xy).a * vShadow.z;
    oColor = vec4(vColor.rgb * mix(vec3(1.0), vec3(0.56, 0.6, 0.8), shadow), vColor.a);
}
#endif
