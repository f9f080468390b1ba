/*
 * Turns a particle file or a ready configuration into a scene node that steps a simulation on
 * update and draws its live particles as one batch of textured triangles. The init overloads
 * funnel into the one taking a configuration and a texture, which also starts emission. On update
 * the simulation receives a spawn origin in the space picked by the position type; getQuads later
 * carries particle origins back into node space, so spawnOrigin and originToNode must change
 * together. draw then expands the quads into vertices, in buffers the node keeps between frames.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/ResetRegistry.h"
#include "engine/particles/ParticleConfigReader.h"
#include "engine/particles/ParticleTexture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

// Clamps before scaling, so an overbright colour saturates instead of wrapping: 1.5 gives 255, and
// 0.5 gives 127.5, rounded to 128.
uint8_t toByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

// The broken files said already in this run: each is reported once, however often it is loaded.
std::set<std::string>& reportedBrokenFiles() {
    // The set is not freed, so the pointer held by the reset callback stays valid however late the
    // registry runs it.
    static std::set<std::string>* reported = [] {
        auto* files = new std::set<std::string>();
        ResetRegistry::add("ParticleSystem", [files] { files->clear(); });
        return files;
    }();
    return *reported;
}

void reportBrokenFile(const std::string& plistFile, const std::string& error) {
    // insert reports false for a name already in the set, which ends repeat reports here.
    if (!reportedBrokenFiles().insert(plistFile).second)
        return;
    std::fprintf(stderr, "tulagala: particle file %s is broken: %s\n", plistFile.c_str(), error.c_str());
    traceMissing(plistFile);
}

// Two triangles per quad over corners ordered bottom-left, bottom-right, top-left, top-right.
const std::vector<uint16_t>& quadIndices(size_t quads) {
    // The list is shared and only grows, so it may hold more than was asked for; callers must
    // derive the index count from their own quads. Quad 1 has base 4 and adds 4, 5, 6, 6, 5, 7.
    static std::vector<uint16_t> indices;
    for (size_t q = indices.size() / 6; q < quads; ++q) {
        auto base = static_cast<uint16_t>(q * 4);
        for (uint16_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<uint16_t>(base + corner));
    }
    return indices;
}

// Values shared by all quads of one draw. texW and texH are divisors and must not be zero; draw
// passes 1 when there is no texture.
struct DrawLooks {
    Color3B tint;
    uint8_t opacity;
    bool premultiply;
    float texW, texH;
};

void appendQuad(const ParticleQuad& q, const DrawLooks& looks, std::vector<Vertex>& out) {
    float half = q.size * 0.5f;
    // Unturned particles are common and spare the trigonometry.
    float angle = q.rotation * kRadiansPerDegree;
    // At 90 degrees c is 0 and s is 1, so the top-right offset (h, h) becomes (h, -h), the bottom
    // right.
    float c = angle == 0 ? 1.0f : std::cos(angle), s = angle == 0 ? 0.0f : std::sin(angle);
    // Clockwise rotation of the corner offsets.
    auto corner = [&](float x, float y) { return q.position + Vec2(x * c + y * s, -x * s + y * c); };
    float alpha = q.color.a * looks.opacity / 255.0f;
    // A source factor of ONE does not multiply by alpha while blending, so the colour is scaled by
    // it here. White at alpha 0.5 and full opacity becomes 128 in all four channels.
    float shade = looks.premultiply ? alpha : 1.0f;
    Color4B colour(toByte(q.color.r * looks.tint.r / 255.0f * shade), toByte(q.color.g * looks.tint.g / 255.0f * shade),
                   toByte(q.color.b * looks.tint.b / 255.0f * shade), toByte(alpha));
    // Texture pixels become 0 to 1 coordinates: on a texture 64 wide, a rect from 16 to 48 gives
    // 0.25 and 0.75.
    float left = q.textureRect.getMinX() / looks.texW, right = q.textureRect.getMaxX() / looks.texW;
    float top = q.textureRect.getMinY() / looks.texH, bottom = q.textureRect.getMaxY() / looks.texH;
    // The corner order must match quadIndices. The rect is measured from the top of the texture,
    // so the bottom corners take its larger y.
    out.push_back({corner(-half, -half), colour, Vec2(left, bottom)});
    out.push_back({corner(half, -half), colour, Vec2(right, bottom)});
    out.push_back({corner(-half, half), colour, Vec2(left, top)});
    out.push_back({corner(half, half), colour, Vec2(right, top)});
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    return createAutoreleased<ParticleSystem>(config, texture);
}

// Gives back the reference taken in setTextureWithRect.
ParticleSystem::~ParticleSystem() {
    if (_texture)
        _texture->release();
}

bool ParticleSystem::init() { return init(ParticleConfig(), nullptr); }

// A missing or broken file still returns true, leaving an inert node the caller can add to a scene
// as usual.
bool ParticleSystem::init(const std::string& plistFile) {
    _fileName = plistFile;
    std::string path = FileUtils::getInstance().fullPathForName(plistFile);
    std::string text, error;
    ParticleConfig config;
    if (path.empty() || !FileUtils::getInstance().readText(path, text)) {
        traceMissing(plistFile);
    } else if (!ParticleConfigReader::readText(text, config, error)) {
        reportBrokenFile(plistFile, error);
    } else {
        // Passes the resolved path, not the requested name, because the picture is looked for
        // beside the particle file.
        return init(config, ParticleTexture::load(config, path));
    }
    // The stand-in: an empty system that never emits.
    init(ParticleConfig(), nullptr);
    // Must follow init, whose reset starts emission.
    stopSystem();
    return true;
}

bool ParticleSystem::init(const ParticleConfig& config, Texture2D* texture) {
    if (!Node::init())
        return false;
    _simulation = ParticleSimulation(config);
    // The constructor stores the configuration as it comes, so the count is also sent through its
    // setter.
    _simulation.setTotalParticles(config.totalParticles);
    setTexture(texture);
    // A new simulation begins inactive; without this reset the system would emit nothing until
    // started.
    _simulation.reset();
    return true;
}

void ParticleSystem::setEmissionRate(float perSecond) {
    // NaN, infinity and negative rates all become 0.
    _simulation.mutableConfig().emissionRate = std::isfinite(perSecond) ? std::max(0.0f, perSecond) : 0.0f;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    Rect whole = texture ? Rect(Vec2(), texture->getContentSize()) : Rect();
    setTextureWithRect(texture, whole);
}

// Retains the new texture before releasing the old one: when both are the same object, the reverse
// order could destroy it in between.
void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    if (texture)
        texture->retain();
    if (_texture)
        _texture->release();
    _texture = texture;
    _textureRect = rect;
}

// Changes a copy, so getBlendFunc still reports the configured blend. draw reads the resulting ONE
// as the sign to premultiply vertex colours.
BlendFunc ParticleSystem::getDrawBlendFunc() const {
    BlendFunc blend = getBlendFunc();
    if (_texture && _texture->hasPremultipliedAlpha() && blend.src == BlendFunc::SRC_ALPHA)
        blend.src = BlendFunc::ONE;
    return blend;
}

// Free particles are born in world space and stay put when the node moves; relative ones are born
// in the parent's space and follow only the parent. Grouped ones start at the node's own zero and
// move with it.
Vec2 ParticleSystem::spawnOrigin() const {
    switch (getPositionType()) {
        case PositionType::FREE:
            return convertToWorldSpace(Vec2::ZERO);
        case PositionType::RELATIVE:
            return getNodeToParentTransform().apply(Vec2::ZERO);
        case PositionType::GROUPED:
            break;
    }
    return Vec2::ZERO;
}

// Inverse of the mapping in spawnOrigin: while the node stands still, a newborn's origin comes
// back as the node's zero, and once it has moved, older particles trail behind.
AffineTransform ParticleSystem::originToNode() const {
    switch (getPositionType()) {
        case PositionType::FREE:
            return getWorldToNodeTransform();
        case PositionType::RELATIVE:
            return getParentToNodeTransform();
        case PositionType::GROUPED:
            break;
    }
    return AffineTransform::IDENTITY;
}

void ParticleSystem::getQuads(std::vector<ParticleQuad>& out) const {
    out.clear();
    const std::vector<Particle>& particles = getParticles();
    out.reserve(particles.size());
    AffineTransform toNode = originToNode();
    // Effects authored for y-down are mirrored top to bottom, spin included.
    float mirror = getConfig().yCoordFlipped ? -1.0f : 1.0f;
    for (const Particle& p : particles) {
        ParticleQuad quad;
        // Only the origin goes through the transform; the offset is added as node units. With a
        // mirror of -1, an offset of (3, 5) counts as (3, -5).
        quad.position = toNode.apply(p.origin) + Vec2(p.offset.x, p.offset.y * mirror);
        quad.size = p.size;
        quad.rotation = p.rotation * mirror;
        quad.color = p.color;
        quad.textureRect = _textureRect;
        out.push_back(quad);
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    _simulation.step(dt, spawnOrigin());
    // Checked after the step, so the node goes in the same update in which its last particle dies.
    // The inert system left by a failed load qualifies at its first update.
    if (_autoRemoveOnFinish && !isActive() && getParticleCount() == 0 && _parent)
        removeWhenFinished();
}

void ParticleSystem::removeWhenFinished() {
    // Lives until the end of the frame: this runs inside its own update.
    retain();
    autorelease();
    removeFromParent();
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!renderer || getParticleCount() == 0)
        return;
    // A texture without pixels would make appendQuad divide by zero.
    if (_texture && (_texture->getPixelsWide() <= 0 || _texture->getPixelsHigh() <= 0))
        return;
    getQuads(_drawQuads);
    BlendFunc blend = getDrawBlendFunc();
    // Premultiplying follows the final source factor, so it also applies when the configuration
    // itself asks for ONE.
    DrawLooks looks{getDisplayedColor(), displayedOpacity, blend.src == BlendFunc::ONE,
                    _texture ? float(_texture->getPixelsWide()) : 1.0f,
                    _texture ? float(_texture->getPixelsHigh()) : 1.0f};
    _drawVertices.clear();
    for (const ParticleQuad& quad : _drawQuads)
        appendQuad(quad, looks, _drawVertices);
    const std::vector<uint16_t>& indices = quadIndices(_drawQuads.size());
    Triangles triangles;
    triangles.vertices = _drawVertices.data();
    triangles.vertexCount = static_cast<uint32_t>(_drawVertices.size());
    triangles.indices = indices.data();
    // Counted from the quads, not from the shared list: 3 quads use 12 vertices and 18 indices.
    triangles.indexCount = static_cast<uint32_t>(_drawQuads.size() * 6);
    renderer->drawTriangles(_texture, blend, triangles, transform);
}

}  // namespace engine
