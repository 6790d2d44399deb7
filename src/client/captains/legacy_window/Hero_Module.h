#pragma once

#include <string_view>

#include "core_api/records/CaptainRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// A captain's standing in the older captain window's grid.
enum class Hero_status { Unlock = 0, Upgrade = 1, RankUp = 2, New = 3, Normal = 4, Locked = 5 };

/// A captain's cell in the grid: portrait, name, level, rank, medals and the look of its status; a tap opens the
/// captain's page.
class Hero_Module : public engine::Component {
public:
    void Init();
    void RegisterCaptainClick(Action<int> callback) { CaptainClick = std::move(callback); }
    void SetByCaptainInstance(const CaptainInstance& captain);
    void SetHeroStatus(Hero_status status) { _status = status; }
    Hero_status GetHeroStatus() const { return _status; }
    void SetLayoutByStatus();
    /// Restarts the fade of a marker that comes on; one already in that state is left alone.
    void SetNewIcon(bool shown);
    /// The rank-up countdown, in whole seconds, and the strip filled by what has passed.
    void SetProgressBar(float rest, float max);
    void CloseProgressBar();
    int GetCaptainInsID() const { return CaptainInsID; }

    void SetCaptainName(std::string_view name);
    void SetCaptainImg(std::string_view sprite);
    void SetCaptainRankImg(std::string_view sprite);
    void SetLevel(int level);
    void SetMedalIcon(const CaptainTypeData& type);
    void SetMedal(int rank, int now, int max);
    void SetMedalColorByHtml(std::string_view html);
    void SetCaptainIconColorByHtml(std::string_view html);

private:
    void ObjInit();
    void BtnInit();
    void OnClick();
    void OpenAllUI();
    void CloseAllUI();

    Ref<ui::Label> Name, Level, Status;
    Ref<ui::Sprite> status_icon, Captain_Img;
    Ref<Node> Btn_Captain, Rank;
    Ref<ui::Sprite> Rank_Icon, Upgrade_Img;
    Ref<Node> Locking, Developing;
    Ref<ui::Label> Dev_Time;
    Ref<ui::Sprite> Dev_Progress;
    Ref<ui::Label> Dev_Marquee;
    Ref<Node> New;
    int CaptainInsID = 0;
    Hero_status _status = Hero_status::Normal;
    int _MedalID = 0, _CurrMedal = 0, _NextMedal = 0, _CDsecond = 0;
    Action<int> CaptainClick;
};
