/*
 * Reads a sprite's measures from its SVG text at once, but makes pixels only when Region or
 * WholeTexture is first asked for, and keeps the result. Sprites that hold a texture of their own
 * enter a list shared by all sprites. Each request stamps the sprite with the current frame, and
 * LetGoOfOwnTexturesNotDrawnSince compares those stamps to decide which textures in the list to
 * drop.
 */
#include "engine/render/sprites/Sprite.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/DataValue.h"
#include "engine/render/Rendering.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"

namespace {

constexpr float LARGEST_SIDE = 4096;  // pixels

// Never destroyed: sprites that outlive it, such as the solid one, leave it when they go.
std::vector<const Sprite*>& WithPicturesOfTheirOwn() {
    static auto* const sprites = new std::vector<const Sprite*>;
    return *sprites;
}

/// The opening `<svg>` tag, with a plain space for each kind of white space.
std::string RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos)
        throw std::invalid_argument("there is no <svg> tag");
    // The closing bracket is left out. If there is none, substr takes all the text that remains.
    std::string tag(svg.substr(start, svg.find('>', start) - start));
    // Numbers looks for a plain space before an attribute, so one on a new line would be missed
    // without this. The unsigned char matters: std::isspace is undefined for negative values,
    // which bytes of UTF-8 can be.
    std::ranges::replace_if(
        tag, [](unsigned char c) { return std::isspace(c); }, ' ');
    return tag;
}

template <int COUNT>
glm::vec<COUNT, float> Numbers(const std::string& tag, std::string_view attribute, float otherwise) {
    glm::vec<COUNT, float> numbers(otherwise);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = tag.find(opening);
    if (start == std::string::npos)
        return numbers;
    std::istringstream text(tag.substr(start + opening.size()));
    for (int i = 0; i < COUNT; ++i)
        text >> numbers[i];
    // The quote must follow the last number at once, so "200px" is refused, and so are too few or
    // too many numbers.
    if (!text || text.get() != '"')
        throw std::invalid_argument(fmt::format("{} takes {} plain number(s)", attribute, COUNT));
    return numbers;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    std::ostringstream svg;
    // A file that cannot be opened gives an empty text, which the constructor refuses for want of
    // a tag.
    svg << std::ifstream(file).rdbuf();
    try {
        return std::make_shared<Sprite>(svg.str());
    } catch (const std::invalid_argument& mistake) {
        throw DataError(fmt::format("{}: {}", file.string(), mistake.what()));
    }
}

Sprite::Sprite(std::string svg) : mSvg(std::move(svg)) {
    const std::string tag = RootTag(mSvg);
    mSize = {Numbers<1>(tag, "width", 0).x, Numbers<1>(tag, "height", 0).x};
    mPivot = Numbers<2>(tag, "data-pivot", 0.5f);
    mBorder = Numbers<4>(tag, "data-border", 0);
    const Vec2 pixels = mSize * Numbers<1>(tag, "data-density", 1).x;
    // A missing width or height counts as 0 and is caught here. A 200 by 120 sprite of density 2
    // comes to 400 by 240 pixels and passes.
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > LARGEST_SIDE)
        throw std::invalid_argument(fmt::format("width and height must come to 1..{} pixels", LARGEST_SIDE));
    mPixels = glm::ceil(pixels);
}

Sprite::~Sprite() {
    // The list holds bare pointers, so a sprite must be off it before it dies.
    if (mIsListed)
        std::erase(WithPicturesOfTheirOwn(), this);
}

void Sprite::LetGoOfOwnTexturesNotDrawnSince(std::uint64_t frame) {
    std::erase_if(WithPicturesOfTheirOwn(), [frame](const Sprite* sprite) {
        if (sprite->mDrawnInFrame >= frame)
            return false;
        // A region in the atlas is kept, since dropping it would free no room there.
        if (sprite->mRegion && sprite->mRegion->isAlone)
            sprite->mRegion.reset();
        sprite->mWholeTexture.reset();
        // Without this the sprite could not be listed again when it is next rasterised.
        sprite->mIsListed = false;
        return true;
    });
}

void Sprite::ListAsHoldingItsOwn() const {
    // A sprite may hold both a lone region and a whole texture, but is listed once.
    if (!std::exchange(mIsListed, true))
        WithPicturesOfTheirOwn().push_back(this);
}

const Sprite& Sprite::Solid() {
    static const Sprite sSolid(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    return sSolid;
}

const TextureRegion& Sprite::Region() const {
    // Stamped on each call, not just the first, or a sprite in constant use would look idle.
    mDrawnInFrame = Rendering::FramesDrawn();
    if (!mRegion) {
        mRegion = SpriteAtlas::Shared().Add(Rasterise());
        if (mRegion->isAlone)
            ListAsHoldingItsOwn();
    }
    return *mRegion;
}

const std::shared_ptr<Texture>& Sprite::WholeTexture() const {
    mDrawnInFrame = Rendering::FramesDrawn();
    if (!mWholeTexture) {
        mWholeTexture = SpriteAtlas::TextureOf(Rasterise());
        ListAsHoldingItsOwn();
    }
    return mWholeTexture;
}

Bitmap Sprite::Rasterise() const {
    const Int2 pixels = glm::max(Int2(glm::ceil(Vec2(mPixels) * SpriteAtlas::Shared().Sharpness())), 1);
    if (std::optional<Bitmap> bitmap = ImageCodec::RasteriseSvg(mSvg, pixels))
        return std::move(*bitmap);
    Log::Error("Cannot rasterise the sprite {}>", RootTag(mSvg));
    return Bitmap({1, 1});
}
