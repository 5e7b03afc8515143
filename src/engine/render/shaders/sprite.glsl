// Windows, text and billboards: unlit, with vertex colour 128 as full.
VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef FONT
VARYING vec4 vPage;
#endif

#ifdef VERTEX
uniform vec4 _X, _Y, _Color;

void main() {
    vec3 world = worldPosition();
    vColor = vec4(aColor.rgb * (255.0 / 128.0), aColor.a);
#ifdef BILLBOARD
    world += aUv2.x * _X.xyz + aUv2.y * _Y.xyz;
    vColor *= _Color;
#endif
#ifdef FONT
    vPage = aTangent;
#endif
    vUv = aUv;
    gl_Position = uViewProjection * vec4(world, 1.0);
}

#else
uniform sampler2D _MainTex;

void main() {
#ifdef FONT
    oColor = vec4(vColor.rgb, vColor.a * dot(texture(_MainTex, vUv), vPage));
#else
    oColor = vColor * texture(_MainTex, vUv);
#endif
}
#endif
