#pragma once

#include <string>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/portraits/HeadImages.h"
#include "platform/base/Delegate.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class ImgView;

/// The pictures folder of the portrait choice: a grid of the player's pictures, loaded one a frame behind the wait
/// veil, a full-size preview of the one tapped, whose confirm hands the picture's list index to the chosen action.
/// The folder is read at the first opening of the profile's panel only. While open it stands on the window stack, so
/// that the back key closes the preview and then the folder.
class UI_LordInfo_Gallery : public engine::Component {
public:
    /// The actions of the first set-up stay; later set-ups only open the panel again.
    void SetUp(Action<> switchAction, Action<int> setImgAction, Action<> backAction);
    /// The full path of list entry `idx`, or empty out of range.
    std::string GetFileName(int idx) const;
    void OnClickUnit(int idx);

    int SelectedIdx = 0;
    int LoadingIndex = 0;
    std::vector<std::string> stringList;
    Vec2 TextureSize;

private:
    void OnFrame() override;
    void OnDisabled() override;
    void Stack();
    void OnBack();
    void ReadList();
    void LoadEntry(int index);
    void SetTargetImgFromGallery(int idx);

    Ref<ImgView> m_ImgView;
    Ref<Node> ScrollView, Grid, CloneUnit;
    Action<> SwitchAction, BackToGameChoose;
    Action<int> SetImgAction;
    /// The decoded pictures, by list index; a skipped file leaves an empty one.
    std::vector<HeadImages::Picture> m_Pictures;
    /// The pictures of this reading of the folder left out as too large to use, told once all are loaded.
    int m_TooLarge = 0;
    /// The veil over the folder's reading, which takes no touch until its pictures are laid out, and ends no wait of
    /// another part's.
    TimeoutManager::Waits m_Reading;
};
