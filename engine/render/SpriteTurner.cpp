#include "engine/render/SpriteTurner.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

// Room for the turned pictures of a few frames.
constexpr std::size_t kTurnedBytes = std::size_t{8} << 20;
constexpr double kPi = 3.14159265358979323846;
constexpr std::int64_t kOne = 1 << 16; // 16.16 fixed point

constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;

// A pixel's four channels spread over the four 16-bit lanes of a 64-bit word, so that one
// multiplication weighs them all.
inline std::uint64_t spread(std::uint32_t p) {
    return (static_cast<std::uint64_t>((p >> 8) & 0xFF00FFu) << 32 | (p & 0xFF00FFu));
}

// The four pixels around a sample weighed by how near it lies to each (`wx`, `wy` out of
// 256); the weights add up to 256, so no lane overflows.
inline std::uint32_t blend(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, std::uint32_t wx,
                           std::uint32_t wy) {
    const std::uint32_t w11 = (wx * wy) >> 8, w10 = wx - w11, w01 = wy - w11, w00 = 256u - wx - wy + w11;
    const std::uint64_t sum = spread(p00) * w00 + spread(p10) * w10 + spread(p01) * w01 + spread(p11) * w11;
    const std::uint64_t lanes = (sum >> 8) & kLanes;
    return static_cast<std::uint32_t>(lanes) | static_cast<std::uint32_t>(lanes >> 32) << 8;
}

