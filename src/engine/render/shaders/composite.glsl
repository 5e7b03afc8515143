// A picture of effects over a picture of the scene, on the whole screen.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else
uniform sampler2D _MainTex;
uniform sampler2D _EffectTex;

void main() {
    // Blending into the empty picture has multiplied the effects by their alpha already.
    vec4 effects = texture(_EffectTex, vUv);
    oColor = vec4(texture(_MainTex, vUv).rgb * (1.0 - effects.a) + effects.rgb, 1.0);
}
#endif
