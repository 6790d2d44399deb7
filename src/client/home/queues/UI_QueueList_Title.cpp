/*
 * Fills in a section heading once, at SetUp, taking both icon and title from one table entry
 * chosen by the item's category.
 */
#include "client/home/queues/UI_QueueList_Title.h"

#include <array>
#include <string_view>

#include "client/core_bridge/TextId.h"
#include "client/home/queues/UI_QueueList_Title.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

// The base class that titles and rows share is registered here as well.
REGISTER_COMPONENT(IUI_QueueList_Item);
REGISTER_COMPONENT(UI_QueueList_Title);

namespace {

struct Look {
    std::string_view icon;
    TextId title;
};

/// By category.
constexpr std::array kLooks{Look{"Icon_Build02", 200071001}, Look{"Icon_Research", 200071002},
                            Look{"Icon_Ship", 200071003}};

}  // namespace

void UI_QueueList_Title::SetUp() {
    SetIcon();
    SetTitle();
}

void UI_QueueList_Title::SetIcon() {
    // The category is the index, so the table must keep the enum's order; a category beyond its
    // three entries makes at() throw.
    Child<ui::Sprite>("Icon")->SetSprite(kLooks.at(static_cast<size_t>(category)).icon);
}

void UI_QueueList_Title::SetTitle() {
    Child<ui::Label>("Label_Title")->SetText(Format::GetTextData(kLooks.at(static_cast<size_t>(category)).title));
}
