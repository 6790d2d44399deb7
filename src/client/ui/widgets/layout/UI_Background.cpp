/*
 * Fetches the mesh's own material, gives it the texture of the chosen type, and moves the
 * backdrop's branch to its render layer, leaving out nodes with particles.
 */
#include "client/ui/widgets/layout/UI_Background.h"

#include "client/ui/widgets/layout/RenderSetting.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Background);

void UI_Background::SetUp() {
    _BackgroundMat = Child<engine::MeshView>("3D/3D_Background/ui_bg_01")->OwnMaterial();
    // Added before SetType, which sets the texture under this alias.
    _BackgroundMat->AddAlias("_bg", "_MainTex");
    SetType(BgType);
}

void UI_Background::OnStarted() {
    SetUp();
    RenderSetting::SetLayer(Child("3D/3D_Background"), "RenderTexture_BG", true);
}
