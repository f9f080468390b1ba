// A renderer that draws nothing and writes down what a visit asked of it, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace testsupport {

class RecordingRenderer : public engine::Renderer {
public:
    // "triangles", "clip 0.5 inverted", "clip content", "clip end", "grid", "grid end".
    std::vector<std::string> calls;
    // The mesh and transform of the last grid end.
    engine::GridMesh lastMesh;
    engine::AffineTransform lastGridTransform;

    void drawScene(engine::Scene*) override {}
    void drawTriangles(engine::Texture2D*, const engine::BlendFunc&, const engine::Triangles&,
                       const engine::AffineTransform&) override {
        calls.push_back("triangles");
    }
    bool beginClip(float alphaThreshold, bool inverted) override {
        std::string threshold = std::to_string(alphaThreshold);
        threshold.erase(threshold.find_last_not_of('0') + 1);
        if (threshold.back() == '.')
            threshold.pop_back();
        calls.push_back("clip " + threshold + (inverted ? " inverted" : ""));
        return true;
    }
    void beginClipContent() override { calls.push_back("clip content"); }
    void endClip() override { calls.push_back("clip end"); }
    void beginGrid() override { calls.push_back("grid"); }
    void endGrid(const engine::GridMesh& mesh, const engine::AffineTransform& transform) override {
        calls.push_back("grid end");
        lastMesh = mesh;
        lastGridTransform = transform;
    }
};

}  // namespace testsupport
