/*
 * Draws lists of triangles with OpenGL ES 3, either into a window or into a texture that is read
 * back as a picture. Both ways go through one Draw, which uploads textures and vertices, fills the
 * masks, and only then draws the visible batches, since these sample the masks. One vertex buffer
 * and one set of blend settings are shared throughout, so a step that changes GL state has to put
 * back what the next one relies on. Colours are premultiplied by alpha all the way to the
 * framebuffer. After a scene change, spare loading time goes into warming up the driver's shaders.
 */
#include "engine/backend/gl_graphics.h"

#include <SDL2/SDL.h>

#include <array>
#include <chrono>

#include "engine/backend/gl_textures.h"
#include "engine/backend/text_cache.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace {

constexpr Color kBars = Color::Hex(0x5B2A4E);

constexpr const char* kVertexShader = R"(#version 300 es
    uniform vec2 size;
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 corner;
    layout(location = 2) in vec4 tint;
    out vec2 uv;
    flat out vec4 ink;
    void main() {
        uv = corner;
        ink = tint;
        gl_Position = vec4(position / size * 2.0 - 1.0, 0.0, 1.0);
    })";

// This is a fmt template: doubled braces come out as single ones, and the lone pair is replaced by
// an entry of kPixels. The mask is read by pixel position, not by uv, so origin has to be taken
// off first. With the picture starting at x = 100 in the window, the pixel centred on 100.5 reads
// column 0 of the mask.
constexpr const char* kFragmentShader = R"(#version 300 es
    precision highp float;
    uniform sampler2D picture, mask;
    uniform vec2 origin;
    in vec2 uv;
    flat in vec4 ink;
    out vec4 pixel;
    float masked() {{ return texelFetch(mask, ivec2(gl_FragCoord.xy - origin), 0).r; }}
    void main() {{
        vec4 texel = texture(picture, uv);
        pixel = {};
    }})";

/// In the order of DrawList::Pass.
constexpr std::array kPixels{"texel * ink", "texel * ink * masked()", "texel * ink * (1.0 - masked())", "vec4(texel.a)",
                             "vec4(clamp((texel.a - 0.5) * 8.0 + 0.5, 0.0, 1.0))"};

class Context {
public:
    // The window is owned before the context is made, so if this throws, window_ still destroys
    // it.
    explicit Context(SDL_Window* window) : window_(window, SDL_DestroyWindow), context_(SDL_GL_CreateContext(window)) {
        if (!context_) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
        SDL_GL_SetSwapInterval(1);
    }
    // The context is deleted in the body, and window_ destroys the window only after that.
    ~Context() { SDL_GL_DeleteContext(context_); }
    SDL_Window* Window() const { return window_.get(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    SDL_GLContext context_;
};

struct Program {
    GLuint name = 0;
    GLint size = -1, origin = -1;
};

// Compile errors are not looked at one by one: a shader that failed to compile makes the link
// fail, and that is checked. The sampler "picture" keeps its default of texture unit 0, while
// "mask" is set to unit 1. A uniform that the chosen expression does not use may get location -1,
// which glUniform ignores.
Program LinkProgram(const char* pixel) {
    const GLuint program = glCreateProgram();
    const std::string fragment = fmt::format(kFragmentShader, pixel);
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), std::pair(GL_FRAGMENT_SHADER, fragment.c_str())}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // A shader that is still attached is only marked here, and goes when its program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("this OpenGL driver cannot run the game's shaders");
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return {program, glGetUniformLocation(program, "size"), glGetUniformLocation(program, "origin")};
}

using Clock = std::chrono::steady_clock;

/// A way of drawing that software GL builds a shader for the first time it meets it.
struct Rehearsal {
    // What is drawn into: the window, a colour texture or a one-channel mask. Halving is a blit
    // between two textures, so pass and blend play no part in it.
    enum class Target { Window, Picture, Mask, Halving };
    Target target;
    DrawList::Pass pass = DrawList::Pass::Plain;
    bool blend = true;
};

/// Which sides of a picture are a power of two: each of the four is a shader of its own. Pictures and their halved
/// copies mostly have neither, so those come first.
constexpr int kSideKinds = 4;

