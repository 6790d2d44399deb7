#include <chrono>

#include "Figure.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/shop/cash_shop/UIShopInfoMainPage.h"
#include "client/shop/cash_shop/UIShopInfoSubPageKeypoint.h"
#include "client/shop/cash_shop/UIShopInfoSubPageNormal.h"
#include "client/startup/flow/FlowMgr.h"
#include "driver/Driver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Ref<UIShopInfoMainPage> Page() {
    return UIShopInfoMain::Instance ? UIShopInfoMain::Instance->MainPage() : nullptr;
}

// The first tab's page is set up and shown: the week's first key-point offer for a new player.
bool FirstPageShown() {
    const Ref<UIShopInfoMainPage> page = Page();
    return page && page->SubPageKeypoint() && page->SubPageKeypoint()->IsActive() &&
           page->SubPageKeypoint()->PackId() > 0;
}

// The gem store's cells are filled with their prices.
bool GemStoreShown() {
    const Ref<UIShopInfoMainPage> page = Page();
    const Ref<UIShopInfoSubPageNormal> normal = page ? page->SubPageNormal() : nullptr;
    return normal && normal->IsActive() && normal->m_CurrSellType == ShopInfoEnums::GEM_STORE && normal->IsFilled() &&
           !normal->ProductItems().empty();
}

}  // namespace

// From the HUD's request for the cash shop to its first frame with the tabs built and the first tab's page shown,
// without GL; the mean over many openings. The mall's answer comes from the offline core one pump later.
FIGURE_ONCE(ShopOpen, "shop.open", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    double total = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        FlowMgr::instance->ShowShopInfoScene();
        while (!FirstPageShown()) driver.Frames();
        driver.Frames();
        total += Since(start);
        FlowMgr::instance->CloseAllUI(true);
        while (UIShopInfoMain::Instance) driver.Frames();
        driver.Frames(5);
    }
    state.counters["shop.open_ms"] = total / static_cast<double>(state.iterations());
}

// From a tab's tap (here the gem store's, after the first top-up's) to the first frame with its six products filled.
FIGURE_ONCE(ShopTab, "shop.tab", 20) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\nwait 2");
    FlowMgr::instance->ShowShopInfoScene();
    while (!FirstPageShown()) driver.Frames();
    double total = 0;
    for (auto _ : state) {
        const Ref<UIShopInfoMainPage> page = Page();
        const Clock::time_point start = Clock::now();
        page->SwitchSubPageBySellType(ShopInfoEnums::GEM_STORE, 0, 0);
        while (!GemStoreShown()) driver.Frames();
        driver.Frames();
        total += Since(start);
        page->SwitchSubPageBySellType(ShopInfoEnums::FIRST_TOP_UP, 0, 0);
        driver.Frames(3);
    }
    state.counters["shop.tab_ms"] = total / static_cast<double>(state.iterations());
}
