#include "client/home/bubbles/UIBubble.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/home/bubbles/UIBubble.h"
#include "client/startup/sound/SoundMgr.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIBubble);

void UIBubble::SetUp() {
    m_MeshRender = Child<engine::Drawable>("Mesh");
}

void UIBubble::SetMaterial(std::string_view matName) {
    if (matName == m_CurrMatName) return;
    m_CurrMatName = matName;
    const std::string path = engine::Concat(BUBBLE_MATERIAL_DIR_PATH, matName);
    m_MeshRender->SetMaterial(ResourcesLoader::Instance()->GetAssetObject<engine::Material>(path));
}

void UIBubble::OnClickBubble() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    m_ClickEvent();
}

void UIBubble::OnLateFrame() {
    if (m_Camera) GetNode()->SetRotation(m_Camera->GetNode()->Rotation());
}
