/*
 * Turns a list of quads into as few OpenGL calls as their order allows. `add` only records,
 * extending the last batch or starting another; `flush` uploads all the quads at once and draws
 * the batches in the order they were added. The constructor binds the index and vertex buffers and
 * sets the blend function once, and `flush` and `draw` rely on these staying as they are. Colours
 * are premultiplied throughout, in the shaders as in the blending.
 */
#include "host/render/quad_batcher.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace moru::host {
namespace {

/// As many as 16-bit indices reach.
constexpr int MOST_QUADS_IN_BATCH = 65536 / 4;

// The values are the attribute locations. Both programs are bound to the same ones, so the arrays
// enabled in the constructor serve either program.
enum Attribute : GLuint { POSITION, TEXTURE_POINT, COLOR };

// Maps window pixels to the range -1 to 1: in a window 800 wide, x = 200 gives 200 / 800 * 2 - 1 =
// -0.5.
constexpr const char* VERTEX_SHADER = R"(
    uniform vec2 windowSize;
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 color;
    varying vec2 point;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / windowSize * 2.0 - 1.0, 0.0, 1.0);
        point = texturePoint;
        tint = color;
    })";

// Medium precision cannot address single pixels of an atlas page.
constexpr const char* FRAGMENT_INPUTS = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    varying vec2 point;
    varying vec4 tint;)";

constexpr const char* PLAIN_SHADER = "void main() { gl_FragColor = texture2D(image, point) * tint; }";

// The weights add up to more than 1, and a premultiplied colour must not outgrow its coverage.
constexpr const char* GRAY_SHADER = R"(
    void main() {
        vec4 c = texture2D(image, point) * tint;
        float coverage = max(max(c.r, c.g), max(c.b, c.a));
        gl_FragColor = vec4(vec3(min(0.4 * (c.r + c.g + c.b), coverage)), c.a);
    })";

// A deleted shader lives on while it is attached, so it goes when its program does. A failed
// compilation shows up as a failed link in `makeProgram`.
void attachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(const char* fragmentMain)
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, std::string(FRAGMENT_INPUTS) + fragmentMain);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXTURE_POINT, "texturePoint");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("the graphics driver refused a drawing program: ") + log.data());
    }
    return program;
}

// Bytes are normalised, so a channel of 255 reaches the shader as 1.0, while floats pass
// unchanged. The offset counts bytes from the start of the bound vertex buffer, although OpenGL
// takes it as a pointer.
void pointAttribute(Attribute attribute, int components, GLenum type, std::size_t offset)
{
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(QuadBatcher::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

QuadBatcher::QuadBatcher() : _plainProgram(makeProgram(PLAIN_SHADER)), _grayProgram(makeProgram(GRAY_SHADER))
{
    // The indices are the same for every batch and never change. Each quad is two triangles that
    // share the diagonal from bottom right to top left: quad 1 gets 4, 5, 6 and 6, 5, 7.
    std::vector<GLushort> indices;
    for (int quad = 0; quad < MOST_QUADS_IN_BATCH; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    for (const Attribute attribute : {POSITION, TEXTURE_POINT, COLOR})
        glEnableVertexAttribArray(attribute);
    // Adds the source to what its alpha leaves of the background, which suits premultiplied
    // colours; with an alpha of 0 the background stays whole and light is added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

QuadBatcher::~QuadBatcher()
{
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteProgram(_plainProgram);
    glDeleteProgram(_grayProgram);
}

void QuadBatcher::add(const State& state, const Quad& quad)
{
    // Only the last batch may grow, since joining an earlier one would change what covers what:
    // states A, A, B, A make three batches. A full batch is followed by another of the same state.
    if (_batches.empty() || _batches.back().state != state || _batches.back().count == MOST_QUADS_IN_BATCH)
        _batches.push_back({state, _quads.size()});
    ++_batches.back().count;
    _quads.push_back(quad);
}

void QuadBatcher::flush(Size windowPixels)
{
    glViewport(0, 0, static_cast<int>(windowPixels.width), static_cast<int>(windowPixels.height));
    // Clearing obeys the scissor, so a clip left from the last frame would limit it to that part
    // of the window.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    // A uniform belongs to its program, so each program needs the window's size set.
    for (const GLuint program : {_grayProgram, _plainProgram}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "windowSize"), static_cast<float>(windowPixels.width),
                    static_cast<float>(windowPixels.height));
    }
    glBufferData(GL_ARRAY_BUFFER, _quads.size() * sizeof(Quad), _quads.data(), GL_STREAM_DRAW);
    for (const Batch& batch : _batches)
        draw(batch);

    _quads.clear();
    _batches.clear();
}

void QuadBatcher::draw(const Batch& batch) const
{
    const State& state = batch.state;
    glUseProgram(state.gray ? _grayProgram : _plainProgram);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    (state.blends ? glEnable : glDisable)(GL_BLEND);
    glScissor(static_cast<int>(state.clip.x), static_cast<int>(state.clip.y), static_cast<int>(state.clip.width),
              static_cast<int>(state.clip.height));

    // OpenGL ES 2 cannot add a base to the indices. The attributes are pointed at the batch's
    // first quad instead, so that its indices start at 0 and stay within 16 bits.
    const std::size_t start = batch.first * sizeof(Quad);
    pointAttribute(POSITION, 2, GL_FLOAT, start + offsetof(Vertex, x));
    pointAttribute(TEXTURE_POINT, 2, GL_FLOAT, start + offsetof(Vertex, u));
    pointAttribute(COLOR, 4, GL_UNSIGNED_BYTE, start + offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, batch.count * 6, GL_UNSIGNED_SHORT, nullptr);
}

} // namespace moru::host