constexpr auto kRehearsals = [] {
    using enum Rehearsal::Target;
    using enum DrawList::Pass;
    const Rehearsal ways[] = {{Window, Plain, true},  {Window, Plain, false},  {Halving},
                              {Picture, Plain, true}, {Picture, Plain, false}, {Window, InsideMask},
                              {Window, OutsideMask},  {Mask, MaskShape},       {Mask, MaskField},
                              {Picture, InsideMask},  {Picture, OutsideMask}};
    // All the ways come with side kind 0 first, then all with kind 1, and so on. With 11 ways,
    // entry 12 is way 12 % 11 = 1 with kind 12 / 11 = 1.
    std::array<std::pair<Rehearsal, int>, std::size(ways) * kSideKinds> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = {ways[i % std::size(ways)], static_cast<int>(i / std::size(ways))};
    return all;
}();

// Clearing bypasses blending, so the colour is premultiplied here to match what the batches leave
// behind.
void ClearTo(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The member context_ is declared first, so it exists before anything that needs GL and is
// destroyed after the textures and framebuffers that live in it.
class GlGraphics final : public Graphics {
public:
    GlGraphics(SDL_Window* window, const std::filesystem::path& assetFolder)
        : context_(window), texts_(assetFolder / "fonts/Quicksand-Bold.ttf") {
        for (std::size_t i = 0; i < kPixels.size(); ++i) programs_[i] = LinkProgram(kPixels[i]);
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        // This buffer stays bound for good. The attribute pointers below refer to it, and later
        // glBufferData calls replace its contents without the layout having to be described again.
        // Binding another array buffer elsewhere would send the vertices to the wrong place.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        using Vertex = DrawList::Vertex;
        const auto describe = [](GLuint index, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(index);
            // Anything but floats is normalised, so a colour byte of 255 reaches the shader as
            // 1.0.
            glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  reinterpret_cast<void*>(offset));
        };
        describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        // The source factor is ONE because colours are already multiplied by their alpha;
        // GL_SRC_ALPHA would darken soft edges twice.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    Vec2 PictureSize() const override { return Letterbox(SurfaceSize()).Size(); }

    void Show(const DrawList& list) override {
        Draw(list, 0, Letterbox(SurfaceSize()).min);
        SDL_GL_SwapWindow(context_.Window());
        // With nothing on a display to wait for, frames would pile up undrawn.
        if (SDL_GetWindowFlags(context_.Window()) & SDL_WINDOW_HIDDEN) glFinish();
        texts_.Age();
    }

    // Reads back what Draw left in the target, which works because Draw ends with that framebuffer
    // bound, even after a rehearsal. The result is turned from premultiplied to straight alpha: a
    // channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 has nothing to divide by
    // and 255 needs no change, so both are skipped. The limit of 255 catches a channel that
    // rounding left above its alpha.
    TexturePtr Capture(const DrawList& list) override {
        GlSurface target(static_cast<int>(list.size.x), static_cast<int>(list.size.y));
        Draw(list, target.Framebuffer(), {});
        const TexturePtr picture = Texture::Create(target.width, target.height);
        glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, picture->Texels().data());
        for (Texel& texel : picture->Texels()) {
            if (texel.a == 0 || texel.a == 255) continue;
            for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b})
                *channel = std::min(*channel * 255 / texel.a, 255);
        }
        return picture;
    }

    TexturePtr RenderText(const TextRequest& request) override { return texts_.Get(request); }

    // Only the GL copies and masks go; the next Draw makes again what it needs. The flag set here
    // is taken by that same Draw, and the clock starts now so that the time spent loading counts
    // against the rehearsal.
    void DropTextures() override {
        textures_.Clear();
        masks_.clear();
        // The first scene of a launch is shown without delay; the next ones take their time.
        rehearsing_ = ++loads_ > 1;
        loadStart_ = Clock::now();
    }

