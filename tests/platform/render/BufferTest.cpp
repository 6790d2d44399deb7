#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/gpu/Buffer.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"

namespace engine {
namespace {

/// The squares of a picture of 8 x 4 pixels: square 0 is its left half, square 1 its right half.
std::vector<Vertex> Squares(std::initializer_list<int> columns) {
    std::vector<Vertex> corners;
    for (const int column : columns) {
        const auto left = static_cast<float>(4 * column), right = left + 4;
        for (const Vec2 corner : {Vec2(left, 0), Vec2(left, 4), Vec2(right, 4), Vec2(right, 0)})
            corners.push_back({Vec3(corner), Vec3(0, 0, -1), {}, kWhitePixel});
    }
    return corners;
}

/// The indices of the squares, the `nth` of those given to Squares.
std::vector<uint32_t> Indices(std::initializer_list<uint32_t> nths) {
    std::vector<uint32_t> indices;
    for (const uint32_t nth : nths) {
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(nth * 4 + corner);
    }
    return indices;
}

/// Which halves of the picture a worker's context lights, drawing the first square's indices of the buffer: "left",
/// "right" or "none". The first context clears the picture before it.
std::string DrawnOnAWorker(const gpu::Buffer& buffer) {
    static RenderTexture& picture = *new RenderTexture(8, 4);
    static Material& plain = *[] {
        auto* made = new Material(Shader::FromSource("vec4 Shade() { return vColor; }"), Blend::Opaque);
        made->twoSided = true;
        return made;
    }();
    const Viewpoint flat({}, Quat::Identity(), Mat4::Orthographic(0, 8, 0, 4, -1, 1), 4);
    const gpu::DrawCall call{.material = &plain, .buffer = &buffer, .indexCount = 6};
    gpu::Pass::Ready(call, {});
    // Made on the first context, for the worker to draw into.
    const gpu::Target target = gpu::Target::Of(picture);
    gpu::Pass::OnEveryContext(2, [&](int index) {
        gpu::Pass pass(target, flat);
        if (index == 1) return pass.Draw(call);
        pass.ClearColor(Color::Black());
        pass.ClearDepth();
    });
    const Image read = picture.Read();
    const bool left = read.At(1, 2).r > 0, right = read.At(5, 2).r > 0;
    return left && right ? "both" : left ? "left" : right ? "right" : "none";
}

// A worker's context keeps the vertex layout that it made for a buffer, which goes on reading the vertices' storage
// that it was made for, so each call that gives the vertices or the indices new storage has the workers make theirs
// anew (the software renderer finds the indices afresh at each draw, but GL promises that of neither). Each case draws
// the left square on a worker, then sends what has the same first indices name the right square.
TEST(Buffer, AWorkerDrawsWhatWasSentLastWhereverItWasStored) {
    Graphics::Start();
    ASSERT_GE(gpu::Context::StartWorkers(1), 1) << "no worker context could be made";
    const struct {
        const char* name;
        std::function<void(gpu::Buffer&)> send;
    } kCases[] = {
        {"vertices and indices, more of both",
         [](gpu::Buffer& buffer) { buffer.Upload(Squares({1, 0, 0}), Indices({0, 1})); }},
        {"vertices and indices, as many", [](gpu::Buffer& buffer) { buffer.Upload(Squares({1, 0}), Indices({0})); }},
        {"vertices only", [](gpu::Buffer& buffer) { buffer.UploadVertices(Squares({1, 0}), 16); }},
        {"indices only", [](gpu::Buffer& buffer) { buffer.UploadIndices(Indices({1, 0}), 12); }},
    };
    for (const auto& [name, send] : kCases) {
        SCOPED_TRACE(name);
        gpu::Buffer buffer;
        buffer.Upload(Squares({0, 1}), Indices({0}));
        EXPECT_EQ(DrawnOnAWorker(buffer), "left");
        send(buffer);
        EXPECT_EQ(DrawnOnAWorker(buffer), "right");
    }
}

}  // namespace
}  // namespace engine
