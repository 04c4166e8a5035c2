// One soft light that comes from the upper left of the picture, however the camera turns. Shade leans to blue.

const vec3 SHADE = vec3(0.72, 0.71, 0.86);

vec3 TowardsLight() {
    vec3 left = normalize(cross(uCameraForward, vec3(0.0, 1.0, 0.001)));
    return normalize(0.5 * left + vec3(0.0, 0.62, 0.0) - 0.42 * uCameraForward);
}

vec3 Shaded(vec3 color, vec3 normal, float glow) {
    float light = smoothstep(-0.3, 0.72, dot(normal, TowardsLight()));
    // A colour's strongest channel loses least, which keeps gold and orange from going muddy.
    vec3 shade = SHADE + 0.16 * (color - min(color.r, min(color.g, color.b)));
    return color * mix(shade, vec3(1.0), mix(light, 1.0, glow));
}

// 1 where the surface mirrors the light into the camera.
float Mirroring(vec3 normal) {
    return max(dot(normal, normalize(TowardsLight() - uCameraForward)), 0.0);
}

float Glint(vec3 normal, float gloss) {
    return 0.45 * gloss * pow(Mirroring(normal), 24.0);
}
