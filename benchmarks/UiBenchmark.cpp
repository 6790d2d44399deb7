// A scrolling list of 50 rows of 35 widgets each. Nothing here touches GL.

#include <ctime>

#include "Figure.h"
#include "platform/render/Texture.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/drawing/Stage.h"

namespace {

constexpr int kRows = 50;
// The row's height of 72 plus a gap of 4.
constexpr float kRowPitch = 76;

// One row is 35 widgets: the plate, the framed icon's two, the two named labels, and six repeats
// of five.
constexpr const char* kRow = R"(
<Sprite sprite="bench_plate" size="1000 72" layout="row" gap="4" padding="4" hit="true">
  <Sprite sprite="bench_plate" size="64"><Sprite sprite="bench_icon" size="56"/></Sprite>
  <Label name="Name" size="180 40" align="left"/>
  <Label name="Power" size="100 40" effect="shadow"/>
  <Repeat count="6">
    <Sprite sprite="bench_plate" size="100 64">
      <Sprite sprite="bench_icon" size="40" anchor="left"/>
      <Label text="Lv.$i" anchor="top-right"/>
      <Sprite sprite="bench_plate" size="50 16" anchor="bottom-right"><Label text="$i/25" fontSize="14"/></Sprite>
    </Sprite>
  </Repeat>
</Sprite>)";

// One window shared by the figures below and built on first use. Fill only adds rows, so whoever
// calls it ends with Empty, or the next figure would measure two sets of rows.
class List {
public:
    static List& Get() {
        static List list;
        return list;
    }

    // Rows go down from the grid's origin, so row 2 sits at y = -152. The power goes on counting
    // across fills: the first fill writes 100001 to 100050, the next starts at 100051, so a refill
    // never repeats those texts.
    void Fill() {
        for (int i = 0; i < kRows; ++i) {
            const Ref<Node> row = m_Row->Clone(m_Grid);
            row->SetLocalPosition({0, -kRowPitch * static_cast<float>(i), 0});
            row->Child<ui::Label>("Name")->SetText("Commander " + std::to_string(i));
            row->Child<ui::Label>("Power")->SetText(std::to_string(++m_Power));
        }
    }

    // The frame after the removal collects the draw lists again, so m_Lists keeps no pointers
    // gathered while the rows were there.
    void Empty() {
        m_Grid->DestroyChildren();
        Frame();
    }

    void Scroll(float units) { m_Grid->SetLocalPosition(m_Grid->LocalPosition() + Vec3(0, units, 0)); }

    /// Returns the number of draw calls.
    size_t Frame() {
        // The world steps first, so that the collected lists show this frame's changes. Clearing
        // the vector keeps its capacity, which spares later frames an allocation for it.
        engine::World::Step();
        m_Lists.clear();
        ui::Stage::Get().Collect(*m_Root->GetCamera(), m_Lists);
        size_t calls = 0;
        for (const engine::DrawList* list : m_Lists) calls += list->Runs().size();
        return calls;
    }

private:
    List() {
        for (const char* name : {"bench_plate", "bench_icon"}) {
            const auto page = MakeShared<ui::AtlasPage>(engine::CreateAsset<engine::Texture>(engine::Image(64, 64)));
            // Comparing through string_view compares the characters, not the addresses of the
            // literals.
            const float border = name == std::string_view("bench_plate") ? 6 : 0;
            engine::CreateAsset<ui::Atlas>()->Add(name,
                                                  {page, {0, 0, 64, 64}, {32, 32}, {border, border, border, border}});
        }
        m_Row = engine::Templates::Build({"row", kRow});
        const char* window = R"(<Root><Panel name="View" size="1000 600" clip="true">
            <Node name="Grid" anchor="top" offset="0 -38"/></Panel></Root>)";
        m_Root = engine::Templates::Build({"window", window})->Clone()->GetComponent<ui::Root>();
        m_Grid = m_Root->Child("View/Grid");
    }

    Ref<Node> m_Row;
    Ref<ui::Root> m_Root;
    Ref<Node> m_Grid;
    int m_Power = 100'000;
    std::vector<const engine::DrawList*> m_Lists;
};

}  // namespace

FIGURE(UiIdle, "ui.idle_ms") {
    List& list = List::Get();
    list.Fill();
    // The first frame after filling takes in the new rows; the draw calls are counted on the
    // second, and both stay outside the timed loop.
    list.Frame();
    const size_t calls = list.Frame();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = AllocationCount();
        list.Frame();
        allocations += AllocationCount() - before;
    }
    state.counters["ui.draw_calls"] = static_cast<double>(calls);
    // A total over all iterations, not a mean per frame.
    state.counters["ui.idle_allocations"] = static_cast<double>(allocations);
    list.Empty();
}

namespace {}  // namespace

// Also the processor time of the filling (cloning and setting the texts) and of the frame that lays out and meshes the
// rows, which a shared machine changes much less than the time.
FIGURE(UiBuild, "ui.build_ms") {
    List& list = List::Get();
    double filling = 0, laying = 0;
    for (auto _ : state) {
        const double start = engine::ThreadCpuMs();
        list.Fill();
        const double filled = engine::ThreadCpuMs();
        list.Frame();
        laying += engine::ThreadCpuMs() - filled;
        filling += filled - start;
        // Emptying the list runs a frame of its own, so it is kept out of the wall time as well as
        // out of both processor sums.
        state.PauseTiming();
        list.Empty();
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ui.build_fill_cpu_ms"] = filling / iterations;
    state.counters["ui.build_frame_cpu_ms"] = laying / iterations;
}

FIGURE(UiScroll, "ui.scroll_ms") {
    List& list = List::Get();
    list.Fill();
    float step = 3;
    for (auto _ : state) {
        // The sign flips before each use: -3, then 3, then -3. Within a run the grid swings
        // between two positions and does not drift, however many iterations there are.
        list.Scroll(step = -step);
        list.Frame();
    }
    list.Empty();
}
