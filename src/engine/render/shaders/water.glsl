// Water in small square ripples. REFLECTIVE adds the sky and glints; REFRACTIVE also bends what lies under it.
VARYING vec3 vWorld;
VARYING vec3 vBaseLight;
VARYING vec3 vSunLight;
#ifdef SHADOWS
VARYING vec3 vShadowPlace;
#endif

const vec3 UP = vec3(0.0, 1.0, 0.0);

#ifdef VERTEX
void main() {
    vWorld = worldPosition();
    vBaseLight = baseLight(UP);
    vSunLight = sunLight(UP);
#ifdef SHADOWS
    vShadowPlace = shadowPlace(vWorld, UP);
#endif
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}

#else
uniform vec4 _Color;
uniform vec4 _WaterColor;
uniform sampler2D uBackdrop;

const float RIPPLES_PER_UNIT = 4.0;

void main() {
    vec2 cell = floor(vWorld.xz * RIPPLES_PER_UNIT) / RIPPLES_PER_UNIT;
    vec2 slope = vec2(sin(cell.x * 1.3 + sin(cell.y * 0.9 + uTime * 0.6) * 2.2 + uTime * 0.8),
                      sin(cell.y * 3.1 + sin(cell.x * 0.7 - uTime * 0.5) * 2.6 - uTime * 1.1));
    float crest = slope.x + slope.y;

#ifdef SHADOWS
    vec3 light = vBaseLight + vSunLight * sunShare(vShadowPlace);
#else
    vec3 light = vBaseLight + vSunLight;
#endif
#ifdef POINT
    light += pointLight(vWorld, UP);
#endif

    vec4 water = _WaterColor;
    water.rgb += 0.04 * floor(crest * 0.6 + 0.5) + 0.12 * step(1.7, crest);
#ifdef REFLECTIVE
    vec3 mirrored = reflect(normalize(vWorld - uEye), normalize(vec3(slope.x * 0.12, 1.0, slope.y * 0.12)));
    water.rgb = mix(water.rgb, skyColor(mirrored * 0.5), 0.75 - 0.6 * mirrored.y);
    water = mix(water, vec4(1.0), 0.7 * step(1.93, crest));
#endif
    water.rgb *= _Color.rgb * min(light, BRIGHTEST);
#ifdef REFRACTIVE
    vec3 bed = texture(uBackdrop, (gl_FragCoord.xy + slope * 4.0) / vec2(textureSize(uBackdrop, 0))).rgb;
    water = vec4(mix(bed, water.rgb, water.a * 0.88), 1.0);
#endif
    oColor = vec4(water.rgb, water.a * _Color.a);
}
#endif
