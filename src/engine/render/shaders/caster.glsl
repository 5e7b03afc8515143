// Depth alone, for the shadow map. A billboard casts the shape of its picture.
#ifdef BILLBOARD
VARYING vec3 vUvAndAlpha;
#endif

#ifdef VERTEX
uniform vec4 _X, _Y;

void main() {
    vec3 world = worldPosition();
#ifdef BILLBOARD
    world += aUv2.x * _X.xyz + aUv2.y * _Y.xyz;
    vUvAndAlpha = vec3(aUv, aColor.a);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}

#else
uniform sampler2D _MainTex;

void main() {
#ifdef BILLBOARD
    if (texture(_MainTex, vUvAndAlpha.xy).a * vUvAndAlpha.z < 0.5) discard;
#endif
    oColor = vec4(1.0);
}
#endif
