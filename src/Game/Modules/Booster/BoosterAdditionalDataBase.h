#pragma once

#include <utility>

namespace parlor {

// What a targeted booster carries besides itself (the picked item, ...).
class BoosterAdditionalDataBase {
public:
    virtual ~BoosterAdditionalDataBase() = default;
};

// One picked value of type T, fixed at construction. (C++ cannot give the class template the
// plain base's name.)
template <class T>
class BoosterAdditionalDataOf : public BoosterAdditionalDataBase {
public:
    explicit BoosterAdditionalDataOf(T data) : _data(std::move(data)) {}
    const T& Data() const { return _data; }

private:
    T _data;
};

}  // namespace parlor
