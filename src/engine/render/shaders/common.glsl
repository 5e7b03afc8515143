// Stands before every shader. Each file holds both stages; VERTEX is defined for the first.
// A uniform whose name begins with "_" is a property of the material, and is a vec4 or a texture.
precision highp float;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uForward;
uniform float uTime;

uniform vec3 uAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uFillDirection;
uniform vec3 uFillColor;
uniform vec4 uPointPlaces[2];
uniform vec3 uPointColors[2];

uniform mat4 uWorldToShadow;
uniform float uShadowTexel;
uniform float uShadowStrength;

// Scale 0 leaves a normal without length.
vec3 safeNormalize(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-12));
}

vec3 skyColor(vec3 direction) {
    return mix(vec3(0.80, 0.92, 0.98), vec3(0.30, 0.60, 0.95), sqrt(clamp(direction.y * 1.6, 0.0, 1.0)));
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec3 aHull;

vec3 worldPosition() {
    return (uModel * vec4(aPosition, 1.0)).xyz;
}

// Lifting the point off its surface keeps a face from shadowing itself.
vec3 shadowPlace(vec3 world, vec3 normal) {
    return (uWorldToShadow * vec4(world + normal * uShadowTexel * 1.2, 1.0)).xyz;
}

// A warm sun over a cool fill that reaches every face: the colours stay bright and flat, and shadows are never grey.
vec3 sunLight(vec3 normal) {
    return uSunColor * vec3(1.07, 1.0, 0.86) * max(dot(normal, uSunDirection) * 0.55, 0.0);
}

vec3 baseLight(vec3 normal) {
    return uAmbient + uFillColor * vec3(0.92, 1.0, 1.16) * (dot(normal, uFillDirection) * 0.12 + 0.78);
}

#else
#define VARYING in
out vec4 oColor;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;

// 1 in the sun, less in shadow.
float sunShare(vec3 place) {
    place.z = min(place.z, 1.0);
#ifdef SOFT
    vec3 reach = vec3(0.6, -0.6, 0.0) / float(textureSize(uShadowMap, 0).x);
    float lit = 0.25 * (texture(uShadowMap, place + reach.xxz) + texture(uShadowMap, place + reach.xyz) +
                        texture(uShadowMap, place + reach.yxz) + texture(uShadowMap, place + reach.yyz));
#else
    float lit = texture(uShadowMap, place);
#endif
    return 1.0 - uShadowStrength * (1.0 - lit);
}
#endif

vec3 onePointLight(int index, vec3 world, vec3 normal) {
    vec3 towards = uPointPlaces[index].xyz - world;
    float away = length(towards) + 1e-4;
    float near = max(1.0 - away * uPointPlaces[index].w, 0.0);
    return uPointColors[index] * (near * near * near) * (dot(normal, towards) / away * 0.35 + 0.65);
}

vec3 pointLight(vec3 world, vec3 normal) {
#ifdef POINT2
    return onePointLight(0, world, normal) + onePointLight(1, world, normal);
#else
    return onePointLight(0, world, normal);
#endif
}

// Light beyond this would only wash the palette out.
const float BRIGHTEST = 1.04;
#endif
