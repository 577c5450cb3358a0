// The lit program as it was before the frame was made cheaper, kept so that the render bench
// measures before and after in one run. The shadow matrix it takes is the sun's clip space.
#include "platform/host_sdl/gl_shaders.h"

namespace sk::shaders {

// There is no SKINNED branch, so each vertex follows uModel alone. No shadow coordinate is passed
// on either: the fragment stage derives it from vWorld. With SHADOWS defined this source therefore
// links with kLitFragmentBaseline but not with kLitFragment, which expects vShadow.
const char* const kLitVertexBaseline = R"(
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
void main() {
  vColor = aColor;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv * uTiling;
  gl_Position = uViewProj * world;
}
)";

// sunlight() maps clip space to texture space itself, -1 to 0 and 1 to 1, so it needs the plain
// view-projection that RenderShadowMap keeps in shadowClip_. Given shadowMatrix_, which already
// holds that step, it would squeeze the map into the range 0.5 to 1. Diffuse wraps past the
// terminator: ndl of 1 gives 1, 0 gives about 0.23 and -0.3 gives 0, and full shadow leaves 30% of
// it. The lighting and fog are worked out for every fragment and then weighted by uLit and uFog,
// so values between 0 and 1 blend, where kLitFragment switches at 0.5.
const char* const kLitFragmentBaseline = R"(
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
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFog;
out vec4 fragColor;
#ifdef SHADOWS
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
// 1 in sunlight, 0 in shadow; four filtered taps (each a 2x2 compare) soften the edge.
float sunlight(vec3 n, vec3 l) {
  vec4 s = uShadowMatrix * vec4(vWorld + n * 0.03, 1.0);
  vec3 p = s.xyz / s.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.0015 + 0.003 * (1.0 - clamp(dot(n, l), 0.0, 1.0));
  float d = p.z - bias;
  float o = uShadowTexel * 0.75;
  float lit = texture(uShadowMap, vec3(p.xy + vec2(-o, -o), d)) + texture(uShadowMap, vec3(p.xy + vec2(o, -o), d)) +
              texture(uShadowMap, vec3(p.xy + vec2(-o, o), d)) + texture(uShadowMap, vec3(p.xy + vec2(o, o), d));
  return lit * 0.25;
}
#else
float sunlight(vec3 n, vec3 l) { return 1.0; }
#endif
void main() {
  vec4 base = uColor * vColor;
  if (uUseTexture > 0.5) base *= texture(uTexture, vUv);
  if (uAdditive > 0.5) base *= 2.0 * uTint;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -normalize(uLightDir);
  vec3 v = normalize(uCameraPos - vWorld);
  float ndl = dot(n, l);
  float sun = uLit > 0.5 ? sunlight(n, l) : 1.0;
  float diffuse = max((ndl + 0.3) / 1.3, 0.0) * mix(0.3, 1.0, sun);
  vec3 h = normalize(l + v);
  float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.22 * step(0.0, ndl) * sun;
  // Sky above, ground bounce below and a little light thrown back onto faces turned from the sun,
  // so walls in shade keep their shape instead of going black.
  float hemi = 1.0 + 0.25 * n.y + 0.7 * max(-ndl, 0.0);
  // Rim: a cool edge from the sky side that lifts actors off the ground behind them.
  float rim = pow(1.0 - max(dot(n, v), 0.0), 2.5) * (0.35 + 0.25 * max(n.y, 0.0));
  vec3 lit = base.rgb * (uAmbient * hemi + uLightColor * diffuse) + uLightColor * specular +
             (uAmbient + uLightColor * 0.25) * rim * 0.8;
  vec3 rgb = mix(base.rgb, lit, uLit);
  float d = length(uCameraPos - vWorld);
  float f = uFog * clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  rgb = mix(rgb, uFogColor, f);
  fragColor = vec4(rgb, base.a);
}
)";

}  // namespace sk::shaders
