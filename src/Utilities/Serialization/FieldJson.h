#pragma once

// Heavy: includes nlohmann/json.hpp. Include it from .cpp files only.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJsonError.h"

namespace parlor {

namespace detail {

// Accepts any field; used only to detect a Fields(visitor) member template.
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsVector = false;
template <class T, class A>
inline constexpr bool IsVector<std::vector<T, A>> = true;

}  // namespace detail

// A record that declares its fields once: template <class V> void Fields(V& v) { v("Name", Name); }
template <class T>
concept HasFields = requires(T& record, detail::FieldProbe& probe) { record.Fields(probe); };

// Reads and writes values through their declared field lists. Reading takes each value from its
// own JSON token: a boolean field wants a JSON boolean, a number field a JSON number (a whole
// one for integers, within range), a text field a JSON string (null reads as empty). Records
// read the members they declare and ignore the rest; absent members keep their values. Other
// types use their own to_json / from_json. Errors are FieldJsonError naming the field.
class FieldJson {
public:
    template <class T>
    static void Read(const nlohmann::json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) throw Mismatch("a boolean", json);
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            value = ReadInteger<T>(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) throw Mismatch("a number", json);
            value = json.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_null()) {
                value.clear();
                return;
            }
            if (!json.is_string()) throw Mismatch("a string", json);
            value = json.get<std::string>();
        } else if constexpr (detail::IsOptional<T>) {
            if (json.is_null()) {
                value.reset();
                return;
            }
            typename T::value_type inner{};
            Read(json, inner);
            value = std::move(inner);
        } else if constexpr (detail::IsVector<T>) {
            if (!json.is_array()) throw Mismatch("an array", json);
            T items;
            items.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type item{};
                Step step(i);
                try {
                    Read(json[i], item);
                } catch (const FieldJsonError& e) {
                    // Keeping what is sound: an entry that does not fit is dropped whole.
                    if (!s_sound) throw e.Within("[" + std::to_string(i) + "]");
                    Record(e, "dropped the entry");
                    continue;
                }
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (HasFields<T>) {
            if (!json.is_object()) throw Mismatch("an object", json);
            ReadFields(json, value);
        } else {
            try {
                json.get_to(value);
            } catch (const FieldJsonError&) {
                throw;
            } catch (const std::exception& e) {
                throw FieldJsonError("", e.what());
            }
        }
    }

    // The members of `object` that `record` declares; the others are ignored. A record with an
    // OnAfterDeserialize() member has it called last, to check or derive what it read.
    template <class T>
    static void ReadFields(const nlohmann::json& object, T& record) {
        if (!object.is_object()) throw Mismatch("an object", object);
        Reader reader{object};
        record.Fields(reader);
        if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
    }

    // As ReadFields, but keeps what is sound instead of failing on the first fault: a list entry
    // that does not fit is dropped, any other member that does not fit keeps its value, a whole
    // number outside its type or with a fraction is clamped. Returns each fault, its path first
    // ("LevelProgressionModel.LevelSequenceModels[2]: ..."); throws only when `object` is not an
    // object. Custom readers join in through Correct and Note.
    template <class T>
    static std::vector<FieldJsonError> ReadFieldsKeepingSound(const nlohmann::json& object, T& record) {
        SoundReading reading;
        SoundReading* outer = s_sound;
        s_sound = &reading;
        try {
            ReadFields(object, record);
        } catch (...) {
            s_sound = outer;
            throw;
        }
        s_sound = outer;
        return std::move(reading.issues);
    }

    // For custom readers: within ReadFieldsKeepingSound, records `error` (its path relative to
    // the value being read) with what was done about it and returns true, so the caller drops
    // or corrects the part; otherwise returns false and the caller throws.
    static bool Correct(const FieldJsonError& error, const std::string& action) {
        if (!s_sound) return false;
        Record(error, action);
        return true;
    }
    // For OnAfterDeserialize checks: within ReadFieldsKeepingSound, records that the member
    // `field` of the record being read was corrected, and why; otherwise does nothing.
    static void Note(const std::string& field, const std::string& reason) {
        if (s_sound) Record(FieldJsonError(field, reason), "");
    }

    template <class T>
    static nlohmann::json Write(const T& value) {
        if constexpr (detail::IsOptional<T>) {
            return value ? Write(*value) : nlohmann::json(nullptr);
        } else if constexpr (detail::IsVector<T>) {
            auto array = nlohmann::json::array();
            for (const auto& item : value) array.push_back(Write(item));
            return array;
        } else if constexpr (HasFields<T>) {
            auto object = nlohmann::json::object();
            Writer writer{object};
            const_cast<T&>(value).Fields(writer);  // the writer only reads the fields
            return object;
        } else {
            return nlohmann::json(value);
        }
    }

    // "a string", "null", "a boolean" ...: the kind of a token, for messages.
    static std::string KindOf(const nlohmann::json& json) {
        switch (json.type()) {
            case nlohmann::json::value_t::null: return "null";
            case nlohmann::json::value_t::boolean: return "a boolean";
            case nlohmann::json::value_t::string: return "a string";
            case nlohmann::json::value_t::array: return "an array";
            case nlohmann::json::value_t::object: return "an object";
            case nlohmann::json::value_t::number_float: return "a fractional number";
            case nlohmann::json::value_t::number_integer:
            case nlohmann::json::value_t::number_unsigned: return "a whole number";
            default: return "an unsupported value";
        }
    }

    static FieldJsonError Mismatch(std::string_view expected, const nlohmann::json& got) {
        return FieldJsonError("", "expected " + std::string(expected) + ", got " + KindOf(got));
    }

