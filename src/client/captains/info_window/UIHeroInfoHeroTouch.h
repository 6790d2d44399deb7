#pragma once

#include <string>
#include <vector>

#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

/// The touch layer over the captain on the main page: a tap on the captain plays one of its three voice lines and an
/// animation, the captain speaks when another is selected, and a pinch sizes the model. Two lines in a row are never
/// the same line.
class UIHeroInfoHeroTouch : public engine::Component {
public:
    static constexpr std::string_view HINT_LABEL_ITEM_PREFAB_PATH = "UI/Common/Hint/Item/HintLabelItem";
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.5f;

    void SetUp();
    void DetectSelectHeroByID(int heroID);
    void SetIsPlaySound(bool isPlaySound) { m_IsPlaySound = isPlaySound; }
    void OnClickHintAreaBtn();
    void OnPlayHeroSoundComplete();
    void OnZoom(float value, Vec3 angles);
    static void CheckIsCurrShowHint();
    static void HideHeroDialogue() { CheckIsCurrShowHint(); }
    std::string GetHeroRandomDialogue() const;
    void ShowHeroDialogue(const std::string& text);
    int LastVoiceLine() const { return m_PreIndex; }

    Action<> OnPlayHeroModelAnimCallback;

private:
    void OnDisabled() override;
    /// A line from 1 to 3 that is not the one played before.
    int ChooseVoiceLine() const;
    /// Plays line `m_Index` of the captain selected.
    void PlayVoiceLine();

    Ref<Node> m_HintLabelItemPrefabObj;
    Ref<Node> m_PosCtrlTrans, m_HintAreaBtnObj;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    int m_Index = 1;
    int m_PreIndex = 1;
    bool m_IsPlaySound = true;
    std::vector<Ref<Node>> m_HintObjArr;
    bool m_IsZoomListening = false;
    /// The lines begun so far, the last of them the one that speaks.
    int m_LinesPlayed = 0;
};
