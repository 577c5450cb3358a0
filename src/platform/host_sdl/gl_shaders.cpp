/*
 * Holds the GLSL text for lit surfaces, sun depth, sky and quads. Lit and depth vertices share
 * Skinned(), so an actor and its shadow bend alike. The depth pass fills the shadow map, and the
 * lit fragment reads it through vShadow after a look at the coarse cover grid. Its taps sit 0.75
 * texel off centre and filter up to one texel further, which is the 1.75 margin CoverCaster adds,
 * so a wider tap pattern needs a wider margin there. SHADOWS must be defined for both lit stages
 * or neither, because vShadow passes between them.
 */
#include "platform/host_sdl/gl_shaders.h"

namespace sk::shaders {

// Skinning, shared by every program that draws actors. Per bone the palette holds the top three
// rows of its world-from-bind matrix (the bottom row is 0 0 0 1). A software rasteriser pays per
// vertex for every bone it fetches, and most vertices follow one bone: they skip the others.
const char* const kSkinning = R"(
in vec4 aBones;
in vec4 aWeights;
layout(std140) uniform Bones { vec4 uBones[MAX_BONES * 3]; };
void AddBone(float bone, float w, inout vec4 r0, inout vec4 r1, inout vec4 r2) {
  int b = int(bone) * 3;
  r0 += uBones[b] * w;
  r1 += uBones[b + 1] * w;
  r2 += uBones[b + 2] * w;
}
vec3 Skinned(vec3 p, vec3 n, out vec3 normal) {
  int b = int(aBones.x) * 3;
  vec4 r0 = uBones[b], r1 = uBones[b + 1], r2 = uBones[b + 2];
  if (aWeights.y > 0.0) {
    r0 *= aWeights.x;
    r1 *= aWeights.x;
    r2 *= aWeights.x;
    AddBone(aBones.y, aWeights.y, r0, r1, r2);
    if (aWeights.z > 0.0) {
      AddBone(aBones.z, aWeights.z, r0, r1, r2);
      if (aWeights.w > 0.0) AddBone(aBones.w, aWeights.w, r0, r1, r2);
    }
  }
  normal = vec3(dot(r0.xyz, n), dot(r1.xyz, n), dot(r2.xyz, n));
  vec4 p4 = vec4(p, 1.0);
  return vec3(dot(r0, p4), dot(r1, p4), dot(r2, p4));
}
)";

// Skinned() stops at the first zero weight, so weights must be packed from x onward; with y at
// zero the first bone counts in full, whatever x holds. The normal is left unnormalised here and
// the fragment stage normalises it after interpolation. GlStaticBatches bakes the same position
// and normal products on the CPU, so a change to the unskinned branch must be made there too, or
// merged and single meshes will be lit differently.
const char* const kLitVertex = R"(
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec2 uTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;  // world to shadow-map texture space [0, 1]
out vec3 vShadow;
#endif
void main() {
  vColor = aColor;
#ifdef SKINNED
  vec3 normal;
  vec4 world = vec4(Skinned(aPosition, aNormal, normal), 1.0);
  vNormal = normal;
#else
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = mat3(uModel) * aNormal;
#endif
  vWorld = world.xyz;
  vUv = aUv * uTiling;
#ifdef SHADOWS
  // The sun's projection is orthographic, so its coordinates interpolate exactly.
  vShadow = (uShadowMatrix * world).xyz;
#endif
  gl_Position = uViewProj * world;
}
)";

