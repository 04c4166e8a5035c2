// A line of round dots, _Spacing widths apart. _DiffuseOffset slides them along, in dots.
#include "Shaders/Include/Common"

uniform vec4 _Color;
uniform float _Alpha;
uniform float _Spacing;
uniform vec2 _DiffuseOffset;

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = Premultiplied(aColor * aTint * _Color) * _Alpha;
    vUv = vec2(aUv.x / _Spacing + _DiffuseOffset.x, aUv.y);
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    float fromMiddle = length((fract(vUv) - 0.5) * vec2(_Spacing, 1.0));
    oColor = vColor * clamp((0.5 - fromMiddle) / length(vec2(dFdx(vUv.y), dFdy(vUv.y))), 0.0, 1.0);
}
#endif
