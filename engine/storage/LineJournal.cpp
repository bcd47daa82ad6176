#include "engine/storage/LineJournal.h"

#include <system_error>

namespace engine {

LineJournal::LineJournal(std::filesystem::path path, std::uintmax_t maxBytes, ErrorReporter onError)
    : _path(std::move(path)), _maxBytes(maxBytes), _onError(std::move(onError)) {}

LineJournal::~LineJournal() { Flush(); }

std::filesystem::path LineJournal::RotatedPath() const {
    std::filesystem::path rotated = _path;
    rotated += ".1";
    return rotated;
}

void LineJournal::Report(const std::string& message) {
    if (_onError) _onError(message);
}

bool LineJournal::EnsureOpen() {
    if (_out.is_open()) return true;
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    _out.open(_path, std::ios::app | std::ios::binary);
    if (!_out) {
        if (!_failed) Report("cannot open " + _path.string());
        _failed = true;
        _out = std::ofstream();
        return false;
    }
    _failed = false;
    ++_openCount;
    const std::uintmax_t existing = std::filesystem::file_size(_path, error);
    _size = error ? 0 : existing;
    return true;
}

void LineJournal::Append(std::string_view line) {
    if (_size >= _maxBytes && _out.is_open()) Rotate();
    if (!EnsureOpen()) return;
    if (_size >= _maxBytes) {  // an old file already past the bound
        Rotate();
        if (!EnsureOpen()) return;
    }
    _out.write(line.data(), static_cast<std::streamsize>(line.size()));
    _out.put('\n');
    _size += line.size() + 1;
    _dirty = true;
    if (!_out) {
        Report("cannot append to " + _path.string());
        _out = std::ofstream();
    }
}

void LineJournal::Flush() {
    if (!_dirty || !_out.is_open()) return;
    _out.flush();
    _dirty = false;
    if (!_out) {
        Report("cannot write " + _path.string());
        _out = std::ofstream();
    }
}

void LineJournal::Rotate() {
    _out.flush();
    _out.close();
    _out = std::ofstream();
    _dirty = false;
    std::error_code error;
    std::filesystem::rename(_path, RotatedPath(), error);
    if (error) {
        Report("cannot rotate " + _path.string() + ": " + error.message());
        std::filesystem::remove(_path, error);  // the bound matters more than the old lines
    }
    _size = 0;
}

}  // namespace engine
