#pragma once

#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/TutorialRecords.h"

class WindowFrame;

namespace ui {
class Label;
class Picture;
class Sprite;
}  // namespace ui

/// The window of one guide: a picture, a title and a description per page, with arrows that page back and forth
/// and go grey at the ends.
class UI_Tutor_Mgr : public TweenWindow {
public:
    static constexpr Color closeColor_{66 / 255.f, 66 / 255.f, 66 / 255.f, 66 / 255.f};
    static constexpr Color openColor_ = Color::White();

    void InitObj();
    /// Shows one page; an index outside the pages, or no pages, changes nothing.
    void ShowPage(const std::vector<TutorData>& pages, int index);
    void OnPrePageClick_(Ref<Node> = nullptr);
    void OnNextPageClick_(Ref<Node> = nullptr);
    void OnCloseBtnClick_();
    void OnCloseBtnClickWithoutSoundEffect_();
    void OnClose() override { OnCloseBtnClickWithoutSoundEffect_(); }

    int PageIndex() const { return pageIndex_; }
    bool CanGoBack() const { return bShowLeft_; }
    bool CanGoOn() const { return bShowRight_; }

private:
    void InitWindowFrame_();
    void InitTutorInfo_();
    void InitBtn_();
    void Reset_();
    void SetLabel_(const TutorData& page);
    void SetDiagram_(const TutorData& page);
    void SetArrow_(int count, int index);
    void SetPage_(int count, int index);
    void SetPageSprite_(Color previous, Color next);
    void Close_(bool withSound);

    Ref<WindowFrame> frame_;
    Ref<ui::Picture> textureDiagram_;
    Ref<ui::Label> descriptionLabel_;
    Ref<ui::Label> pageLabel_;
    Ref<ui::Sprite> prePageSprite_;
    Ref<ui::Sprite> nextPageSprite_;
    bool bShowLeft_ = false;
    bool bShowRight_ = false;
    std::vector<TutorData> tutorDataList_;
    int pageIndex_ = -1;
};
