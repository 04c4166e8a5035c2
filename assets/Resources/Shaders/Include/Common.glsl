// What every shader is given.

uniform mat4 uWorldToClip;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec2 uPixels;  // of the picture being drawn
uniform float uTime;   // seconds; starts again every hour

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aFinish;  // gloss, glow
layout(location = 5) in vec4 aWorldX;  // the rows of the object's matrix
layout(location = 6) in vec4 aWorldY;
layout(location = 7) in vec4 aWorldZ;
layout(location = 8) in vec4 aTint;

vec3 WorldPosition() {
    return vec4(aPosition, 1.0) * mat3x4(aWorldX, aWorldY, aWorldZ);
}

vec3 ObjectOrigin() {
    return vec3(aWorldX.w, aWorldY.w, aWorldZ.w);
}

vec3 WorldNormal() {
    vec3 squaredScale = aWorldX.xyz * aWorldX.xyz + aWorldY.xyz * aWorldY.xyz + aWorldZ.xyz * aWorldZ.xyz;
    return normalize((aNormal / max(squaredScale, 1e-6)) * mat3(aWorldX.xyz, aWorldY.xyz, aWorldZ.xyz));
}
#else
#define VARYING in

out vec4 oColor;  // with its alpha multiplied in
#endif

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}
