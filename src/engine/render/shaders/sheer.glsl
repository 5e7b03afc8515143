// The silhouette of a hidden figure.
uniform vec4 _SheerColor;
uniform vec4 _Color;

#ifdef VERTEX
// What stands closer in front of the figure than this, such as the ground at its feet, does not count as hiding it.
const float CLEARANCE = 0.7;

void main() {
    vec3 world = worldPosition();
    gl_Position = uViewProjection * vec4(world + safeNormalize(uEye - world) * CLEARANCE, 1.0);
}

#else
const float OPACITY = 0.6;

void main() {
    oColor = vec4(_SheerColor.rgb, _SheerColor.a * _Color.a * OPACITY);
}
#endif
