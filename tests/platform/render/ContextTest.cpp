#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <thread>
#include <vector>

#include "harness/ExpectedError.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/gpu/Context.h"
#include "platform/render/gpu/Pass.h"
#include "platform/render/gpu/Program.h"

namespace engine {
namespace {

// The renderer takes part in each scene handed over with all its threads, so the figures count them: a flush or a
// finish after drawing, and a draw into another target than the last, hand one over; a flush with nothing drawn since
// the last hand-over does not.
TEST(Context, CountsTheScenesHandedOverWithSomethingInThem) {
    Graphics::Start();
    RenderTexture one(16, 16), other(16, 16);
    // Their storage is made, and cleared, as they are first drawn with.
    Graphics::Blit(&other, &one);
    gpu::Context::Finish();
    const long before = gpu::Context::Scenes();
    gpu::Context::Flush();
    EXPECT_EQ(gpu::Context::Scenes() - before, 0);

    Graphics::Blit(&other, &one);
    Graphics::Blit(&other, &one);
    gpu::Context::Flush();
    gpu::Context::Flush();
    EXPECT_EQ(gpu::Context::Scenes() - before, 1);

    Graphics::Blit(&other, &one);
    one.Clear(Color::Black());
    other.Clear(Color::Black());
    Graphics::Blit(&one, &other);
    gpu::Context::Finish();
    EXPECT_EQ(gpu::Context::Scenes() - before, 3);
}

// A shade that does not compile is reported as the first context makes its program, and the workers, which link their
// copies of it and draw with them, draw its stand-in without reporting it again, in whatever test comes after.
TEST(Context, WorkersDrawABrokenShadesStandInWithoutReportingItAgain) {
    Graphics::Start();
    constexpr int kContexts = 3;
    if (gpu::Context::StartWorkers(kContexts - 1) < kContexts - 1) GTEST_SKIP() << "no further GL contexts";
    // Each run breaks a shade of its own: one that the process has compiled already is not reported again.
    static int runs = 0;
    const Material broken(Shader::FromSource(fmt::format("vec4 Shade() {{ return nonsense{}; }}", ++runs)),
                          Blend::Opaque);
    {
        const ExpectedError reported("A shader");
        gpu::Pass::ReadyFill(broken, nullptr);
    }
    std::deque<RenderTexture> pictures;
    for (int i = 0; i < kContexts; ++i) pictures.emplace_back(4, 4);
    std::vector<gpu::Target> targets;
    for (const RenderTexture& picture : pictures) targets.push_back(gpu::Target::Of(picture));
    gpu::Pass::OnEveryContext(kContexts, [&](int index) { gpu::Pass::Fill(targets.at(index), broken, nullptr); });
    for (int index = 0; index < kContexts; ++index)
        EXPECT_EQ(pictures.at(index).Read().At(1, 2), (Pixel{255, 0, 255, 255})) << "context " << index;
}

constexpr int kEndingWorkers = 2;
/// How many workers' threads have freed what they kept for themselves, as a thread's records go when it ends.
std::atomic<int> workersEnded = 0;

/// Starts workers, has each keep a record of its thread that takes a while to free as the thread ends, as the GL
/// libraries keep theirs, and ends the process: once the workers are stopped, every thread's record must be freed.
[[noreturn]] void EndTheProcessWithWorkers() {
    // Registered before the workers' stop, so it runs after it, and ends the process there: what the harness would
    // tear down after it belongs to the test that started this one.
    std::atexit([] {
        const int ended = workersEnded.load();
        if (ended != kEndingWorkers)
            std::fprintf(stderr, "%d of %d workers had ended when their stop returned\n", ended, kEndingWorkers);
        std::_Exit(ended == kEndingWorkers ? 0 : 1);
    });
    static pthread_key_t record;
    pthread_key_create(&record, [](void*) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ++workersEnded;
    });
    Graphics::Start();
    // The test skips as it learns so.
    if (gpu::Context::StartWorkers(kEndingWorkers) < kEndingWorkers) std::_Exit(0);
    static int kept = 0;
    gpu::Pass::OnEveryContext(kEndingWorkers + 1, [](int index) {
        if (index > 0) pthread_setspecific(record, &kept);
    });
    std::exit(0);
}

// As the process ends, the workers' threads are waited for until they have ended, before the libraries' own teardown
// frees what is left of every thread's records: a worker that was still ending then had its records freed twice.
TEST(Context, TheWorkersThreadsHaveEndedBeforeTheLibrariesLetGoAtTheEnd) {
    // In a process of its own, started afresh: nothing may stop the workers before the check that follows their stop is
    // set, which the end then runs after it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EndTheProcessWithWorkers(), testing::ExitedWithCode(0), "");
    Graphics::Start();
    if (gpu::Context::StartWorkers(kEndingWorkers) < kEndingWorkers) GTEST_SKIP() << "no further GL contexts";
}

}  // namespace
}  // namespace engine
