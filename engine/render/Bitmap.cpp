#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

// SDL2_image and its codecs load with the first PNG read or written (sprite overrides,
// screenshots), not at process start.
struct ImageLibrary {
    SharedLibrary library{PARLOR_SDL2_IMAGE_SONAME};
    decltype(&::IMG_Load) Load = library.Function<decltype(::IMG_Load)>("IMG_Load");
};

// Big-endian, as PNG stores its numbers.
void PutWord(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
    PutWord(out, static_cast<uint32_t>(size));
    const size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    PutWord(out, static_cast<uint32_t>(::crc32(0, out.data() + at, static_cast<uInt>(size + 4))));
}

// A PNG of `pixels` (straight RGBA rows), as RGB when every pixel is opaque. Each row is filtered
// by its left neighbour (flat interface art packs well that way) and deflated at zlib's fastest
// level: screenshots are written on every run of a script and read rarely, and any level decodes
// to the same pixels. "" or why it failed.
std::string EncodePng(const uint8_t* pixels, int width, int height, bool opaque, std::vector<uint8_t>& png) {
    const size_t channels = opaque ? 3 : 4;
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> rows(static_cast<size_t>(height) * (rowBytes + 1));
    for (int y = 0; y < height; ++y) {
        uint8_t* out = rows.data() + static_cast<size_t>(y) * (rowBytes + 1);
        *out++ = 1;  // Sub: each byte less the same channel of the pixel before it
        const uint8_t* in = pixels + static_cast<size_t>(y) * width * 4;
        uint8_t last[4] = {0, 0, 0, 0};
        for (int x = 0; x < width; ++x, in += 4, out += channels)
            for (size_t c = 0; c < channels; ++c) {
                out[c] = static_cast<uint8_t>(in[c] - last[c]);
                last[c] = in[c];
            }
    }
    std::vector<uint8_t> packed(::compressBound(static_cast<uLong>(rows.size())));
    z_stream stream{};
    if (::deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return "cannot start zlib";
    stream.next_in = rows.data();
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = ::deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    ::deflateEnd(&stream);
    if (result != Z_STREAM_END) return "zlib could not compress the image";

    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.assign(std::begin(kSignature), std::end(kSignature));
    std::vector<uint8_t> header;
    PutWord(header, static_cast<uint32_t>(width));
    PutWord(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0});  // 8 bits; RGB or RGBA
    PutChunk(png, "IHDR", header.data(), header.size());
    PutChunk(png, "IDAT", packed.data(), packed.size());
    PutChunk(png, "IEND", nullptr, 0);
    return "";
}

// The whole file, checked to its close; "" or the system's reason. A file that was not
// completed is removed, so no empty or cut picture is left behind.
std::string WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (!error.empty() && regular) ::unlink(path.c_str());
    return error;
}

ImageLibrary& Image() {
    static ImageLibrary image;
    return image;
}

uint8_t Premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

uint8_t Unpremultiply(uint8_t c, uint8_t a) {
    if (a == 0) return 0;
    return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("Bitmap: negative size");
    _width = width;
    _height = height;
    _data.assign(static_cast<size_t>(width) * height * 4, 0);
}

Rgba8 Bitmap::Pixel(int x, int y) const {
    const uint8_t* p = At(x, y);
    return {Unpremultiply(p[0], p[3]), Unpremultiply(p[1], p[3]), Unpremultiply(p[2], p[3]), p[3]};
}

void Bitmap::SetPixel(int x, int y, Rgba8 c) {
    uint8_t* p = At(x, y);
    p[0] = Premultiply(c.r, c.a);
    p[1] = Premultiply(c.g, c.a);
    p[2] = Premultiply(c.b, c.a);
    p[3] = c.a;
}

void Bitmap::Fill(Rgba8 c) {
    if (Empty()) return;
    SetPixel(0, 0, c);
    const uint8_t* first = At(0, 0);
    for (size_t i = 4; i < _data.size(); i += 4) std::copy(first, first + 4, &_data[i]);
}

Bitmap Bitmap::Downsampled() const {
    Bitmap half(std::max(1, _width / 2), std::max(1, _height / 2));
    // Row pointers rather than At() per texel: every sprite added makes its whole chain.
    for (int y = 0; y < half._height; ++y) {
        const uint8_t* row0 = At(0, std::min(y * 2, _height - 1));
        const uint8_t* row1 = At(0, std::min(y * 2 + 1, _height - 1));
        uint8_t* d = half.At(0, y);
        if (_width >= 2) {
            // Every pair of columns lies inside: two channels at a time in 16-bit lanes of one
            // word (four texels' sum, 1,020 at most, fits a lane), the same rounding.
            constexpr uint32_t kLanes = 0x00FF00FF;
            for (int x = 0; x < half._width; ++x, d += 4) {
                uint32_t p[4];
                std::memcpy(&p[0], row0 + static_cast<size_t>(x) * 8, 8);
                std::memcpy(&p[2], row1 + static_cast<size_t>(x) * 8, 8);
                const uint32_t even = (p[0] & kLanes) + (p[1] & kLanes) + (p[2] & kLanes) + (p[3] & kLanes) + 0x00020002;
                const uint32_t odd = ((p[0] >> 8) & kLanes) + ((p[1] >> 8) & kLanes) + ((p[2] >> 8) & kLanes) + ((p[3] >> 8) & kLanes) + 0x00020002;
                const uint32_t out = ((even >> 2) & kLanes) | (((odd >> 2) & kLanes) << 8);
                std::memcpy(d, &out, 4);
            }
            continue;
        }
        for (int x = 0; x < half._width; ++x, d += 4) {
            const size_t x0 = static_cast<size_t>(std::min(x * 2, _width - 1)) * 4;
            const size_t x1 = static_cast<size_t>(std::min(x * 2 + 1, _width - 1)) * 4;
            for (size_t c = 0; c < 4; ++c)
                d[c] = static_cast<uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
        }
    }
    return half;
}

bool Bitmap::SavePng(const std::string& path, std::string* reason) const {
    auto fail = [&](const std::string& why) {
        Console::LogError("PngWriteFailed: " + path + ": " + why);
        if (reason) *reason = why;
        return false;
    };
    if (Empty()) return fail("the image is empty");
    // An opaque image (a window's screenshot) is its own straight form: no copy of it is made.
    bool opaque = true;
    for (size_t i = 3; i < _data.size() && opaque; i += 4) opaque = _data[i] == 255;
    std::vector<uint8_t> straight;
    if (!opaque) {
        straight.resize(_data.size());
        for (size_t i = 0; i < _data.size(); i += 4) {
            uint8_t a = _data[i + 3];
            straight[i] = Unpremultiply(_data[i], a);
            straight[i + 1] = Unpremultiply(_data[i + 1], a);
            straight[i + 2] = Unpremultiply(_data[i + 2], a);
            straight[i + 3] = a;
        }
    }
    // Encoded in memory, then written with every write and the close checked.
    std::vector<uint8_t> png;
    const std::string why = EncodePng(opaque ? _data.data() : straight.data(), _width, _height, opaque, png);
    if (!why.empty()) return fail(why);
    const std::string error = WriteWhole(path, png);
    if (!error.empty()) return fail(error);
    return true;
}

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    ImageLibrary& library = Image();
    SDL_Surface* loaded = library.Load ? library.Load(path.c_str()) : nullptr;
    if (!loaded) {
        Console::LogError("PngReadFailed: " + path + ": " + (library.Load ? SDL_GetError() : library.library.Error()));
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Console::LogError("PngReadFailed: " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            image.SetPixel(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
