#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/tools/map_editor/ui/UIEditorWindowBase.h"
#include "platform/base/Delegate.h"
#include "platform/scene/TaskHandle.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine
namespace ui {
class Button;
class Label;
}  // namespace ui

namespace SV_MapEditor {

class UIEditButtonUnit;

/// The editor's list of scenery templates, grouped by folder, with a preview of the chosen one. A template's path is
/// its folder followed by its name. The chosen path stays from one opening to the next.
class UIMapArtObjectListWindow : public UIEditorWindowBase {
public:
    using FolderMap = std::vector<std::pair<std::string, std::vector<std::string>>>;

    /// Draws the preview, which stands under `ViewObject`, into the picture "Window/PreviewPicture".
    Ref<engine::Camera> ViewRenderCamera;
    Ref<Node> ViewObject;
    Ref<Node> EditButtonUnitClone;
    Ref<Node> EditTitleLabelClone;

    void SetUp() override;
    void ShowWindow(const FolderMap& folders, Action<std::string> onOK, Action<> onClose);
    void OnClickSelect(std::string path);
    void OnEditOK();
    void OnEditClose();
    void OnCloseFinished() override;
    const std::string& ChosenPath() const { return m_CurrLoadArtObjectPath; }
    Ref<Node> Preview() const { return m_CurrLoadArtObject; }

private:
    void CreateButtonUnit(const std::string& folderPath, const std::vector<std::string>& returnValueList,
                          const std::vector<std::string>& contentList);
    /// A copy of the title template, or of the button template set up, shown in the list.
    Ref<ui::Label> AddTitleLabel();
    Ref<UIEditButtonUnit> AddButtonUnit();
    /// The preview camera sees only the layer of `ViewObject`.
    void SetArtObjectLayer(const Ref<Node>& artObject) const;
    void LoadArtObject(const std::string& path);
    Task ILoadArtObject(std::string path);
    void ClearArtObject();
    void ClearButtonUnitList();
    void FramePreview();

    Ref<ui::Button> m_OKButton;
    Ref<ui::Button> m_CloseButton;
    std::string m_CurrLoadArtObjectPath;
    Ref<Node> m_CurrLoadArtObject;
    TaskHandle m_AsyncLoadCoroutine;
    std::map<std::string, Ref<UIEditButtonUnit>> m_ArtObjButtonUnitMap;
    std::map<std::string, Ref<Node>> m_ArtObjTitleLabelMap;
    Action<std::string> _OnSelectArtObjectCallback;
    Action<> _OnCloseCallback;
    std::unique_ptr<engine::RenderTexture> m_PreviewTexture;

    FIELDS(ViewRenderCamera, ViewObject, EditButtonUnitClone, EditTitleLabelClone);
};

}  // namespace SV_MapEditor
