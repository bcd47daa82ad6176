#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/StreamingAssetsFileUtil.h"

namespace parlor {

// One JSON file of the streaming assets read into a T and kept. A missing, empty or unreadable
// file is reported to the crash reporter and gives a default T, which is kept too, so a broken
// file is read and reported once.
template <class T>
class JsonConfigFileHandle {
public:
    // `crashlyticsService` may be null (reports then go to the console only).
    JsonConfigFileHandle(std::string filePath, ICrashlyticsService* crashlyticsService)
        : _filePath(std::move(filePath)), _crashlyticsService(crashlyticsService) {}

    T& Get() {
        if (!_cachedInstance) _cachedInstance.emplace(Load());
        return *_cachedInstance;
    }
    void Clear() { _cachedInstance.reset(); }
    const std::string& FilePath() const { return _filePath; }

private:
    T Load() const {
        const auto text = StreamingAssetsFileUtil::TryReadStreamingAsset(_filePath);
        if (!text || text->empty()) {
            Report("EmptyJsonLoaded", nullptr);
            return T{};
        }
        try {
            T value{};
            nlohmann::json::parse(*text).get_to(value);
            return value;
        } catch (...) {
            Report("JsonConfigLoadError", std::current_exception());
            return T{};
        }
    }

    void Report(const std::string& title, std::exception_ptr error) const {
        if (_crashlyticsService) {
            _crashlyticsService->LogError(title, _filePath, error, false);
        } else {
            ELog::LogError(title + ": " + _filePath);
        }
    }

    std::optional<T> _cachedInstance;
    std::string _filePath;
    ICrashlyticsService* _crashlyticsService;
};

}  // namespace parlor
