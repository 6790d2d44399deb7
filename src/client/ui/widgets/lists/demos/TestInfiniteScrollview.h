#pragma once

#include <string>

#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/Component.h"

/// A group's title in TestInfiniteScrollview. Its entry is a `Shared<Data>`, as it changes that.
class TestExpandItem : public InfiniteItem2 {
public:
    struct Data {
        bool m_Expand = false;
        std::string m_LabelText;
    };

    void SetUp() override;

private:
    void Show();
    void Flip();
};

/// A row with two buttons, of which the second removes it.
class TestSubItem : public InfiniteItem2 {
public:
    struct Data {
        std::string m_LabelText, m_YesBtnText = "Yes", m_NoBtnText = "No";
    };

    void SetUp() override;

private:
    void Show();
};

/// A row that is as high as its text.
class TestSubItem2 : public InfiniteItem2 {
public:
    struct Data {
        std::string m_LabelText;
    };

    void SetUp() override;
};

/// Shows how an InfiniteScrollView2 is used. The keys 1, 2 and 3 load other entries, and Space removes the fourth.
class TestInfiniteScrollview : public engine::Component {
private:
    void OnStarted() override;
    void OnFrame() override;
    void LoadRows();
    void LoadLongRows();
    void LoadGroups();

    Ref<Node> m_TestExpandItemPrefab, m_TestSubItemPrefab, m_TestSubItem2Prefab;
    Ref<InfiniteScrollView2> m_InfiniteScrollview;
    int m_ExpandPool = 0, m_SubPool = 0, m_Sub2Pool = 0;
    FIELDS(m_TestExpandItemPrefab, m_TestSubItemPrefab, m_TestSubItem2Prefab);
};
