/*
 * Drives a list of mixed rows with three sets of entries. OnStarted registers one template per row
 * kind and keeps the pool ids, and each Load method hands the list its entries together with one
 * pool id for each. The items register a Show callback that copies their entry into labels, so the
 * entry's type must match the item kind its pool id picks. A removal goes from the row's button
 * through the observer to the list's RemoveAt.
 */
#include "client/ui/widgets/lists/demos/TestInfiniteScrollview.h"

#include <any>
#include <vector>

#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/input/Key.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

using engine::Input;
using engine::Key;
using engine::Random;

REGISTER_COMPONENT(TestExpandItem);
REGISTER_COMPONENT(TestSubItem);
REGISTER_COMPONENT(TestSubItem2);
REGISTER_COMPONENT(TestInfiniteScrollview);

// Also sets the number of groups, which is half of this.
constexpr int kRowCount = 100;

void TestExpandItem::SetUp() {
    RegisterOnDataChange({this, &TestExpandItem::Show});
    Child<ButtonEvent>("ExpandButton")->RegisterOnClickBtn({this, &TestExpandItem::Flip});
}

void TestExpandItem::Show() {
    // Copies only the pointer, so this and the list's entry share one Data, and a flip outlives
    // the item's reuse for another entry.
    const auto entry = std::any_cast<Shared<Data>>(data);
    Child<ui::Label>("Label")->SetText(entry->m_LabelText);
    // Sets the angle in both cases, since a reused item may still be turned from its last entry.
    Child("ExpandButton/Img")->SetEuler({0, 0, entry->m_Expand ? 180.0f : 0.0f});
}

void TestExpandItem::Flip() {
    engine::Log::Debug("Expand Btn DataIndex: {0}", dataIndex);
    std::any_cast<Shared<Data>>(data)->m_Expand ^= true;
    // The flip changes the shared Data directly instead of giving the item new data, so the view
    // is refreshed by hand.
    Show();
}

void TestSubItem::SetUp() {
    RegisterOnDataChange({this, &TestSubItem::Show});
    Child<ButtonEvent>("YesButton")->RegisterOnClickBtn({this, [this] {
                                                             engine::Log::Debug("Yes Btn DataIndex: {0}", dataIndex);
                                                         }});
    Child<ButtonEvent>("NoButton")->RegisterOnClickBtn({this, [this] {
                                                            // The row does not remove itself: the callback
                                                            // registered in OnStarted does it. The index is read
                                                            // at the click, so it is that of the entry the item
                                                            // holds then.
                                                            itemObserver->RequestRequestDataRemove(data, dataIndex);
                                                        }});
}

void TestSubItem::Show() {
    // Refers to the stored entry without copying it. An entry of another type throws
    // std::bad_any_cast.
    const auto& entry = std::any_cast<const Data&>(data);
    Child<ui::Label>("Label")->SetText(entry.m_LabelText);
    Child<ui::Label>("YesButton/Label")->SetText(entry.m_YesBtnText);
    Child<ui::Label>("NoButton/Label")->SetText(entry.m_NoBtnText);
}

void TestSubItem2::SetUp() {
    RegisterOnDataChange(
        {this, [this] { Child<ui::Label>("Label")->SetText(std::any_cast<const Data&>(data).m_LabelText); }});
}

void TestInfiniteScrollview::OnStarted() {
    const Ref<InfiniteScrollView2> list = m_InfiniteScrollview = Child<InfiniteScrollView2>("InfiniteScrollView2");
    list->RegisterOnRequestDataRemove({list, [list](std::any, int index) { list->RemoveAt(index); }});
    list->SetUp();
    // The ids follow the order of registration, here 0, 1 and 2, and must be known before LoadRows
    // uses them.
    m_ExpandPool = list->RegistPrefabPool(m_TestExpandItemPrefab);
    m_SubPool = list->RegistPrefabPool(m_TestSubItemPrefab);
    m_Sub2Pool = list->RegistPrefabPool(m_TestSubItem2Prefab);
    LoadRows();
}

void TestInfiniteScrollview::OnFrame() {
    if (Input::Released(Key::Space)) m_InfiniteScrollview->RemoveAt(3);
    if (Input::Released(Key::Digit1)) LoadRows();
    if (Input::Released(Key::Digit2)) LoadLongRows();
    if (Input::Released(Key::Digit3)) LoadGroups();
}

void TestInfiniteScrollview::LoadRows() {
    std::vector<std::any> entries;
    // Only the label is given, so the buttons keep their default texts.
    for (int i = 0; i < kRowCount; ++i) entries.emplace_back(TestSubItem::Data{engine::ToText(i, "00")});
    // Makes 100 equal ids. The parentheses matter, as braces would make a vector of just two
    // numbers. The list looks ids up by entry index with at(), so a shorter vector would throw.
    m_InfiniteScrollview->InitDataList(std::move(entries), 0, std::vector(kRowCount, m_SubPool));
}

void TestInfiniteScrollview::LoadLongRows() {
    std::vector<std::any> entries;
    for (int i = 0; i < kRowCount; ++i) {
        // Texts of random length give rows of different heights, which tries out the list's
        // handling of unequal sizes.
        entries.emplace_back(
            TestSubItem2::Data{engine::Concat(i, " | ", std::string(Random::Global().Range(1, 100), 'G'))});
    }
    m_InfiniteScrollview->InitDataList(std::move(entries), 0, std::vector(kRowCount, m_Sub2Pool));
}

void TestInfiniteScrollview::LoadGroups() {
    std::vector<std::any> entries;
    std::vector<int> pools;
    // Entries and pools grow in step: a group 0 with two rows adds a title, "0-0" and "0-1" to
    // one, and the expand id and two sub ids to the other.
    for (int group = 0; group < kRowCount / 2; ++group) {
        entries.emplace_back(
            MakeShared<TestExpandItem::Data>(TestExpandItem::Data{false, engine::ToText(group, "00")}));
        pools.push_back(m_ExpandPool);
        // The number of rows is drawn once, in the loop's initialiser, and not again on each pass.
        for (int row = 0, rows = Random::Global().Range(1, 5); row < rows; ++row) {
            entries.emplace_back(TestSubItem::Data{engine::Concat(group, "-", row)});
            pools.push_back(m_SubPool);
        }
    }
    m_InfiniteScrollview->InitDataList(std::move(entries), 0, std::move(pools));
}
