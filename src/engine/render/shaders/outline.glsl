// The back faces of a hull that is wider by the width times the view depth: a rim of even width on the screen.
uniform vec4 _Outline;
uniform vec4 _OutlineColor;
uniform vec4 _Color;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    float width = 0.5 * _Outline.x * dot(world - uEye, uForward);
    world += safeNormalize(mat3(uModel) * aHull) * length(aHull) * width;
    // Stepping back from the eye keeps small details, such as a nose, from getting rims of their own.
    world += safeNormalize(world - uEye) * width;
    gl_Position = _Outline.x > 0.0 ? uViewProjection * vec4(world, 1.0) : vec4(0.0, 0.0, 2.0, 1.0);
}

#else
void main() {
    oColor = vec4(_OutlineColor.rgb, _OutlineColor.a * _Color.a);
}
#endif
