/*
 * Feeds FramePacer made-up moments and counts the ticks it gives out.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(FramePacer, GivesSixtyTicksASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
    using namespace std::chrono_literals;
    for (int refreshRate : {24, 60, 144}) {
        FramePacer pacer;
        const FramePacer::Moment start(1h);
        pacer.TicksDueAt(start);
        int ticks = 0;
        for (int frame = 1; frame <= refreshRate; ++frame)
            ticks += pacer.TicksDueAt(start + 1'000'000'000ns * frame / refreshRate);
        EXPECT_EQ(ticks, 60);
        // Nine seconds have gone by, but the ticks are capped and the rest forgotten: 17 ms later
        // one is due, not the backlog.
        EXPECT_EQ(pacer.TicksDueAt(start + 10s), FramePacer::mostTicksAtOnce);
        EXPECT_EQ(pacer.TicksDueAt(start + 10s + 17ms), 1);
    }
}

}
