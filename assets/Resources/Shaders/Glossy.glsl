// Lit at each pixel, with a crisp highlight and a bright rim: for the few things that are looked at closely.
#include "Shaders/Include/Common"
#include "Shaders/Include/Light"

VARYING vec4 vColor;
VARYING vec3 vNormal;
VARYING vec2 vFinish;

#ifdef VERTEX
void main() {
    vColor = aColor * aTint;
    vNormal = WorldNormal();
    vFinish = aFinish;
    gl_Position = uWorldToClip * vec4(WorldPosition(), 1.0);
}
#else
void main() {
    vec3 normal = normalize(vNormal);
    vec3 left = normalize(cross(uCameraForward, vec3(0.0, 1.0, 0.001)));
    vec3 highlight = normalize(0.42 * left + 0.56 * cross(left, uCameraForward) - 0.72 * uCameraForward);
    float towards = max(dot(normal, highlight), 0.0);
    float shine = 0.55 * smoothstep(0.968, 0.978, towards) + 0.16 * pow(towards, 5.0);
    float rim = 0.2 * pow(1.0 - abs(dot(normal, uCameraForward)), 2.5);
    vec3 color = mix(Shaded(vColor.rgb, normal, vFinish.y), vec3(1.0), vFinish.x * (shine + rim));
    oColor = Premultiplied(vec4(color, vColor.a));
}
#endif