// On a software rasteriser this program is most of a frame, so it spends per fragment only what
// varies per fragment: the sun direction comes normalised, powers are products, the shadow
// coordinate is interpolated, and faces the sun cannot reach skip the shadow taps.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec4 uTint;
uniform sampler2D uTexture;
uniform float uUseTexture;
uniform float uLit;
uniform float uAdditive;
uniform vec3 uLightDir;  // normalised, from the sun
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFog;
out vec4 fragColor;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
uniform sampler2D uShadowCover;  // a coarse grid over the map: 1 where some caster was drawn
// 1 in sunlight, 0 in shadow; four filtered taps (each a 2x2 compare) soften the edge. Most of
// the ground lies under no caster: one look at the coarse grid spares it the taps.
float sunlight(vec3 n, float ndl) {
  vec3 p = vShadow + mat3(uShadowMatrix) * (n * 0.03);
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  if (textureLod(uShadowCover, p.xy, 0.0).r < 0.5) return 1.0;
  float bias = 0.0015 + 0.003 * (1.0 - clamp(ndl, 0.0, 1.0));
  float d = p.z - bias;
  float o = uShadowTexel * 0.75;
  float lit = textureLod(uShadowMap, vec3(p.xy + vec2(-o, -o), d), 0.0) +
              textureLod(uShadowMap, vec3(p.xy + vec2(o, -o), d), 0.0) +
              textureLod(uShadowMap, vec3(p.xy + vec2(-o, o), d), 0.0) +
              textureLod(uShadowMap, vec3(p.xy + vec2(o, o), d), 0.0);
  return lit * 0.25;
}
#else
float sunlight(vec3 n, float ndl) { return 1.0; }
#endif
void main() {
  vec4 base = uColor * vColor;
  if (uUseTexture > 0.5) base *= texture(uTexture, vUv);
  if (uAdditive > 0.5) base *= 2.0 * uTint;
  vec3 rgb = base.rgb;
  if (uLit > 0.5) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -uLightDir;
    vec3 v = normalize(uCameraPos - vWorld);
    float ndl = dot(n, l);
    // Below -0.3 neither diffuse nor highlight is left for a shadow to take away.
    float sun = ndl > -0.3 ? sunlight(n, ndl) : 1.0;
    float diffuse = max((ndl + 0.3) / 1.3, 0.0) * mix(0.3, 1.0, sun);
    float s = max(dot(n, normalize(l + v)), 0.0);
    float s2 = s * s, s8 = s2 * s2 * s2 * s2, s16 = s8 * s8;
    float specular = s16 * s16 * s8 * 0.22 * step(0.0, ndl) * sun;  // s to the 40th
    // Sky above, ground bounce below and a little light thrown back onto faces turned from the sun,
    // so walls in shade keep their shape instead of going black.
    float hemi = 1.0 + 0.25 * n.y + 0.7 * max(-ndl, 0.0);
    // Rim: a cool edge from the sky side that lifts actors off the ground behind them.
    float e = 1.0 - max(dot(n, v), 0.0);
    float rim = e * e * sqrt(e) * (0.35 + 0.25 * max(n.y, 0.0));
    rgb = base.rgb * (uAmbient * hemi + uLightColor * diffuse) + uLightColor * specular +
          (uAmbient + uLightColor * 0.25) * rim * 0.8;
  }
  if (uFog > 0.5) {
    float d = length(uCameraPos - vWorld);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    rgb = mix(rgb, uFogColor, f);
  }
  fragColor = vec4(rgb, base.a);
}
)";

// Depth from the sun for the shadow map.
const char* const kDepthVertex = R"(
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() {
#ifdef SKINNED
  vec3 normal;
  gl_Position = uViewProj * vec4(Skinned(aPosition, vec3(0.0), normal), 1.0);
#else
  gl_Position = uViewProj * (uModel * vec4(aPosition, 1.0));
#endif
}
)";

// The colour goes nowhere, as RenderShadowMap sets the framebuffer's draw buffer to none; the
// rasteriser writes the depth. Writing gl_FragDepth here would replace that value and with it the
// polygon offset the pass sets against self-shadowing.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The sky behind everything: drawn at the far plane after the opaque pass, so only pixels no
// geometry covered pay for it. Above the horizon a gradient to the zenith with a glow toward the
// sun; below it distant fields on a plane under the level, fading into the horizon haze.
const char* const kSkyVertex = R"(
in vec3 aPosition;
out vec2 vNdc;
void main() {
  vNdc = aPosition.xy;
  gl_Position = vec4(aPosition.xy, 0.999999, 1.0);
}
)";

