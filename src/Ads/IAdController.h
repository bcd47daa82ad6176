/*
 * Contract for one ad placement: fill it, ask whether it is ready, show it and dispose of it, with
 * the show's result delivered through a task.
 */
#pragma once

#include <optional>
#include <string>

#include "Ads/AdReference.h"
#include "Ads/ShowAdResult.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

class IAdController {
public:
    virtual ~IAdController() = default;
    virtual const AdReference& Reference() const = 0;
    // Not const, so an implementation may start a reload while answering.
    virtual bool IsReady() = 0;
    virtual void StartWarmFill() = 0;
    virtual engine::Task<ShowAdResult> ShowAsync(std::string placement, std::string customData,
                                                 engine::CancellationToken ct) = 0;
    virtual void Dispose() = 0;
};

}  // namespace parlor
