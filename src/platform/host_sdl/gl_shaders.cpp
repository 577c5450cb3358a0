#include "platform/host_sdl/gl_shaders.h"

namespace sk::shaders {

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
void main() {
  vColor = aColor;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv * uTiling;
  gl_Position = uViewProj * world;
}
)";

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
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFog;
out vec4 fragColor;
void main() {
  vec4 base = uColor * vColor;
  if (uUseTexture > 0.5) base *= texture(uTexture, vUv);
  if (uAdditive > 0.5) base *= 2.0 * uTint;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -normalize(uLightDir);
  vec3 v = normalize(uCameraPos - vWorld);
  float ndl = dot(n, l);
  float diffuse = max((ndl + 0.3) / 1.3, 0.0);
  vec3 h = normalize(l + v);
  float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.22 * step(0.0, ndl);
  float hemi = 0.55 + 0.45 * n.y;
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.35;
  vec3 lit = base.rgb * (uAmbient * hemi + uLightColor * diffuse) + uLightColor * specular + uAmbient * rim;
  vec3 rgb = mix(base.rgb, lit, uLit);
  float d = length(uCameraPos - vWorld);
  float f = uFog * clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  rgb = mix(rgb, uFogColor, f);
  fragColor = vec4(rgb, base.a);
}
)";

const char* const kQuadVertex = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kQuadFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFog;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uMode == 0) {
    c *= texture(uTexture, vUv);
  } else if (uMode == 1) {
    c.a *= texture(uTexture, vUv).r;
  } else {
    float r = length(vUv * 2.0 - 1.0);
    if (uMode == 2) c.a *= 1.0 - smoothstep(0.15, 1.0, r);
    else c.a *= 1.0 - smoothstep(0.35, 1.0, r);
  }
  float d = length(uCameraPos - vWorld);
  float f = uFog * clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  c.rgb = mix(c.rgb, uFogColor, f);
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

}  // namespace sk::shaders
