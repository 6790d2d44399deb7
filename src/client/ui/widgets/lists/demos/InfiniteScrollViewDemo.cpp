/*
 * Fills a list with text entries and logs what the list reports. OnStarted sets the list up,
 * registers the callbacks and generates the first entry, and OnFrame then appends or clears
 * entries by key. The entries are strings held in std::any, and the cells read them back as the
 * same type.
 */
#include "client/ui/widgets/lists/demos/InfiniteScrollViewDemo.h"

#include <any>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

using engine::Input;
using engine::Key;
using engine::Log;

REGISTER_COMPONENT(DemoItem);
REGISTER_COMPONENT(InfiniteScrollViewDemo);

namespace {

std::vector<std::any> MakeEntries(int count) {
    std::vector<std::any> entries;
    // Each batch counts from 0 again, so labels repeat after an append.
    for (int i = 0; i < count; ++i) entries.emplace_back("Index" + std::to_string(i));
    return entries;
}

void LogClick(Shared<InfiniteDataManager>, int, Ref<InfiniteItem> cell) {
    Log::Debug("{0}", cell->GetEntry<std::string>());
    // Relies on the list's cells being DemoItems.
    cell.As<DemoItem>()->SetDebugLog();
}

}  // namespace

void DemoItem::SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) {
    // The base takes the manager and the index first, as GetEntry below reads this cell's entry.
    InfiniteItem::SetUp(infDataMgr, dataListIndex);
    GetNode()->FindInChildren<ui::Label>()->SetText(GetEntry<std::string>());
}

void InfiniteScrollViewDemo::OnStarted() {
    m_List = Child<InfiniteScrollView>(".");
    m_List->SetUp(false);
    m_List->RegisterOnItemClick(&LogClick);
    m_List->RegisterOnScrolling([] { Log::Debug("OnScrolling_"); });
    m_List->RegisterOnScrollTop([] { Log::Debug("OnScrollTop_"); });
    m_List->RegisterOnScrollBottom([] { Log::Debug("OnScrollBottom_"); });
    m_List->GenerateDataList(MakeEntries(1));
}

void InfiniteScrollViewDemo::OnFrame() {
    for (const auto& [key, count] : {std::pair{Key::Digit1, 1}, {Key::Digit2, 15}, {Key::Digit3, 30}}) {
        if (Input::Pressed(key)) m_List->AppendDataList(MakeEntries(count));
    }
    // Comes after the appends, so Space wins over a number key pressed in the same frame.
    if (Input::Pressed(Key::Space)) m_List->ClearDataList();
}
