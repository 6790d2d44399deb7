/*
 * Builds a window from a template, fills its recycling list and measures a frame of dragging it.
 * Both figures share one routine and differ only in the number of entries, 100 or 100,000, so
 * comparing them shows whether a frame's cost grows with the data. Filling and settling happen
 * before the benchmark loop, outside its time.
 */
#include <any>
#include <vector>

#include "Figure.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Root.h"
#include "platform/ui/drawing/Stage.h"

namespace {

// Rows 64 high touch a view of 560 at most 10 at a time, so the pool of 12 covers it.
constexpr const char* kWindow = R"(
<Root>
  <RecyclingList name="List" size="600 560" poolSize="12" cellHeight="64" itemCollectionPrefab="../Row"/>
  <Widget name="Row" with="InfiniteItemCollection" size="580 64" active="false">
    <Card with="DemoItem" size="* 60" layout="row" gap="12">
      <IconFrame size="48"/><Label style="name left" size="* 28"/><Bar value="0.5" size="160 16"/><Button text="Go" size="96 40"/>
    </Card>
  </Widget>
</Root>)";

/// A frame of a recycling list that is dragged at 600 units a second, with its draw lists but without GL.
void TimeScrolling(benchmark::State& state, int rows) {
    Time::UseVirtual(0);
    const Ref<ui::Root> root = engine::Templates::Build({"window", kWindow})->Clone()->GetComponent<ui::Root>();
    const Ref<InfiniteScrollView> list = root->Child<InfiniteScrollView>("List");
    std::vector<std::any> entries;
    for (int i = 0; i < rows; ++i) entries.emplace_back("Commander " + std::to_string(i));
    list->SetUp(false);
    list->GenerateDataList(std::move(entries));
    for (int i = 0; i < 30; ++i) engine::World::Step();

    list->ui_ScrollView->OnDragStart();
    std::vector<const engine::DrawList*> drawn;
    int frame = 0;
    for (auto _ : state) {
        // At 10 units a frame, 500 frames ask for 5,000 units, within the 5,840 that 100 rows of
        // 64 leave beyond the view.
        constexpr int kFramesEachWay = 500;
        list->ui_ScrollView->OnDrag({0, frame++ / kFramesEachWay % 2 == 0 ? 10.0f : -10.0f});
        engine::World::Step();
        drawn.clear();
        ui::Stage::Get().Collect(*root->GetCamera(), drawn);
    }
}

}  // namespace

FIGURE_ONCE(ShortList, "list.scroll_ms", 2000) {
    TimeScrolling(state, 100);
}

FIGURE_ONCE(LongList, "list.scroll_100k_ms", 2000) {
    TimeScrolling(state, 100'000);
}
