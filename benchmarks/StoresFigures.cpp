#include <chrono>

#include "Figure.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/shop/vip/UI_VIPInfo.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The store's first goods chosen: its lists are built and the right-hand panel shows them.
bool StoreShown() {
    const Ref<SV_Crest_Store> store = SV_Crest_Store::Instance();
    return store && store->IsActive() && store->GetSelectedID() != 0;
}

int StoreGoods() {
    int goods = 0;
    for (int tab = 0; tab < SV_Crest_Store::TYPE_MAX; ++tab) {
        for (const Ref<Node>& cell : SV_Crest_Store::Instance()->List()->Cells(tab)) goods += cell->IsActive() ? 1 : 0;
    }
    return goods;
}

template <class Window>
void CloseAndSettle(Driver& driver, const Ref<Window>& window) {
    FlowMgr::instance->CloseAllUI(true);
    while (window) driver.Frames();
    driver.Frames(5);
}

}  // namespace

// From the request for the item store to its first frame with every tab's cells made and the first goods chosen,
// without GL; the mean over many openings. The goods are the rows on sale of the four store types.
FIGURE_ONCE(StoreOpen, "store.open", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    int goods = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->ShowScene<SV_Crest_Store>(
            Scene::ItemStore, Action<Ref<SV_Crest_Store>>::Ownerless(
                                  [](Ref<SV_Crest_Store> store) { store->CurStoreKind(SV_Crest_Store::KIND_SHOP); }));
        while (!StoreShown()) driver.Frames();
        driver.Frames();
        total += Since(start);
        goods = StoreGoods();
        CloseAndSettle(driver, SV_Crest_Store::Instance());
    }
    state.counters["store.open_ms"] = total / static_cast<double>(state.iterations());
    state.counters["store.open_goods"] = goods;
}

// From the request for the VIP window to its first frame with every level's page built and the first one chosen.
FIGURE_ONCE(VipOpen, "vip.open", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->ShowScene<UI_VIP>(Scene::Vip, Action<Ref<UI_VIP>>::Ownerless([](Ref<UI_VIP>) {}));
        while (!UI_VIPInfo::instance || UI_VIPInfo::instance->Pages().empty() ||
               UI_VIPInfo::instance->CurrentPage() == 0) {
            driver.Frames();
        }
        driver.Frames();
        total += Since(start);
        CloseAndSettle(driver, UI_VIPInfo::instance);
    }
    state.counters["vip.open_ms"] = total / static_cast<double>(state.iterations());
}