private:
    Vec2 SurfaceSize() const {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(context_.Window(), &width, &height);
        return {width, height};
    }

    void Draw(const DrawList& list, GLuint framebuffer, Vec2 origin) {
        const int width = static_cast<int>(list.size.x), height = static_cast<int>(list.size.y);
        // Preparing textures and drawing masks both change the framebuffer binding, and masks the
        // viewport too. That is why the real target is bound only after them.
        textures_.Prepare(list);
        glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(DrawList::Vertex), list.vertices.data(),
                     GL_STREAM_DRAW);
        DrawMasks(list, width, height);

        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(static_cast<int>(origin.x), static_cast<int>(origin.y), width, height);
        // Clearing ignores the viewport but obeys the scissor. So the whole window is cleared to
        // the bar colour first, and the scissor then confines the background to the picture's own
        // rectangle.
        if (framebuffer == 0 && SurfaceSize() != list.size) {
            ClearTo(kBars);
            glScissor(static_cast<int>(origin.x), static_cast<int>(origin.y), width, height);
            glEnable(GL_SCISSOR_TEST);
        }
        ClearTo(list.background);
        glDisable(GL_SCISSOR_TEST);
        DrawBatches(list.batches, list.size, origin);
        if (std::exchange(rehearsing_, false)) Rehearse(framebuffer);
    }

    void DrawMasks(const DrawList& list, int width, int height) {
        int count = 0;
        // Finds the highest mask in use: batches that refer to masks 0 and 2 give a count of 3.
        // Plain batches are left out, as they read no mask.
        for (const DrawList::Batch& batch : list.batches) {
            if (batch.pass != DrawList::Pass::Plain) count = std::max(count, batch.mask + 1);
        }
        // The masks all have one size, so looking at the first is enough. When the size changes,
        // all are dropped and made anew below; otherwise spare ones are kept for later lists.
        if (!masks_.empty() && (masks_[0]->width != width || masks_[0]->height != height)) masks_.clear();
        while (std::ssize(masks_) < count) masks_.push_back(std::make_unique<GlSurface>(width, height, GL_R8));

        glViewport(0, 0, width, height);
        // With GL_MAX, overlapping shapes in a mask keep the larger coverage. Two soft edges of
        // 0.5 stay at 0.5, where adding would make them solid.
        glBlendEquation(GL_MAX);
        for (int mask = 0; mask < count; ++mask) {
            glBindFramebuffer(GL_FRAMEBUFFER, masks_[mask]->Framebuffer());
            ClearTo(Color::Clear());
            // The search is binary, so maskBatches must be sorted by mask. A mask without batches
            // gives an empty range and stays as cleared.
            DrawBatches(std::ranges::equal_range(list.maskBatches, mask, {}, &DrawList::Batch::mask), list.size, {});
        }
        glBlendEquation(GL_FUNC_ADD);
    }

    // Expects blending to be on at entry and leaves it on at the end. In between, state is changed
    // only where a batch differs from the one before.
    void DrawBatches(std::span<const DrawList::Batch> batches, Vec2 size, Vec2 origin) {
        const Program* inUse = nullptr;
        bool blending = true;
        for (const DrawList::Batch& batch : batches) {
            if (batch.solid == blending) {
                blending = !batch.solid;
                blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            }
            const Program& program = programs_[static_cast<int>(batch.pass)];
            // As inUse starts out null, the first batch of each call sets the uniforms again. This
            // matters because the programs keep their values between calls, while size and origin
            // may differ from one target to the next.
            if (std::exchange(inUse, &program) != &program) {
                glUseProgram(program.name);
                glUniform2f(program.size, size.x, size.y);
                glUniform2f(program.origin, origin.x, origin.y);
            }
            if (batch.pass == DrawList::Pass::InsideMask || batch.pass == DrawList::Pass::OutsideMask) {
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, masks_[batch.mask]->Name());
                // Unit 0 has to be active again, or the picture bound below would replace the
                // mask.
                glActiveTexture(GL_TEXTURE0);
            }
            glBindTexture(GL_TEXTURE_2D, textures_.NameOf(batch));
            glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        }
        glEnable(GL_BLEND);
    }

    /// Software GL builds a shader anew for each new mix of state, such as a picture with a side that is a power of
    /// two, a texture to draw into, or blending, and each takes tens of milliseconds. So while a scene loads, the mixes
    /// that the game can meet are drawn with nothing to show, as many as the load has time for, and are then ready in
    /// play.
    void Rehearse(GLuint framebuffer) {
        constexpr auto kLoad = std::chrono::milliseconds(200);
        // The time runs from DropTextures, so a load that took more than 200 ms itself rehearses
        // nothing. Progress is kept in rehearsed_, and the next load carries on from there. The
        // limit is checked between draws, so the last one may overrun it.
        if (rehearsed_ == kRehearsals.size() || Clock::now() - loadStart_ > kLoad) return;
        if (!scratch_[0]) {
            for (int kind = 0; kind < kSideKinds; ++kind) {
                // Bit 0 of kind makes the width a power of two and bit 1 the height: kind 0 is 3
                // by 3, kind 1 is 4 by 3, kind 2 is 3 by 4 and kind 3 is 4 by 4.
                scratch_[kind] = std::make_unique<GlSurface>(kind & 1 ? 4 : 3, kind & 2 ? 4 : 3);
            }
            scratchMask_ = std::make_unique<GlSurface>(3, 3, GL_R8);
            scratchPicture_ = std::make_unique<GlSurface>(3, 3);
        }
        // Three vertices at the same point cover no pixels, and the empty scissor box below rules
        // out any output as well. The draw call still reaches the driver with its full state.
        const std::array<DrawList::Vertex, 3> nothing{};
        glBufferData(GL_ARRAY_BUFFER, sizeof(nothing), nothing.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, scratchMask_->Name());
        glActiveTexture(GL_TEXTURE0);
        glScissor(0, 0, 0, 0);
        for (; rehearsed_ < kRehearsals.size() && Clock::now() - loadStart_ < kLoad; ++rehearsed_) {
            using enum Rehearsal::Target;
            const auto& [way, kind] = kRehearsals[rehearsed_];
            GlSurface& picture = *scratch_[kind];
            if (way.target == Halving) {
                // Framebuffer() binds what it creates on its first call, so both names are fetched
                // before either binding is made.
                const GLuint from = picture.Framebuffer(), to = scratchPicture_->Framebuffer();
                glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
                glBlitFramebuffer(0, 0, picture.width, picture.height, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_LINEAR);
                continue;
            }
            glBindFramebuffer(GL_FRAMEBUFFER, way.target == Window ? 0
                                              : way.target == Mask ? scratchMask_->Framebuffer()
                                                                   : scratchPicture_->Framebuffer());
            glUseProgram(programs_[static_cast<int>(way.pass)].name);
            glBindTexture(GL_TEXTURE_2D, picture.Name());
            way.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            glBlendEquation(way.target == Mask ? GL_MAX : GL_FUNC_ADD);
            glEnable(GL_SCISSOR_TEST);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glDisable(GL_SCISSOR_TEST);
        }
        // DrawBatches counts on blending being on, and Capture reads from the framebuffer that is
        // bound when Draw returns.
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }

    Context context_;
    std::size_t rehearsed_ = 0;
    int loads_ = 0;
    bool rehearsing_ = false;
    Clock::time_point loadStart_;
    std::array<std::unique_ptr<GlSurface>, kSideKinds> scratch_;
    std::unique_ptr<GlSurface> scratchMask_, scratchPicture_;
    TextCache texts_;
    GlTextures textures_;
    std::vector<std::unique_ptr<GlSurface>> masks_;
    std::array<Program, kPixels.size()> programs_;
};

}  // namespace

std::unique_ptr<Graphics> MakeGlGraphics(SDL_Window* window, const std::filesystem::path& assetFolder) {
    return std::make_unique<GlGraphics>(window, assetFolder);
}

// Scales the screen to the largest size that fits and centres it on whole pixels. For a screen of
// 1000 by 2000 on a surface of 1000 by 1000, the scale is 0.5, the size 500 by 1000 and the corner
// (250, 0). Each side is at least 1, so a surface without area still gives a size that can be
// drawn to.
Rect Letterbox(Vec2 surface) {
    const float scale = std::min(surface.x / Screen::kWidth, surface.y / Screen::kHeight);
    const Vec2 size(std::max(1.0f, std::round(Screen::kWidth * scale)),
                    std::max(1.0f, std::round(Screen::kHeight * scale)));
    const Vec2 corner(std::floor((surface.x - size.x) / 2), std::floor((surface.y - size.y) / 2));
    return {corner, corner + size};
}
