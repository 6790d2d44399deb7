#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Atlas;
}
class UI_LordInfo_Camera;
class UI_LordInfo_Gallery;

/// The profile's portrait choice: the commander portraits in a grid, owned or locked, the one chosen marked; a
/// portrait for sale is unlocked for its price, and the confirm button makes the choice the player's own. The grid's
/// first cell offers a picture of the player's own, from the pictures folder or the camera, which is uploaded.
class UI_LordInfo_HeadImg : public engine::Component {
public:
    /// The toast for a portrait that an activity or an item unlocks.
    static constexpr int ID_STR_HEAD_LOCKED = 200010023;

    void SetUp();
    /// The core agreed to unlock the portrait.
    void Unlocked(int id);
    /// "Unit_" and the id with at least four digits.
    static std::string EntryName(int id);
    int CurrentCommanderHeadID = 0;

    // A picture of the player's own
    /// Shows the choice between the camera and the pictures folder.
    void OnClickUseDeviceImg();
    void BackToThis();
    void OnClickCamera();
    void OnClickGallery();
    /// A picture of the folder was chosen; -1 is none.
    void ImgChangeFromGallery(int idx);
    /// The camera panel was left; a picture it took is uploaded.
    void ImgChangeFromCamera();
    int SelectGalleryIdx = -1;
    Ref<UI_LordInfo_Camera> FunctionCamera;
    Ref<UI_LordInfo_Gallery> FunctionGallery;

private:
    void InitChooseFunction();
    void OnEnabled() override;
    void OnDisabled() override;
    void OnClickGameImgListUnit(Ref<Node> entry);
    void OnConfirm();
    Ref<Node> Grid() const;

    Ref<Node> StaticObject, GameChoose, GameImgList;
    Ref<Node> ChooseFunction, CameraFunction, CameraImgList, CameraImgCapture;
    Ref<ui::Atlas> Atlas;
    bool m_IsSetUp = false;
};
