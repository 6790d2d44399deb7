#pragma once

#include <array>
#include <memory>

#include "core_api/records/ItemRecords.h"
#include "platform/base/Task.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

class HeroInfoHeroModelCtrl;
class UIHeroInfoHeroExcelItem;
class UniversalButton;

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace ui {
class Label;
class Picture;
class Sprite;
class TweenPosition;
}  // namespace ui

/// The showcase of a newly gained captain over the hall: its figure before a backdrop of its quality, name,
/// description, specialties and the line of what a second copy gives, and its voice. The return button slides in
/// when the voice has ended, or at once when there is nothing to play, and then takes a tap anywhere.
/// While the hall opens, the panel loads its three backdrops one after another and lifts the hall's black cover
/// when the last is in; then it hides, with the reveal, unless a draw tapped under the cover is already shown.
class SV_Crest_Panel_GetHero : public engine::Component {
public:
    static constexpr std::string_view BG_PREFAB_PATH = "Characters/background/";
    static constexpr std::array<std::string_view, 3> bgStr{"bg_02", "bg_03", "bg"};

    void SetUp();
    /// Prepares the showcase of captain type `captainID`; the caller shows the panel and waits for `bClose`.
    void Init(const ItemData& row, int captainID);
    void ClickReturn();

    /// The backdrop that a quality stands before.
    static std::string_view BackdropFor(int quality);
    /// The text of a specialty, empty for none.
    static int SpecialtyText(int specialty);
    /// Whether the return button takes a tap.
    bool IsReturnArmed() const;
    int ShownCaptain() const { return HeroID; }

    bool bClose = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void LoadBg();
    void OnLoadedBg(Ref<engine::Object> asset);
    Task HideNewBg(Ref<Node> backdrop);
    void InitHero3D(int captainID);
    void DetectIntroBg(int quality);
    void SetUI_Herodata(int captainID);
    void SetBg3D(int quality);
    void OnLoadedHeroModel(Ref<engine::Object> asset);
    Task InitTween();
    void OnPlayHeroSoundComplete();
    void SetReturn();
    void SetPanelAlpha(float alpha);

    Ref<UniversalButton> ReturnButton;
    Ref<ui::TweenPosition> TweenButton;
    Ref<ui::TweenPosition> Tween2DPosition;
    Ref<ui::TweenPosition> Tween3D;
    Ref<ui::Label> NameLabel;
    Ref<ui::Label> ReGainLabel;
    std::array<Ref<UIHeroInfoHeroExcelItem>, 3> ExcelItem;
    Ref<ui::Label> DescriptionLabel;
    Ref<Node> HeroRoot;
    Ref<Node> HeroModelObj;
    Ref<Node> HeroBgObj;
    Ref<ui::Sprite> IntroBg;
    Ref<Node> CameraTransform;
    Ref<HeroInfoHeroModelCtrl> HeroModelCtrl;
    Ref<Node> m_Stage;
    Ref<ui::Picture> m_StageTexture;
    std::unique_ptr<engine::RenderTexture> m_RenderTexture;
    int HeroID = 0;
    int loadIdx = 0;
    bool m_Armed = false;
    bool m_BackdropsIn = false;
    bool m_Shown = false;
};
