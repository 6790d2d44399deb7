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
    picture->SetTexture(
        LoadPart<engine::Texture>(engine::Compose("UI/Activity/{0}", std::string_view(activity->m_ActIcon))));
    picture->SetActive(true);
    SetTitleLabel(SysPlugin::Sys_GetTextData(activity->m_NameID));
    GetNode()->SetName(engine::Replace(GetNode()->Name(), "Clone", std::to_string(classValue)));
}
