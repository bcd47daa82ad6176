#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Clip = TimelinePlayer::Clip;

// A 1 s timeline: markers "start", "impact" at 0.5 s and "end" at 1 s; one track with clips at
// 0.25..0.5 and 0.5..0.75 whose mixer records what it is given.
class TimelinePlayerTest : public parlor::test::EngineTest {
public:
    TimelinePlayerTest() {
        player = engine->Scenes().ActiveScene().CreateObject("Director")->AddComponent<TimelinePlayer>();
        player->AddMarker(0.5, "impact");
        player->AddMarker(1.0, "end");
        player->AddMarker(0, "start");
        player->AddTrack({{0.25, 0.25}, {0.5, 0.25}}, [this](std::span<const TimelinePlayer::ClipInput> in, bool playing) {
            frames.push_back({in[0].weight, in[1].weight, in[0].localTime + in[1].localTime, playing});
        });
        markers = player->Marker().Connect([this](const std::string& m) { log.push_back(Frame() + " " + m); });
        stopped = player->Stopped().Connect([this] { log.push_back(Frame() + " stopped"); });
    }
    std::string Frame() const { return std::to_string(engine->GetTime().FrameCount()); }

    struct Seen {
        float first, second;
        double localTime;
        bool playing;
    };
    TimelinePlayer* player = nullptr;
    std::vector<std::string> log;
    std::vector<Seen> frames;
    Connection markers, stopped;
};

TEST_F(TimelinePlayerTest, PlaysMarkersAtTheirFramesAndStopsAtItsEnd) {
    EXPECT_DOUBLE_EQ(player->Duration(), 1.0);
    Tick(3);
    EXPECT_TRUE(log.empty());  // waits for Play
    player->Play();
    Tick(70);
    EXPECT_EQ(log, (std::vector<std::string>{"4 start", "33 impact", "63 end", "63 stopped"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(frames.size(), 60u);
}

TEST_F(TimelinePlayerTest, MixersSeeEachClipsWeightAndLocalTime) {
    player->Play();
    Tick(60);
    ASSERT_EQ(frames.size(), 60u);
    struct Case {
        int frame;  // 1-based; frame k evaluates t = k / 60
        float first, second;
        double localTime;
    };
    for (Case c : {Case{10, 0, 0, 0}, Case{18, 1, 0, 0.05}, Case{30, 0, 1, 0}, Case{42, 0, 1, 0.2}, Case{45, 0, 0, 0}, Case{60, 0, 0, 0}}) {
        const Seen& s = frames[static_cast<size_t>(c.frame - 1)];
        EXPECT_EQ(s.first, c.first) << c.frame;
        EXPECT_EQ(s.second, c.second) << c.frame;
        EXPECT_NEAR(s.localTime, c.localTime, 1e-5) << c.frame;
        EXPECT_TRUE(s.playing);
    }
}

TEST_F(TimelinePlayerTest, StopTakesEveryClipAwayAndPlayStartsOver) {
    player->Play();
    Tick(20);
    player->Stop();
    EXPECT_EQ(frames.back().first, 0);
    EXPECT_EQ(player->Time(), 0);
    EXPECT_EQ(log.back(), "20 stopped");
    Tick(5);
    player->Play();
    Tick(1);
    EXPECT_EQ(log.back(), "26 start");
}

TEST_F(TimelinePlayerTest, PauseKeepsThePlayheadAndAFinishedTimelineStartsOver) {
    player->Play();
    Tick(15);
    player->Pause();
    Tick(30);
    player->Play();
    Tick(15);
    EXPECT_EQ(log, (std::vector<std::string>{"1 start", "60 impact"}));
    Tick(40);
    log.clear();
    player->Play();
    Tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"101 start"}));
}

TEST_F(TimelinePlayerTest, WrapModesAtTheEnd) {
    struct Case {
        TimelinePlayer::WrapMode mode;
        bool playing;
        int ends, stops;
    };
    for (Case c : {Case{TimelinePlayer::WrapMode::None, false, 1, 1}, Case{TimelinePlayer::WrapMode::Hold, true, 1, 0},
                   Case{TimelinePlayer::WrapMode::Loop, true, 3, 0}}) {
        log.clear();
        player->Stop();
        log.clear();
        player->wrapMode = c.mode;
        player->Play();
        Tick(180);
        EXPECT_EQ(player->IsPlaying(), c.playing) << static_cast<int>(c.mode);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with(" end"); }), c.ends);
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.ends_with("stopped"); }), c.stops);
    }
}

TEST_F(TimelinePlayerTest, SettingTheTimeEvaluatesWithoutMarkers) {
    player->SetTime(0.6);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].second, 1);
    EXPECT_NEAR(frames[0].localTime, 0.1, 1e-9);
    EXPECT_FALSE(frames[0].playing);
    player->SetTime(5);
    EXPECT_DOUBLE_EQ(player->Time(), 1.0);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