private:
    // The state of a read that keeps what is sound: where it is, and what it found.
    struct SoundReading {
        std::vector<std::string> path;  // member names and "[index]"s down to the value being read
        int entryDepth = 0;             // list entries being read around it
        std::vector<FieldJsonError> issues;
    };
    static inline thread_local SoundReading* s_sound = nullptr;

    // One level further down while keeping what is sound; a no-op otherwise.
    struct Step {
        bool active = false;
        bool entry = false;
        explicit Step(std::string_view member) {
            if (!s_sound) return;
            active = true;
            s_sound->path.emplace_back(member);
        }
        explicit Step(std::size_t index) {
            if (!s_sound) return;
            active = true;
            entry = true;
            s_sound->path.push_back("[" + std::to_string(index) + "]");
            ++s_sound->entryDepth;
        }
        ~Step() {
            if (!active) return;
            s_sound->path.pop_back();
            if (entry) --s_sound->entryDepth;
        }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
    };

    static void Record(const FieldJsonError& error, const std::string& action) {
        std::string path;
        for (const std::string& part : s_sound->path) path += (path.empty() || part.front() == '[' ? "" : ".") + part;
        if (!error.Path().empty()) path += (path.empty() || error.Path().front() == '[' ? "" : ".") + error.Path();
        s_sound->issues.emplace_back(path, action.empty() ? error.Reason() : error.Reason() + "; " + action);
    }

    struct Reader {
        const nlohmann::json& object;
        template <class F>
        void operator()(std::string_view name, F& field) {
            const auto it = object.find(name);
            if (it == object.end()) return;
            Step step(name);
            try {
                Read(*it, field);
            } catch (const FieldJsonError& e) {
                // Keeping what is sound, outside list entries: the member keeps its value.
                if (s_sound && s_sound->entryDepth == 0) {
                    Record(e, "kept the value it had");
                    return;
                }
                throw e.Within(std::string(name));
            }
        }
    };

    struct Writer {
        nlohmann::json& object;
        template <class F>
        void operator()(std::string_view name, F& field) {
            object[std::string(name)] = Write(static_cast<const F&>(field));
        }
    };

    template <class T>
    static T ReadInteger(const nlohmann::json& json) {
        using Limits = std::numeric_limits<T>;
        // Messages name the range, never the stored number. Keeping what is sound, the number is
        // clamped into the range instead.
        auto outOfRange = [&](bool low) -> T {
            FieldJsonError error("", "out of range (" + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) + ")");
            if (!Correct(error, std::string("clamped to the ") + (low ? "lowest" : "highest") + " value")) throw error;
            return low ? Limits::min() : Limits::max();
        };
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max())) return outOfRange(false);
            return static_cast<T>(v);
        }
        if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) return outOfRange(true);
                if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) return outOfRange(false);
            } else {
                if (v < static_cast<std::int64_t>(Limits::min())) return outOfRange(true);
                if (v > static_cast<std::int64_t>(Limits::max())) return outOfRange(false);
            }
            return static_cast<T>(v);
        }
        if (json.is_number_float()) {
            double v = json.get<double>();
            if (!std::isfinite(v)) throw FieldJsonError("", "not a whole number");
            if (std::trunc(v) != v) {
                FieldJsonError error("", "not a whole number");
                if (!Correct(error, "rounded toward zero")) throw error;
                v = std::trunc(v);
            }
            // max() + 1 is a power of two, exact as a double even where max() itself is not.
            if (v < static_cast<double>(Limits::min())) return outOfRange(true);
            if (v >= static_cast<double>(Limits::max()) + 1.0) return outOfRange(false);
            return static_cast<T>(v);
        }
        throw Mismatch("a whole number", json);
    }
};

}  // namespace parlor