// The upright whole-pixel box around `place` turned by `degrees` about its centre, a pixel
// wider on every side for the resampling's soft edge.
SDL_Rect turnedBox(const SDL_FRect& place, double degrees) {
    const double radians = degrees * kPi / 180.0;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    const double halfW = 0.5 * (c * place.w + s * place.h), halfH = 0.5 * (s * place.w + c * place.h);
    const double midX = place.x + 0.5 * place.w, midY = place.y + 0.5 * place.h;
    const int x0 = static_cast<int>(std::floor(midX - halfW)) - 1, y0 = static_cast<int>(std::floor(midY - halfH)) - 1;
    const int x1 = static_cast<int>(std::ceil(midX + halfW)) + 1, y1 = static_cast<int>(std::ceil(midY + halfH)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

SpriteTurner::SpriteTurner(SDL_Renderer* renderer) : renderer_(renderer), turned_(kTurnedBytes) {}

void SpriteTurner::resample(const Source& source, const SDL_FRect& place, double degrees, int flip, SDL_Point origin,
                            std::uint32_t* out, int outW, int outH, int outPitch) {
    const double radians = degrees * kPi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    // Texture pixels per place pixel, negative along a mirrored axis.
    const double scaleX = source.width / static_cast<double>(place.w) * ((flip & SDL_FLIP_HORIZONTAL) ? -1.0 : 1.0);
    const double scaleY = source.height / static_cast<double>(place.h) * ((flip & SDL_FLIP_VERTICAL) ? -1.0 : 1.0);
    const double midX = place.x + 0.5 * place.w, midY = place.y + 0.5 * place.h;
    // Where the centre of an output pixel comes from in the texture, counted so that a
    // texture pixel's centre is a whole number: turned back about the centre, then scaled.
    const auto from = [&](double px, double py, double& tx, double& ty) {
        const double ex = px - midX, ey = py - midY;
        tx = (c * ex + s * ey) * scaleX + 0.5 * source.width - 0.5;
        ty = (-s * ex + c * ey) * scaleY + 0.5 * source.height - 0.5;
    };
    double tx0, ty0, tx1, ty1, tx2, ty2;
    from(origin.x + 0.5, origin.y + 0.5, tx0, ty0);
    from(origin.x + 1.5, origin.y + 0.5, tx1, ty1);
    from(origin.x + 0.5, origin.y + 1.5, tx2, ty2);
    const auto fixed = [](double v) { return static_cast<std::int64_t>(std::llround(v * kOne)); };
    const std::int64_t stepXx = fixed(tx1 - tx0), stepXy = fixed(ty1 - ty0);
    const std::int64_t stepYx = fixed(tx2 - tx0), stepYy = fixed(ty2 - ty0);
    const std::uint32_t fill = source.opaque ? 0xFF000000u : 0u;
    const int w = source.width, h = source.height;
    const auto at = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0u;
        return source.pixels[static_cast<std::ptrdiff_t>(y) * source.pitch + x] | fill;
    };
    std::int64_t rowX = fixed(tx0), rowY = fixed(ty0);
    for (int j = 0; j < outH; ++j, rowX += stepYx, rowY += stepYy) {
        std::uint32_t* line = out + static_cast<std::ptrdiff_t>(j) * outPitch;
        std::int64_t fx = rowX, fy = rowY;
        for (int i = 0; i < outW; ++i, fx += stepXx, fy += stepXy) {
            const int x = static_cast<int>(fx >> 16), y = static_cast<int>(fy >> 16);
            const std::uint32_t wx = static_cast<std::uint32_t>(fx >> 8) & 0xFFu;
            const std::uint32_t wy = static_cast<std::uint32_t>(fy >> 8) & 0xFFu;
            std::uint32_t p00, p10, p01, p11;
            if (static_cast<unsigned>(x) < static_cast<unsigned>(w - 1) && static_cast<unsigned>(y) < static_cast<unsigned>(h - 1)) {
                const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch + x;
                p00 = row[0] | fill, p10 = row[1] | fill;
                p01 = row[source.pitch] | fill, p11 = row[source.pitch + 1] | fill;
            } else if (x < -1 || y < -1 || x >= w || y >= h) {
                line[i] = 0u;
                continue;
            } else {
                p00 = at(x, y), p10 = at(x + 1, y), p01 = at(x, y + 1), p11 = at(x + 1, y + 1);
            }
            // The clear margin around most art costs nothing.
            line[i] = (p00 | p10 | p01 | p11) == 0u ? 0u : blend(p00, p10, p01, p11, wx, wy);
        }
    }
}

std::optional<SpriteTurner::Turned> SpriteTurner::turn(SDL_Texture* texture, std::uint64_t serial,
                                                        const SDL_FRect& place, double degrees, int flip) {
    if (!(place.w > 0.f) || !(place.h > 0.f)) return std::nullopt;
    const SDL_Rect box = turnedBox(place, degrees);
    const SDL_FRect shown{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                          static_cast<float>(box.h)};
    const std::string key = std::to_string(serial) + '@' + std::to_string(place.x) + ',' + std::to_string(place.y) +
                            ',' + std::to_string(place.w) + ',' + std::to_string(place.h) + 'r' +
                            std::to_string(degrees) + 'f' + std::to_string(flip);
    if (const TexturePool::Entry* kept = turned_.find(key)) return Turned{kept->texture, shown};

    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888))
        return std::nullopt;
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, box.w, box.h);
    if (!made) return std::nullopt;
    void* sourcePixels = nullptr;
    void* madePixels = nullptr;
    int sourcePitch = 0, madePitch = 0;
    if (SDL_LockTexture(texture, nullptr, &sourcePixels, &sourcePitch) != 0) {
        SDL_DestroyTexture(made);
        return std::nullopt;
    }
    if (SDL_LockTexture(made, nullptr, &madePixels, &madePitch) != 0) {
        SDL_UnlockTexture(texture);
        SDL_DestroyTexture(made);
        return std::nullopt;
    }
    const Source source{static_cast<const std::uint32_t*>(sourcePixels), width, height, sourcePitch / 4,
                        format == SDL_PIXELFORMAT_RGB888};
    resample(source, place, degrees, flip, {box.x, box.y}, static_cast<std::uint32_t*>(madePixels), box.w, box.h,
             madePitch / 4);
    SDL_UnlockTexture(made);
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    turned_.add(key, made, box.w, box.h);
    return Turned{made, shown};
}

} // namespace eng
