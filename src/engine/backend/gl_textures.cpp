/*
 * Keeps GL copies of the textures that a list draws, keyed by the address of the original and
 * checked by its version. Prepare must run before NameOf: it drops copies whose originals are
 * gone, uploads new or changed ones, then adds the halved sizes that batches ask for. Texels may
 * be decoded on other threads, but GL calls stay on the calling one.
 */
#include "engine/backend/gl_textures.h"

#include <bit>
#include <deque>
#include <future>

// Storage is allocated once at a fixed size, and GL refuses a side of zero, so sides are raised to
// at least 1.
GlSurface::GlSurface(int columns, int rows, GLenum format) : width(std::max(columns, 1)), height(std::max(rows, 1)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlSurface::~GlSurface() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

// Made on first use, since many textures are only read from. That first call also changes the
// GL_FRAMEBUFFER binding, so callers fetch the name before binding anything themselves.
GLuint GlSurface::Framebuffer() {
    if (framebuffer_ == 0) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    return framebuffer_;
}

void GlSurface::Write(const std::vector<Texel>& texels) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

void GlTextures::Prepare(const DrawList& list) {
    // This has to come first: a new texture may be given the address of a dead one, and would
    // otherwise be taken for it.
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
    const auto forEachBatch = [&](auto visit) {
        for (const auto* batches : {&list.maskBatches, &list.batches}) {
            for (const DrawList::Batch& batch : *batches) visit(batch.texture ? batch.texture : white_, batch.level);
        }
    };

    std::vector<Texture*> stale;
    forEachBatch([&](const TexturePtr& texture, int) {
        const auto [entry, isNew] = copies_.try_emplace(texture.get());
        if (!isNew && entry->second.version == texture->Version()) return;
        entry->second.original = texture;
        // Recording the version at once keeps a texture that several batches share from being
        // listed twice.
        entry->second.version = texture->Version();
        stale.push_back(texture.get());
    });
    Upload(stale);
    forEachBatch([&](const TexturePtr& texture, int level) {
        // Level 0 must exist by now, as each level is made from the one before. A batch at level 2
        // needs three entries.
        for (Copy& copy = copies_.at(texture.get()); std::ssize(copy.levels) <= level;) Halve(copy);
    });
}

void GlTextures::Upload(const std::vector<Texture*>& textures) {
    struct Decoded {
        std::vector<Texel> texels;
        std::optional<Coverage> coverage;
    };
    // A picture that has been written to may well change again soon, and is not worth measuring.
    const auto decode = [](const Texture* texture, bool measure) {
        Decoded decoded{texture->Premultiplied()};
        if (measure) decoded.coverage.emplace(decoded.texels, texture->Width(), texture->Height());
        return decoded;
    };
    // A new scene's pictures are decoded side by side.
    constexpr std::size_t kAtOnce = 8;
    // One or two textures are not worth threads: deferred decoding runs right here, inside get().
    const auto policy = textures.size() > 2 ? std::launch::async : std::launch::deferred;
    std::deque<std::future<Decoded>> decoding;
    // At most eight decodings are in flight. Results are taken from the front, in the order of the
    // list, and each one taken makes room for the next.
    for (std::size_t done = 0; done < textures.size(); ++done, decoding.pop_front()) {
        while (decoding.size() < kAtOnce && done + decoding.size() < textures.size()) {
            const Texture* next = textures[done + decoding.size()];
            decoding.push_back(std::async(policy, decode, next, next->Version() == 0 && !next->GetCoverage()));
        }
        Texture& texture = *textures[done];
        auto& levels = copies_.at(&texture).levels;
        // The halved copies show the old texels, so they go; level 0 keeps its storage and is
        // overwritten.
        levels.resize(1);
        if (!levels[0]) levels[0] = std::make_unique<GlSurface>(texture.Width(), texture.Height());
        Decoded decoded = decoding.front().get();
        levels[0]->Write(decoded.texels);
        if (decoded.coverage) texture.SetCoverage(std::move(*decoded.coverage));
    }
}

namespace {

/// Software GL needs a shader of its own for a texture with a side that is a power of two. Halved copies, which need
/// not be exact halves, keep clear of those sides.
int Halved(int side) {
    // A side of 128 would give 64 and so becomes 65, while 100 gives 50. A side of 1 stays 1.
    const int half = std::max(side / 2, 1);
    return half > 1 && std::has_single_bit(static_cast<unsigned>(half)) ? half + 1 : half;
}

}  // namespace

void GlTextures::Halve(Copy& copy) {
    GlSurface& from = *copy.levels.back();
    // Growing the vector moves the pointers but not the surfaces, so the reference to the source
    // stays valid.
    GlSurface& to = *copy.levels.emplace_back(std::make_unique<GlSurface>(Halved(from.width), Halved(from.height)));
    const GLuint source = from.Framebuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// The lookup throws for a texture that Prepare has not seen.
GLuint GlTextures::NameOf(const DrawList::Batch& batch) const {
    return copies_.at((batch.texture ? batch.texture : white_).get()).levels[batch.level]->Name();
}
