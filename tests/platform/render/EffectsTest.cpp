/*
 * Runs particle emitters and trails through time and counts what is alive, then checks which frame
 * of a sheet is picked and who shares a material. Apart from the frame curve's test, each builds
 * its effect from XML with Show.
 */
#include <gtest/gtest.h>

#include "harness/Frames.h"
#include "platform/render/effects/Particles.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/Templates.h"

namespace engine {
namespace {

template <class T>
Ref<T> Show(const std::string& xml) {
    return Templates::Build({"Test.xml", xml})->Clone()->GetComponent<T>();
}

TEST(Particles, ABurstWaitsLivesAndCanBePlayedAgain) {
    const auto burst = Show<Particles>(R"(<Particles burst="20" delay=".5" duration=".1" loop="false"/>)");
    // The burst is due at 0.5 s, between the looks at 0.4 and 0.8. The second round passes only if
    // Play starts the delay anew.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.4f);
        EXPECT_EQ(burst->Count(), 0);
        RunSeconds(0.4f);
        EXPECT_EQ(burst->Count(), 20);
        RunSeconds(1);
        EXPECT_FALSE(burst->IsPlaying());
        burst->Play();
    }
}

TEST(Particles, ControlsReachTheEmittersBelow) {
    const auto stream =
        Show<Particles>(R"(<Particles rate="30"><Particles name="Inner" rate="900" maxCount="50"/></Particles>)");
    const Ref<Particles> inner = stream->Child<Particles>("Inner");
    RunSeconds(3);
    // 30 a second with about 30 alive means that each lives one second, so 1.1 s after the stop
    // the last has gone.
    EXPECT_NEAR(stream->Count(), 30, 1);
    stream->Pause();
    RunSeconds(3);
    EXPECT_EQ(inner->Count(), 50);
    stream->Stop();
    RunSeconds(1.1f);
    EXPECT_EQ(stream->Count() + inner->Count(), 0);
}

TEST(Particles, WorldSpaceOnesStayBehind) {
    for (const bool worldSpace : {false, true}) {
        const auto puff =
            Show<Particles>(fmt::format(R"(<Particles burst="5" speed="0" worldSpace="{}"/>)", worldSpace));
        // With no speed the particles stay where they were emitted, so the centre of the bounds is
        // exact.
        RunSeconds(0.1f);
        puff->GetNode()->SetPosition({100, 0, 0});
        EXPECT_FLOAT_EQ(puff->WorldBounds().center.x, worldSpace ? 0 : 100);
    }
}

// A frame curve picks the frame by its straight lines between keys; without one the sheet plays evenly.
TEST(Particles, AFrameCurveChoosesTheFrame) {
    Particles sheet;
    sheet.sheet = {4, 4};
    const float cell = 0.25f;
    // Frames count from the top row while v runs upwards: frame 8 starts the third row, so v is 1
    // - 3 * 0.25.
    EXPECT_EQ(sheet.FrameUv(0.5f), Rect(0, 0.25f, cell, cell));  // frame 8 of 16
    // The 0.0001 keeps a value times 16 just above the whole frame, so rounding cannot drop it to
    // the frame before.
    sheet.frameCurve = {{0, 0.0001f}, {0.5f, 15 / 16.f + 0.0001f}};
    EXPECT_EQ(sheet.FrameUv(0), Rect(0, 0.75f, cell, cell));         // frame 0, top left
    EXPECT_EQ(sheet.FrameUv(0.25f), Rect(0.75f, 0.5f, cell, cell));  // half way: frame 7
    EXPECT_EQ(sheet.FrameUv(0.9f), Rect(0.75f, 0, cell, cell));      // held at the last key: frame 15
}

TEST(Trail, FollowsItsNodeAndFades) {
    const auto trail = Show<Trail>(R"(<Trail time=".5"/>)");
    for (int i = 0; i < 10; ++i) {
        trail->GetNode()->Translate({1, 0, 0});
        RunFrames();
    }
    trail->time = std::numeric_limits<float>::max();
    RunSeconds(2);
    trail->time = 0.5f;
    RunFrames();
    // Marks age by the time in force as each frame passes: the two seconds at the largest float
    // cost them next to nothing.
    EXPECT_EQ(trail->MarkCount(), 10);
    RunSeconds(1);
    EXPECT_LE(trail->MarkCount(), 1);
}

TEST(Material, AnOwnCopyIsNobodyElses) {
    const auto first = Show<Trail>(R"(<Trail><Material alias="_fade=_Alpha" _fade=".5"/></Trail>)");
    EXPECT_TRUE(first->HasMaterials());
    EXPECT_FALSE(Show<Trail>("<Trail/>")->HasMaterials()) << "the default material is nobody's own";
    const Ref<Material> shared = first->SharedMaterial(), own = first->OwnMaterial();
    own->SetFloat("_fade", 0.25f);
    EXPECT_EQ(first->OwnMaterial(), own);
    // Written by the alias and read by the name behind it: the 0.25 went into the copy, and the
    // shared material keeps its 0.5.
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0.5f);

    const Ref<Trail> clone = first->GetNode()->Clone()->GetComponent<Trail>();
    clone->OwnMaterial()->SetFloat("_fade", 1);
    EXPECT_EQ(own->GetFloat("_Alpha"), 0.25f);
    first->GetNode()->Destroy();
    RunFrames();
    // A Ref does not keep the copy alive, so it reads as null once the trail has gone.
    EXPECT_FALSE(own);
}

}  // namespace
}  // namespace engine
