#pragma once
#include "engine/reflect/AssetName.hpp"
#include "engine/ui/Graphic.hpp"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite (or, without one, a plain colour) in the element's box. An image whose
// `imageType` is "filled" (the plain "type" is the scene file's component key) shows only
// `fillAmount` (0..1) of itself: "horizontal" from the left (`fillOrigin` 0) or the right
// (1), "vertical" from the bottom (0) or the top (1), or "radial360" as a wedge starting at
// the bottom (0), right (1), top (2) or left (3) and turning clockwise unless
// `fillClockwise` is off (timers and progress rings).
class Image : public Graphic {
public:
    SpriteName sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    static void describe(TypeBuilder<Image>& t);

    // The shown share of a horizontal or vertical fill, as texture coordinates (v from the
    // bottom); the whole image when it is not filled that way.
    struct Share {
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
    };
    Share fillShare() const;
    // The part of `rect` that a horizontal or vertical fill covers.
    ScreenRect filledRect(const ScreenRect& rect) const;

    void draw(RenderContext& ctx, const ScreenRect& rect) override;

private:
    bool filled() const { return imageType == ImageType::Filled; }
    void drawRadial(RenderContext& ctx, const ScreenRect& rect, Color c);
};

} // namespace eng

template <>
struct eng::EnumNames<eng::ImageType> {
    static constexpr const char* names[] = {"simple", "filled"};
};
template <>
struct eng::EnumNames<eng::FillMethod> {
    static constexpr const char* names[] = {"horizontal", "vertical", "radial360"};
};
