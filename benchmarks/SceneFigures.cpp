/*
 * Times one step of a large scene at rest and the copying of a small tree, both built around a
 * component that only adds up time. Set-up and clearing away stay outside the timed part.
 */
#include "Figure.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"

namespace {

class Ticker : public engine::Component {
    void OnFrame() override { m_Elapsed += Time::Delta(); }

    float m_Elapsed = 0;
    Ref<Node> m_Target;
    FIELDS(m_Elapsed, m_Target);
};

REGISTER_COMPONENT(Ticker);

FIGURE_ONCE(Idle, "scene.idle_ms", 5000) {
    Time::UseVirtual(0);
    for (int group = 0; group < 1000; ++group) {
        const Ref<Node> parent = Node::Create("Group");
        parent->AddComponent<Ticker>();
        for (int i = 0; i < 9; ++i) Node::Create("Part", parent);
    }
    // These steps come before the count is read, so what the first frames allocate is left out.
    // The counter is a total over all timed frames.
    for (int frame = 0; frame < 5; ++frame) engine::World::Step();
    const size_t allocations = AllocationCount();
    for (auto _ : state) engine::World::Step();
    const size_t allocated = AllocationCount() - allocations;
    state.counters["scene.idle_allocs"] = static_cast<double>(allocated);
}

FIGURE(Clone, "scene.clone_us") {
    // 7 groups of 1 + 6 make 49 Tickers in each copy.
    const Ref<Node> source = engine::Templates::Build(
        {"row", R"(<Node><Repeat count="7"><Ticker target="Part1"><Repeat count="6"><Ticker name="Part$i"/></Repeat>
                   </Ticker></Repeat></Node>)"});
    for (auto _ : state) {
        const Ref<Node> clone = source->Clone();
        state.PauseTiming();
        clone->DestroyNow();
        engine::World::Step();
        state.ResumeTiming();
    }
}

}  // namespace
