// A texture times a colour: sprites, particles and plain lines.
#include "Shaders/Include/Common"

uniform sampler2D uTexture;
uniform vec4 _Color;
uniform float _Alpha;

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = Premultiplied(aColor * aTint * _Color) * _Alpha;
    vUv = aUv;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
const float SHARPER = -0.5;

void main() {
    oColor = texture(uTexture, vUv, SHARPER) * vColor;
}
#endif
