// A tinted picture: the fade, and the title's background (SCROLLING), whose tint 0.5 is neutral.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _UVOffset;

void main() {
    vColor = aColor * _Color;
    vUv = aUv;
#ifdef SCROLLING
    vColor.rgb *= 2.0;
    vUv += _UVOffset.xy;
#endif
    gl_Position = uViewProjection * vec4(worldPosition(), 1.0);
}

#else
uniform sampler2D _MainTex;

void main() {
    oColor = vColor * texture(_MainTex, vUv);
}
#endif
