/*
 * Reads the list of sprites and draws each one's SVG to a bitmap with librsvg and Cairo.
 * ReadManifest checks the entries, and Bake takes one of them, renders it at the listed size,
 * reorders Cairo's pixels to RGBA and greys them if asked. A bad manifest throws, while a picture
 * that fails to load or draw comes back empty with a reason.
 */
#include "ArtBaker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>

namespace parlor::art {

namespace {

// The greyed copy reads as "not yet": no colour, a little darker, the shape still clear.
void Grey(engine::Bitmap& image) {
    std::vector<uint8_t>& data = image.Data();
    for (std::size_t i = 0; i + 3 < data.size(); i += 4) {
        const float luma = 0.3f * data[i] + 0.59f * data[i + 1] + 0.11f * data[i + 2];
        // Colours are premultiplied, so the grey may not exceed the alpha in the fourth byte.
        // Opaque white becomes 217.
        const auto v = static_cast<uint8_t>(std::lround(std::min<float>(luma * 0.85f, data[i + 3])));
        data[i] = data[i + 1] = data[i + 2] = v;
    }
}

}  // namespace

std::vector<ArtSprite> ArtBaker::ReadManifest(const std::filesystem::path& artDir) {
    std::ifstream in(artDir / "art.json");
    if (!in) throw std::runtime_error("cannot read " + (artDir / "art.json").string());
    const nlohmann::json manifest = nlohmann::json::parse(in);
    std::vector<ArtSprite> sprites;
    for (const nlohmann::json& entry : manifest.at("sprites")) {
        ArtSprite sprite;
        sprite.sprite = entry.at("sprite").get<std::string>();
        sprite.source = entry.at("source").get<std::string>();
        sprite.width = entry.at("width").get<int>();
        sprite.height = entry.at("height").get<int>();
        sprite.greyed = entry.value("greyed", false);
        // Sizes run from 1 to 2048 on each side. A missing required key throws from at() above,
        // while a missing "greyed" means false.
        if (sprite.sprite.empty() || sprite.width <= 0 || sprite.height <= 0 || sprite.width > 2048 || sprite.height > 2048)
            throw std::runtime_error("art.json: bad entry " + entry.dump());
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

engine::Bitmap ArtBaker::Bake(const std::filesystem::path& artDir, const ArtSprite& sprite, std::string* reason) {
    const std::string path = (artDir / sprite.source).string();
    // GLib wants this null before each call that may set it. It is still null after a successful
    // load, so the draw can reuse it.
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        if (reason) *reason = path + ": " + (error ? error->message : "unreadable");
        if (error) g_error_free(error);
        return {};
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height);
    cairo_t* cr = cairo_create(surface);
    // The drawing is scaled to fit this rectangle, whatever size the SVG itself states.
    const RsvgRectangle viewport{0, 0, static_cast<double>(sprite.width), static_cast<double>(sprite.height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    // The context and the handle are released before the outcome is checked, so both branches free
    // them. The surface must live until its pixels are copied.
    cairo_destroy(cr);
    g_object_unref(handle);
    engine::Bitmap image;
    if (!drawn) {
        if (reason) *reason = path + ": " + (error ? error->message : "cannot draw");
        if (error) g_error_free(error);
    } else {
        // Cairo requires a flush before its pixel memory is read directly.
        cairo_surface_flush(surface);
        image = engine::Bitmap(sprite.width, sprite.height);
        const unsigned char* pixels = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < sprite.height; ++y)
            for (int x = 0; x < sprite.width; ++x) {
                // Cairo's premultiplied native-endian 0xAARRGGBB.
                uint32_t argb = 0;
                // Rows are stepped by the stride, which may exceed width * 4. Copying the bytes
                // into an integer makes the shifts below work on either byte order: 0x80402010
                // becomes 0x40, 0x20, 0x10, 0x80.
                std::copy_n(pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4,
                            reinterpret_cast<unsigned char*>(&argb));
                uint8_t* out = image.At(x, y);
                out[0] = static_cast<uint8_t>(argb >> 16);
                out[1] = static_cast<uint8_t>(argb >> 8);
                out[2] = static_cast<uint8_t>(argb);
                out[3] = static_cast<uint8_t>(argb >> 24);
            }
        // Done after the reordering, as Grey expects red, green, blue, alpha.
        if (sprite.greyed) Grey(image);
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace parlor::art
