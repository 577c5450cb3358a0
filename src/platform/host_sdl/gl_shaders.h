#pragma once
// The renderer's shaders, valid both as GLSL 330 core and GLSL ES 300 once the version line is
// prepended: `in`/`out`, texture(), one fragment output, locations bound from the host.
namespace sk::shaders {

// Bone skinning for actors (SKINNED programs), put before their vertex source with MAX_BONES
// defined: the "Bones" uniform block holds three rows (vec4) per bone, world from bind; attributes
// aBones (palette slots) and aWeights. Gives Skinned(position, normal, out normal).
extern const char* const kSkinning;

// Lit surfaces: per-pixel wrapped diffuse from the sun, hemispherical ambient, a soft specular
// and rim, linear distance fog. Attributes: aPosition, aNormal, aUv, aColor (per vertex). With
// SKINNED defined (after kSkinning) the vertex moves by up to four bones; uModel is unused.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// The same before the cheaper frame, for the render bench's baseline (shadow matrix in clip space).
extern const char* const kLitVertexBaseline;
extern const char* const kLitFragmentBaseline;

// Depth only, from the sun, into the shadow map. Attribute: aPosition; skinned like the lit
// program when SKINNED is defined.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

// The sky and distant land where no geometry is, at the far plane. Attribute: aPosition (NDC).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Coloured, textured quads (particles, sprites, texts, blade trails, widgets, blob shadows), with
// fog for the ones in the world. Attributes: aPosition, aUv, aColor, aMode (per vertex: kind 0
// texture, 1 font coverage in red, 2 soft round shadow, 3 soft round particle, 4 colour alone;
// plus 8 additive, plus 16 fog). Output is premultiplied for the blend ONE, ONE_MINUS_SRC_ALPHA.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace sk::shaders
