/*
 * Fills one category entry of the research menu and switches its locked and developing marks. The
 * texts and pictures come from a category record, while progress, lock and countdown are set
 * separately. Many parts are optional and are tested before use, so one class serves templates
 * that lack some of them.
 */
#include "client/research/tree/TechMenu_Module.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(TechMenu_Module);

namespace {

constexpr TextId kResearching{268};
constexpr std::string_view kPicturePath = "Textures/Tech/{0}";

}  // namespace

void TechMenu_Module::SetUIByTechTypeData(const TechTypeData& _data) {
    TechName->SetText(SysPlugin::Sys_GetTextData(_data.m_NameID));
    TechDescription->SetText(SysPlugin::Sys_GetTextData(_data.m_DescriptionID));
    if (icon) icon->SetSprite(_data.m_IconName.view());
    if (Img_Texture) {
        const Ref<engine::Texture> picture =
            ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(Format::Fill(kPicturePath, _data.m_PicName));
        // Without a picture the widget is hidden, so an entry that is filled again doesn't keep
        // showing the former one.
        Img_Texture->SetActive(static_cast<bool>(picture));
        if (picture) Img_Texture->SetTexture(picture);
    }
    if (Dev_Marquee) Dev_Marquee->SetText(Format::GetTextData(kResearching));
}

void TechMenu_Module::SetTopColor(Color color) {
    if (top) top->SetColor(color);
}

void TechMenu_Module::SetProgress(float _progress) {
    // A share of 0.456 becomes 45%, and 100% appears only when the full share is reached.
    progress->SetText(Format::Fill("{0}%", engine::ToInt(_progress * 100)));
}

// The locked and developing marks exclude each other, so the second is put out here.
void TechMenu_Module::SetLocking(std::string_view tips) {
    if (Locking) Locking->SetActive(true);
    if (LockingTips) LockingTips->SetText(tips);
    if (Developing) Developing->SetActive(false);
    isLock = true;
}

void TechMenu_Module::SetUnlocking() {
    if (Locking) Locking->SetActive(false);
    isLock = false;
}

// Changes only the marks; what IsLock reports is set by SetLocking and SetUnlocking.
void TechMenu_Module::SetDeveloping() {
    if (Developing) Developing->SetActive(true);
    if (Locking) Locking->SetActive(false);
}

void TechMenu_Module::SetProgressBar(float rest, float max) {
    if (Dev_Time) {
        Dev_Time->SetActive(true);
        Dev_Time->SetText(Format::SecondsFormat_WithString(engine::ToInt(rest)));
    }
    // The bar shows the time already spent: with 30 of 120 seconds left it is filled to 0.75. A
    // max of 0 gives an empty bar instead of a division by zero.
    if (Dev_Progress) Dev_Progress->SetFillAmount(max > 0 ? (max - rest) / max : 0);
}

void TechMenu_Module::CloseProgressBar() {
    if (Dev_Progress) Dev_Progress->SetFillAmount(0);
    if (Developing) Developing->SetActive(false);
}
