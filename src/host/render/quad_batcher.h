/// Gathers a frame's quads and draws each run of them that shares a texture and a state with one call.
#pragma once

#include "host/render/color.h"
#include "host/render/geometry.h"

#include <array>
#include <vector>

namespace moru::host {

class QuadBatcher {
public:
    struct Vertex {
        /// In pixels from the bottom left corner of the window.
        float x;
        float y;
        float u;
        float v;
        /// Premultiplied. With an alpha of 0 it adds light, so additive drawing needs no state of its own.
        Color color;
    };
    /// Bottom left, bottom right, top left, top right.
    using Quad = std::array<Vertex, 4>;

    struct State {
        unsigned texture = 0;
        /// In whole pixels.
        Rect clip;
        bool blends = true;
        bool gray = false;

        bool operator==(const State&) const = default;
    };

    /// Needs a current OpenGL ES 2 context all its life. Throws std::runtime_error when a program does not compile.
    QuadBatcher();
    QuadBatcher(const QuadBatcher&) = delete;
    QuadBatcher& operator=(const QuadBatcher&) = delete;
    ~QuadBatcher();

    void add(const State& state, const Quad& quad);
    int quadCount() const { return static_cast<int>(_quads.size()); }
    int batchCount() const { return static_cast<int>(_batches.size()); }

    /// Clears the window to black, draws what was added and forgets it.
    void flush(Size windowPixels);

private:
    struct Batch {
        State state;
        std::size_t first = 0;
        int count = 0;
    };

    void draw(const Batch& batch) const;

    unsigned _plainProgram;
    unsigned _grayProgram;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
};

} // namespace moru::host
