// The sky, on the far plane. Here uModel leads from the screen back into the world.
VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    vec4 world = uModel * vec4(aPosition.xy, 0.0, 1.0);
    vDirection = world.xyz / world.w - uEye;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#else
void main() {
    oColor = vec4(skyColor(normalize(vDirection)), 1.0);
}
#endif
