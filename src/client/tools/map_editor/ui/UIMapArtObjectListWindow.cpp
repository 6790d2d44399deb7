/*
 * Lists scenery templates as buttons under folder titles and shows the chosen one as a real model,
 * drawn by its own camera into a texture. ShowWindow rebuilds the list and selects a path; a
 * selection stores that path, starts a load task and repaints the buttons. OnEditOK hands out the
 * stored path, so the result does not depend on the load having finished. The model and the list
 * are removed in OnCloseFinished, after the fade.
 */
#include "client/tools/map_editor/ui/UIMapArtObjectListWindow.h"

#include "client/tools/map_editor/MapEditorFolders.h"
#include "client/tools/map_editor/ui/UIEditButtonUnit.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshView.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT_AS("UIMapArtObjectListWindow", SV_MapEditor::UIMapArtObjectListWindow);

namespace SV_MapEditor {

void UIMapArtObjectListWindow::SetUp() {
    UIEditorWindowBase::SetUp();
    m_OKButton = Child<ui::Button>("Window/Button/UseButton");
    m_OKButton->onClick += Action<>{this, &UIMapArtObjectListWindow::OnEditOK};
    m_CloseButton = Child<ui::Button>("Window/Button/CloseButton");
    m_CloseButton->onClick += Action<>{this, &UIMapArtObjectListWindow::OnEditClose};
    // The list sits deeper in this window than the base class looks, so both references are set
    // again. This has to follow the base SetUp, which would overwrite them.
    m_ScrollView = Child<ui::ScrollView>("Window/ListPage/ScrollView");
    m_Grid = Child<ui::Grid>("Window/ListPage/ScrollView/Grid");
    if (EditButtonUnitClone) EditButtonUnitClone->SetActive(false);
    if (EditTitleLabelClone) EditTitleLabelClone->SetActive(false);
    m_ArtObjButtonUnitMap.clear();
    m_ArtObjTitleLabelMap.clear();
    if (ViewRenderCamera) {
        constexpr int kPreviewPixels = 512;
        m_PreviewTexture = std::make_unique<engine::RenderTexture>(kPreviewPixels, kPreviewPixels);
        // The window owns the texture and the camera gets a plain pointer, so replacing
        // m_PreviewTexture means setting the target again.
        ViewRenderCamera->target = m_PreviewTexture.get();
        // The camera stays off until ShowWindow, so a closed window does not draw a preview.
        ViewRenderCamera->SetEnabled(false);
        if (const Ref<ui::Picture> picture = Find<ui::Picture>("Window/PreviewPicture"))
            picture->SetTexture(m_PreviewTexture.get());
    }
}

void UIMapArtObjectListWindow::ShowWindow(const FolderMap& folders, Action<std::string> onOK, Action<> onClose) {
    _OnSelectArtObjectCallback = std::move(onOK);
    _OnCloseCallback = std::move(onClose);
    // A window reopened during its fade-out never reached OnCloseFinished, so the old buttons may
    // still be in the grid.
    ClearButtonUnitList();
    // Starts from the last choice. The first template of the first folder that has any is taken
    // only when nothing was chosen before.
    std::string candidate = m_CurrLoadArtObjectPath;
    for (const auto& [folder, names] : folders) {
        if (names.empty()) continue;
        std::vector<std::string> paths;
        // No separator is added, so the folder has to end with one: "Trees/" and "Oak" give
        // "Trees/Oak".
        for (const std::string& name : names) paths.push_back(folder + name);
        CreateButtonUnit(folder, paths, names);
        if (candidate.empty()) candidate = paths.front();
    }
    if (!candidate.empty()) OnClickSelect(candidate);
    if (ViewRenderCamera) ViewRenderCamera->SetEnabled(true);
    TweenPanel(true);
}

void UIMapArtObjectListWindow::CreateButtonUnit(const std::string& folderPath,
                                                const std::vector<std::string>& returnValueList,
                                                const std::vector<std::string>& contentList) {
    // A folder that comes up again gets no second title; its buttons are simply added to the list.
    if (!m_ArtObjTitleLabelMap.contains(folderPath)) {
        if (const Ref<ui::Label> title = AddTitleLabel()) {
            title->SetText(folderPath);
            m_ArtObjTitleLabelMap[folderPath] = title->GetNode();
        }
    }
    for (size_t i = 0; i < returnValueList.size() && i < contentList.size(); ++i) {
        const Ref<UIEditButtonUnit> button = AddButtonUnit();
        button->GetNode()->SetName(contentList[i]);
        button->Set(contentList[i], returnValueList[i],
                    Action<std::string>{this, &UIMapArtObjectListWindow::OnClickSelect});
        button->SetSelected(false);
        m_ArtObjButtonUnitMap[returnValueList[i]] = button;
    }
    RefreshScollView();
}

Ref<ui::Label> UIMapArtObjectListWindow::AddTitleLabel() {
    // The title template is optional: without it the buttons are listed with no folder headings.
    if (!EditTitleLabelClone) return nullptr;
    return AddListItem(EditTitleLabelClone)->GetComponent<ui::Label>();
}

Ref<UIEditButtonUnit> UIMapArtObjectListWindow::AddButtonUnit() {
    const Ref<UIEditButtonUnit> button = AddListItem(EditButtonUnitClone)->GetComponent<UIEditButtonUnit>();
    // The copy has to find its own label and button before CreateButtonUnit calls Set and
    // SetSelected on it.
    button->SetUp();
    return button;
}

void UIMapArtObjectListWindow::SetArtObjectLayer(const Ref<Node>& artObject) const {
    artObject->SetLayerRecursively(ViewObject->Layer());
}

void UIMapArtObjectListWindow::OnClickSelect(std::string path) {
    m_CurrLoadArtObjectPath = path;
    LoadArtObject(path);
    for (const auto& [buttonPath, button] : m_ArtObjButtonUnitMap) {
        if (button) button->SetSelected(buttonPath == path);
    }
}

void UIMapArtObjectListWindow::LoadArtObject(const std::string& path) {
    ClearArtObject();
    // An earlier task may still be waiting for its frame; left running, it would add its model
    // beside the new one after a quick second click.
    m_AsyncLoadCoroutine.Stop();
    m_AsyncLoadCoroutine = Start(ILoadArtObject(path));
}

Task UIMapArtObjectListWindow::ILoadArtObject(std::string path) {
    // Waiting before the load means that a choice replaced within the same frame is stopped before
    // it loads anything.
    co_await Wait::Frame();
    // A path that IsLoadablePath rejects ends like a missing asset: an error is logged and the
    // preview stays empty, as the old model is already gone.
    const Ref<Node> asset = MapEditorFolders::IsLoadablePath(path) ? engine::LoadBuiltIn<Node>(path) : Ref<Node>{};
    if (!asset) {
        engine::Log::Error("[UIMapArtObjectListWindow] Not found prefab. Path : {}", path);
        co_return;
    }
    if (!ViewObject) co_return;
    m_CurrLoadArtObject = asset->Clone(ViewObject);
    m_CurrLoadArtObject->SetLocalPosition({});
    m_CurrLoadArtObject->SetLocalRotation(Quat::Identity());
    m_CurrLoadArtObject->SetActive(true);
    SetArtObjectLayer(m_CurrLoadArtObject);
    // A model builds its meshes as it is first shown, so the framing waits for them.
    co_await Wait::Frame();
    FramePreview();
}

void UIMapArtObjectListWindow::FramePreview() {
    if (!ViewRenderCamera || !m_CurrLoadArtObject) return;
    Maybe<engine::Bounds> bounds;
    for (const Ref<engine::MeshView>& view : m_CurrLoadArtObject->FindAllInChildren<engine::MeshView>()) {
        // The box grows from that of the first mesh. Starting from a default box instead could
        // pull the world origin into the frame of a model that stands elsewhere.
        engine::Bounds grown = bounds ? *bounds : view->WorldBounds();
        grown.Include(view->WorldBounds());
        bounds = grown;
    }
    const Vec3 centre = bounds ? bounds->center : m_CurrLoadArtObject->Position();
    // With no meshes, a radius of 3 around the model's own position is used. The floor of 0.5
    // keeps the camera from moving right up to a tiny model.
    const float radius = std::max(bounds ? bounds->extents.Length() : 3.f, 0.5f);
    const Ref<Node> camera = ViewRenderCamera->GetNode();
    // A radius of 2 puts the camera 2.2 up and 6.8 back, about 7.1 from the centre. The distance
    // grows with the radius, so small and large models fill a similar part of the picture.
    camera->SetPosition(centre + Vec3{0, radius * 1.1f, -radius * 3.4f});
    camera->LookAt(centre);
}

void UIMapArtObjectListWindow::ClearArtObject() {
    if (m_CurrLoadArtObject) m_CurrLoadArtObject->DestroyNow();
    // Preview returns none from here until the next model is cloned.
    m_CurrLoadArtObject = nullptr;
}

void UIMapArtObjectListWindow::ClearButtonUnitList() {
    for (const auto& [path, button] : m_ArtObjButtonUnitMap) {
        // The nodes go at once because ShowWindow refills and lays out the same grid within the
        // same call.
        if (button) button->GetNode()->DestroyNow();
    }
    for (const auto& [folder, title] : m_ArtObjTitleLabelMap) {
        if (title) title->DestroyNow();
    }
    m_ArtObjButtonUnitMap.clear();
    m_ArtObjTitleLabelMap.clear();
}

void UIMapArtObjectListWindow::OnEditOK() {
    // The path is empty if no folder had a template and nothing was chosen earlier.
    if (_OnSelectArtObjectCallback) _OnSelectArtObjectCallback(m_CurrLoadArtObjectPath);
    TweenPanel(false);
}

void UIMapArtObjectListWindow::OnEditClose() {
    if (_OnCloseCallback) _OnCloseCallback();
    TweenPanel(false);
}

void UIMapArtObjectListWindow::OnCloseFinished() {
    UIEditorWindowBase::OnCloseFinished();
    // Switching off waits for the end of the fade, so the preview does not freeze or vanish while
    // the window can still be seen.
    if (ViewRenderCamera) ViewRenderCamera->SetEnabled(false);
    ClearArtObject();
    ClearButtonUnitList();
}

}  // namespace SV_MapEditor
