#include "engine/render/Bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    decltype(&::IMG_SavePNG_RW) SavePNG = library.Function<decltype(::IMG_SavePNG_RW)>("IMG_SavePNG_RW");
};

// An SDL stream that collects what is written to it.
Sint64 BufferSize(SDL_RWops* stream) { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size()); }
Sint64 BufferSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only asked where it stands: the encoder writes straight through.
    return offset == 0 && whence != RW_SEEK_SET ? BufferSize(stream) : -1;
}
size_t BufferRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t BufferWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), from, from + size * count);
    return count;
}
int BufferClose(SDL_RWops*) { return 0; }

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
    // The surface only lends the pixels to the encoder, which reads them.
    void* pixels = opaque ? const_cast<uint8_t*>(_data.data()) : straight.data();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    ImageLibrary& library = Image();
    if (!library.SavePNG) {
        SDL_FreeSurface(surface);
        return fail(library.library.Error());
    }
    // Encoded in memory, then written with every write and the close checked: the library's own
    // file writes do not report a full disk.
    std::vector<uint8_t> png;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        SDL_FreeSurface(surface);
        return fail(SDL_GetError());
    }
    stream->size = BufferSize;
    stream->seek = BufferSeek;
    stream->read = BufferRead;
    stream->write = BufferWrite;
    stream->close = BufferClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    const bool encoded = library.SavePNG(surface, stream, 0) == 0;
    SDL_FreeRW(stream);
    SDL_FreeSurface(surface);
    if (!encoded) return fail(SDL_GetError());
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