// The view ray runs between the pixel's unprojected near and far points, each divided by its own
// w. Below the horizon it meets the plane y = -3: from a camera at height 9 with dir.y -0.5, t is
// 12 / 0.5 = 24, haze is 0.15 and about 6% of the horizon colour is mixed in. The 0.02 floor keeps
// t finite near the horizon; there t reaches 600, haze clamps to 1 and the land ends in uHorizon,
// the same colour the upper branch starts from at dir.y = 0.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uHorizon;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uGround;
out vec4 fragColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}
void main() {
  vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
  vec3 zenith = mix(uHorizon, vec3(0.22, 0.38, 0.62), 0.55) * 0.9;
  vec3 rgb;
  if (dir.y >= 0.0) {
    rgb = mix(uHorizon, zenith, pow(dir.y, 0.6));
    float sun = max(dot(dir, -normalize(uLightDir)), 0.0);
    rgb += uLightColor * (pow(sun, 64.0) * 0.6 + pow(sun, 6.0) * 0.12);
  } else {
    // Fields on a plane a little under the level: patches of two tones, fading with distance.
    float t = (uCameraPos.y + 3.0) / max(-dir.y, 0.02);
    vec2 p = (uCameraPos + dir * t).xz;
    float n = noise(p * 0.12);
    vec3 field = uGround * (0.8 + 0.4 * n);
    float haze = clamp(t / 160.0, 0.0, 1.0);
    rgb = mix(field, uHorizon, haze * haze * (3.0 - 2.0 * haze));
  }
  fragColor = vec4(rgb, 1.0);
}
)";

// There is no model matrix: positions arrive already placed in the space uViewProj maps from, and
// fog measures its distance from them. The mode is a set of bits sent as a float, so half is added
// before truncation, lest 26.9999 become 26. It is passed flat because blending between vertices
// would make other modes; all vertices of a quad should carry the same one.
const char* const kQuadVertex = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in float aMode;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
flat out int vMode;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  vMode = int(aMode + 0.5);
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The mode splits into kind (low three bits), 8 for additive, 16 for fog and the rim width from
// RIM_SHIFT up, so RIM_SHIFT must be at least 5. A fogged additive particle is 3 + 8 + 16 = 27.
// For kind 5 a width of 12 means 3 texels: at one texel per pixel, coverage is full at d = 2.5,
// half at 3 and gone at 3.5. Kind 4 matches no branch and keeps the vertex colour. Fog is mixed in
// before the multiplication by alpha, so it too fades with the quad's coverage.
const char* const kQuadFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
flat in int vMode;
uniform sampler2D uTexture;
uniform sampler2D uFont;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  int kind = vMode & 7;
  // Derivatives taken where every fragment runs, so both textures pick their mip as texture() would.
  vec2 dx = dFdx(vUv), dy = dFdy(vUv);
  if (kind == 0) {
    c *= textureGrad(uTexture, vUv, dx, dy);
  } else if (kind == 1) {
    c.a *= textureGrad(uFont, vUv, dx, dy).r;
  } else if (kind == 5) {
    // The rim field: distance outside the letter in texels (up to RIM_TEXELS), cut at the width
    // the mode carries above RIM_SHIFT in quarter texels, antialiased over a pixel.
    float d = (1.0 - textureGrad(uFont, vUv, dx, dy).r) * RIM_TEXELS;
    float texelsPerPixel = max(length(dx), length(dy)) * float(textureSize(uFont, 0).x);
    c.a *= clamp((float(vMode >> RIM_SHIFT) * 0.25 - d) / max(texelsPerPixel, 1.0) + 0.5, 0.0, 1.0);
  } else if (kind < 4) {
    float r = length(vUv * 2.0 - 1.0);
    c.a *= 1.0 - smoothstep(kind == 2 ? 0.15 : 0.35, 1.0, r);
  }
  if ((vMode & 16) != 0) {
    float d = length(uCameraPos - vWorld);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  if (c.a <= 0.002) discard;
  // Premultiplied; an additive quad covers nothing, so it only adds.
  fragColor = vec4(c.rgb * c.a, (vMode & 8) != 0 ? 0.0 : c.a);
}
)";

}  // namespace sk::shaders
