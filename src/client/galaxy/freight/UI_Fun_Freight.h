#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Lord_Head;
class UniversalButton;
class UI_TitleController;
namespace ui {
class Label;
class Slider;
class TextInput;
}  // namespace ui

/// The window that sends resources to a member of the player's guild (`GuildManager::data.selected_player_id`).
///
/// Each of four rows chooses a gross amount of one resource kind (row i is kind i + 1); the sum of the rows stays
/// within the guild's transport capacity grossed up for its tax, and a row that pushes the sum past it takes the
/// excess from the others. Only a guild mate is sent to. It waits for the core's answer to the transport, while
/// neither a second send nor closing is taken, and closes on the answer; a transport that could not be asked for lets
/// the player send again.
class UI_Fun_Freight : public engine::Component {
public:
    enum class UI_Mode { MODE_PREPARE, MODE_SEND_REQUEST };

    static constexpr int FreightTypeCnt = 4;
    static inline Ref<UI_Fun_Freight> instance;

    // The arithmetic, in single precision, as the core's tax is figured.

    /// The most that the gross amounts may add up to, so that what arrives after the tax is the capacity.
    static int LimitWithTax(int capacity, float rate);
    /// The tax on one row: its amount times the tariff percentage, halves to the even neighbour.
    static int RowTax(int chosen, float rate);

    /// Shows the window again, filled for the currently selected member.
    void Pop_Freight();
    void SetPlayer();

    // Row handlers; `type` is the row's resource kind, 1 to 4.

    void OnClickAdd(int type);
    void OnClickSub(int type);
    void OnPressBtnAdd(int type, bool modify);
    void OnPressBtnSub(int type, bool modify);
    void OnPressSlider(int type);
    void CheckInput(int type);
    void OnReleaseBtn();
    void DragSilderThumb();
    void UnDragSilderThumb();

    void SendRequest();
    void ClickClose();
    void ClickBack();
    /// Shows what the player owns now beside each row; the rows' limits stay those of the opening.
    void SetOwnValue();

    // Read by tests.
    int GetChosen(int type) const { return SelectResCnt.at(type - 1); }
    int GetMax(int type) const { return SelectMaxCnt.at(type - 1); }
    int GetTax() const { return _Tax; }
    int GetNet() const { return _SendCnt; }
    int GetLimit() const { return _limit_with_Tax; }
    UI_Mode GetMode() const { return Mode; }

private:
    /// A row's maximum label and its + and - buttons.
    struct RowParts {
        Ref<ui::Label> max;
        Ref<Node> add, sub;
    };

    /// The row's - and + lit only where they can step.
    void ShowSteps(int row);
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void FindParts();
    void SetUpRows();
    void SetMember();
    /// False for a kind outside 1 to 4. Otherwise true when `add` more still fits; when it does not, `list` holds
    /// the rows that can give way: only the first when `add` is 1 or less.
    bool OverCheck(int type, int& add, std::vector<int>& list);
    void GetFromCalculor(int value);
    void CalSlider();
    void SetCount();
    void GetValue(int cnt);
    void AllowCheck(int tmp);
    void ShowTransportLive();
    void OnPressAdd();
    void OnPressSub();
    void PressingCount();
    void EndOfKeyIn();
    void SquenceCheck();
    /// The chosen amounts as (kind, amount) pairs, for the rows with something owned and chosen.
    std::vector<int> Cargo() const;
    static void OnFreightAnswered(int result);
    void SetChosen(int row, int amount);
    void ListenToInputs(bool listen);
    void OnInputChanged(int row);

    UI_Mode Mode = UI_Mode::MODE_PREPARE;
    Ref<Lord_Head> LordHead;
    Ref<UniversalButton> transportBtn;
    std::array<int, FreightTypeCnt> SelectedResType{1, 2, 3, 4};
    int SelectedType = 0;
    std::array<int, FreightTypeCnt> SelectResCnt{};
    std::array<int, FreightTypeCnt> SelectMaxCnt{};
    std::array<Ref<ui::Label>, FreightTypeCnt> ResCount{};
    std::array<Ref<ui::Slider>, FreightTypeCnt> ResSlider{};
    std::array<Ref<ui::TextInput>, FreightTypeCnt> ResInput{};
    std::array<RowParts, FreightTypeCnt> m_Rows{};
    Ref<Node> CameraObj;
    Ref<Node> _InfoPage;
    Ref<ui::Label> Label_SquenceCnt;
    std::array<Ref<ui::Label>, FreightTypeCnt> Label_Res{};
    Ref<ui::Label> Label_Rate, Label_Tariff, Label_Count_1, Label_NeedTime;
    Ref<UI_TitleController> _Cpn;
    float _Rate = 0;
    int _Capacity = 0;
    int _Tax = 0;
    int _AllCnt = 0;
    int _SendCnt = 0;
    int _limit_with_Tax = 0;
    bool bDrag = false;
    float pressSec = 0;
    bool AddorSub = false;
    bool Pressing = false;
    int TroopCnt = 0;
    bool m_Listening = false;
};
