// Figures (PALETTE) and scenery. Faces are flat, so the directional lights are worked out for each vertex.
uniform vec4 _Color;
uniform vec4 _ColorMag;

VARYING vec3 vColor;
VARYING vec3 vBaseLight;
VARYING vec3 vSunLight;
#ifndef PALETTE
VARYING vec2 vUv;
#endif
#ifdef SHADOWS
VARYING vec3 vShadowPlace;
#endif
#ifdef POINT
VARYING vec3 vWorld;
VARYING vec3 vNormal;
#endif

#ifdef VERTEX
uniform vec4 _Color0, _Color1, _Color2, _Color3;
uniform vec4 _UV;

const int GLOWING = 4;

void main() {
    vec3 world = worldPosition();
    vec3 normal = safeNormalize(mat3(uModel) * aNormal);
    gl_Position = uViewProjection * vec4(world, 1.0);

    int slot = int(aColor.a * 255.0 + 0.5);
    vColor = aColor.rgb * _Color.rgb * _ColorMag.rgb;
#ifdef PALETTE
    if (slot < GLOWING) vColor *= (slot == 0 ? _Color0 : slot == 1 ? _Color1 : slot == 2 ? _Color2 : _Color3).rgb;
#else
    vUv = aUv + _UV.xy;
#endif
    vBaseLight = slot == GLOWING ? vec3(2.0) : baseLight(normal);
    vSunLight = sunLight(normal);
#ifdef SHADOWS
    vShadowPlace = shadowPlace(world, normal);
#endif
#ifdef POINT
    vWorld = world;
    vNormal = normal;
#endif
}

#else
uniform sampler2D _MainTex;

void main() {
    vec4 color = vec4(vColor, _Color.a);
#ifndef PALETTE
    color *= texture(_MainTex, vUv);
#endif
#ifdef SHADOWS
    vec3 light = vBaseLight + vSunLight * sunShare(vShadowPlace);
#else
    vec3 light = vBaseLight + vSunLight;
#endif
#ifdef POINT
    light += pointLight(vWorld, vNormal);
#endif
#ifndef BLENDED
    color.a = 1.0;
#endif
    oColor = vec4(color.rgb * min(light, BRIGHTEST), color.a);
}
#endif
