// From _Color at the top of the picture to _DeepColor at its bottom, darker where _Depth shows something sunk in it.
#include "Shaders/Include/Common"

uniform vec4 _Color;
uniform vec4 _DeepColor;
uniform sampler2D _Depth;
uniform float _distance;    // how far ripples bend what lies beneath
uniform float ScreenRange;  // the share of the picture's height that _Depth covers; 0 without one

#ifdef VERTEX
void main() {
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
const vec3 SUNKEN = vec3(0.56, 0.7, 0.84);

// Smooth, between -1 and 1, and much cheaper than a sine.
float Wave(float turns) {
    float slope = 2.0 * fract(turns) - 1.0;
    return 4.0 * slope * (1.0 - abs(slope));
}

void main() {
    vec2 screen = gl_FragCoord.xy / uPixels;
    vec2 beneath = vec2(screen.x + 0.003 * _distance * Wave(36.0 * screen.y + 0.45 * uTime),
                        (screen.y - 0.5) / max(ScreenRange, 0.01) + 0.5);
    float sunken = texture(_Depth, beneath).r * sign(ScreenRange);
    oColor = vec4(mix(_DeepColor.rgb, _Color.rgb, screen.y) * mix(vec3(1.0), SUNKEN, sunken), 1.0);
}
#endif
