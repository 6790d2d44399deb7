#include "client/ui/widgets/tabs/UITabActivityItem.h"

#include <string_view>
#include "client/core_bridge/facades/economy/SysPluginActivity.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/records/ActivityData.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(UITabActivityItem);

void UITabActivityItem::SetUp() {
    m_TitleLabel = Child<ui::Label>("Btn/Lbl_Title");
    ui::Listen(Child("Btn")).click = {this, &UITabRightItem::OnClickUnSelectedBtn};
}

void UITabActivityItem::SetTabClass(int classValue) {
    UITabRightItem::SetTabClass(classValue);
    const Maybe<ActivityData> activity = SysPluginActivity::GetActivityData(classValue);
    if (!activity) return;
    Child("Btn/Icon")->SetActive(false);
    const Ref<ui::Picture> picture = Child<ui::Picture>("Btn/Icon02");
    const Ref<engine::Texture> icon =
        activity->m_ActIcon.empty()
            ? nullptr
            : LoadPart<engine::Texture>(engine::Compose("UI/Activity/{0}", std::string_view(activity->m_ActIcon)));
    picture->SetTexture(icon);
    picture->SetActive(bool(icon));
    GiveTitleTheIconsRoom(!icon);
    SetTitleLabel(SysPlugin::Sys_GetTextData(activity->m_NameID));
    GetNode()->SetName(engine::Replace(GetNode()->Name(), "Clone", std::to_string(classValue)));
}

// A tab without an icon lets its title start where the icon would, so that the events' names wrap alike, where a
// name kept to the right of an empty slot took two lines beside another's one. The title's place with the icon is
// taken once, as tabs are set up again when the list is rebuilt.
void UITabActivityItem::GiveTitleTheIconsRoom(bool give) {
    if (!m_TitleLabel) return;
    const Ref<Node> title = m_TitleLabel->GetNode();
    if (!m_TitleBesideIcon) m_TitleBesideIcon = Vec2{m_TitleLabel->Size().x, title->LocalPosition().x};
    const float room = give ? kIconRoom : 0;
    m_TitleLabel->SetWidth(m_TitleBesideIcon->x + room);
    Vec3 place = title->LocalPosition();
    place.x = m_TitleBesideIcon->y - room / 2;
    title->SetLocalPosition(place);
}
