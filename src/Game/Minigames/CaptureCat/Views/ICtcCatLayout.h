#pragma once

#include <memory>

namespace engine {
class GameObject;
}

namespace parlor::capturecat {

class CtcBoardModel;
class CtcCatModel;
class CtcCatWidget;

// What the capture animations and the box spawn controllers need of the board layout: the board
// and the cats' figures standing on it.
class ICtcCatLayout {
public:
    virtual ~ICtcCatLayout() = default;
    // The layout lives as long as this object: holders check it after every wait.
    virtual engine::GameObject& LayoutObject() const = 0;
    virtual std::shared_ptr<CtcBoardModel> BoardModel() const = 0;
    // Takes the cat's figure off the board's list; null when the board has none for it.
    virtual CtcCatWidget* TryRemoveCatWidget(const CtcCatModel& cat) = 0;
    virtual void DestroyCatWidget(CtcCatWidget& widget) = 0;
};

}  // namespace parlor::capturecat
