#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/IAdsLogger.h"
#include "Ads/IAdsScheduler.h"
#include "Ads/MaxConnector.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/sdk/ads/AdMediationSimulator.h"
#include "support/EngineFixture.h"

namespace parlor::test {

// Delays that end only when the test moves the clock; records every wait asked for.
class ManualAdsScheduler final : public IAdsScheduler {
public:
    engine::Task<void> Delay(double seconds, engine::CancellationToken token) override {
        auto wait = std::make_shared<Wait>();
        wait->DueAt = _now + seconds;
        Requested.push_back(seconds);
        wait->Registration = token.Register([weak = std::weak_ptr<Wait>(wait)] {
            if (auto w = weak.lock()) w->Source.TrySetCanceled();
        });
        _waits.push_back(wait);
        return wait->Source.GetTask();
    }
    void Advance(double seconds) {
        _now += seconds;
        auto waits = _waits;
        for (auto& w : waits)
            if (w->DueAt <= _now + 1e-9) w->Source.TrySetResult();
        std::erase_if(_waits, [](const std::shared_ptr<Wait>& w) { return w->Source.IsCompleted(); });
    }
    size_t PendingWaits() const {
        size_t n = 0;
        for (auto& w : _waits) n += w->Source.IsCompleted() ? 0 : 1;
        return n;
    }

    std::vector<double> Requested;

private:
    struct Wait {
        double DueAt = 0;
        engine::TaskCompletionSource<void> Source;
        engine::CancellationRegistration Registration;
    };
    double _now = 0;
    std::vector<std::shared_ptr<Wait>> _waits;
};

class RecordingAdsLogger final : public IAdsLogger {
public:
    void Log(std::string_view message) override { Infos.emplace_back(message); }
    void LogWarning(std::string_view message) override { Warnings.emplace_back(message); }
    void LogError(std::string_view message) override { Errors.emplace_back(message); }
    std::vector<std::string> Infos, Warnings, Errors;
};

// The ad stack over a fresh stand-in SDK, with time moved by hand. SDK events reach the stack
// through the main-thread queue, as in the game.
class AdsStackTest : public EngineTest {
public:
    static constexpr const char* Unit = "unit-rewarded";

    AdsStackTest() { MainThreadHelper::Reset(); }
    ~AdsStackTest() override { MainThreadHelper::Reset(); }

    // The SDK's clock, the queue, the stack's own waits, then the SDK's answers to them.
    void Run(double seconds = 0) {
        sdk.Advance(seconds);
        MainThreadHelper::Instance().Update();
        scheduler->Advance(seconds);
        MainThreadHelper::Instance().Update();
        // Answers to what the stack's waits just asked for.
        sdk.Advance(0);
        MainThreadHelper::Instance().Update();
    }

    engine::AdMediationSimulator sdk;
    std::shared_ptr<ManualAdsScheduler> scheduler = std::make_shared<ManualAdsScheduler>();
    std::shared_ptr<RecordingAdsLogger> logger = std::make_shared<RecordingAdsLogger>();
};

}  // namespace parlor::test
