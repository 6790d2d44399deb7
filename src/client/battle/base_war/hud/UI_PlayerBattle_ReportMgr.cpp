#include "client/battle/base_war/hud/UI_PlayerBattle_ReportMgr.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numeric>
#include <queue>
#include <utility>

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/regional/hud/PlayerBattleWidgets.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_PlayerBattle_HomeHP);
REGISTER_COMPONENT(UI_PlayerBattle_TroopDetail);
REGISTER_COMPONENT(UI_PlayerBattle_TroopDetailCtrl);
REGISTER_COMPONENT(UI_PlayerBattle_ReportMgr);

namespace {

/// The end page names the side that won.
constexpr TextId kAttackersWon{981000005};
constexpr TextId kDefendersWon{981000006};
constexpr Color kBlueName = Color::Bytes(61, 120, 228);
constexpr Color kRedName = Color::Bytes(255, 95, 64);
/// In the UI's world, where the screen is two units high: a tenth of the screen above a troop, a fifth below the base.
constexpr float kTroopTagRise = 0.2f;
/// Half the room that a troop's ships take on the screen, which tags keep off.
constexpr Vec2 kTroopHalf{0.16f, 0.07f};
constexpr float kHomeTagRise = -0.4f;
/// The room that the base's model takes on the screen, a little above its point, which tags keep off too.
constexpr Vec2 kBaseHalf{0.2f, 0.15f};
constexpr float kBaseLift = 0.05f;

}  // namespace

Maybe<Vec3> FloatingTag::Follow() {
    if (!target_) return {};
    const Ref<PlayerBattleMain> battle = PlayerBattleMain::Instance;
    const Ref<engine::Camera> camera = battle ? battle->_mainCam : engine::Camera::Main();
    const Ref<ui::UiCamera> uiCamera = ui::UiCamera::Main();
    if (!camera || !uiCamera) return {};
    // While another camera shows the battle (the traps, the dive, the base's fall) the tags keep out of its way.
    const Vec3 seen = camera->WorldToViewport(target_->Position());
    const bool shown = camera->GetNode()->IsActiveInHierarchy() && seen.z > 0;
    GetNode()->SetLocalScale(shown ? 1.f : 0.f);
    if (!shown) return {};
    const Vec3 place = uiCamera->ViewportToWorld(seen);
    return Vec3{place.x, place.y + rise, 0};
}

Vec2 FloatingTag::HalfSize() const {
    const Ref<ui::Widget> widget = GetComponent<ui::Widget>();
    const Vec3 scale = GetNode()->Parent() ? GetNode()->Parent()->WorldScale() : Vec3::One();
    return widget ? Vec2{widget->Size().x * scale.x, widget->Size().y * scale.y} * 0.5f : Vec2{};
}

void FloatingTag::OnLateFrame() {
    if (!placesItself) return;
    if (const Maybe<Vec3> place = Follow()) GetNode()->SetPosition(*place);
}

void UI_PlayerBattle_HomeHP::SetUp() {
    name_ = Find<ui::Label>("Label");
    hpBar_ = Find<ui::ProgressBar>("HpBar");
    rise = kHomeTagRise;
}

void UI_PlayerBattle_HomeHP::SetHomeName(const std::string& name) {
    if (name_) name_->SetText(name);
}

void UI_PlayerBattle_HomeHP::SetHomeHP(float hpPercent) {
    if (hpBar_) hpBar_->SetValue(std::clamp(hpPercent, 0.f, 1.f));
}

void UI_PlayerBattle_TroopDetail::SetUp() {
    table_ = Find<ui::Table>("Table");
    playerNameLabel_ = Find<ui::Label>("Table/PlayerNameLabel");
    hpLabel_ = Find<ui::Label>("Table/HPLabel");
    rise = kTroopTagRise;
}

void UI_PlayerBattle_TroopDetail::SetName(const std::string& name) {
    if (playerNameLabel_) playerNameLabel_->SetText(name);
}

void UI_PlayerBattle_TroopDetail::SetAtkSide(bool isAtkSide) {
    if (playerNameLabel_) playerNameLabel_->SetColor(isAtkSide ? kBlueName : kRedName);
}

std::string UI_PlayerBattle_TroopDetail::HPText(float hpPercent) {
    return Format::Percent(hpPercent, Format::kDecimalsAsNeeded);
}

void UI_PlayerBattle_TroopDetail::SetHP(float hpPercent) {
    if (hpLabel_) hpLabel_->SetText(HPText(hpPercent));
    if (table_) table_->Reposition();
}

void UI_PlayerBattle_TroopDetail::SetStatus(ePlayerBattleTroopStatus status) {
    using enum ePlayerBattleTroopStatus;
    GetNode()->SetActive(status == ALLY_NORMAL || status == ENEMY_NORMAL || status == SELF_NORMALM);
}

namespace {

/// The places that one tag has tried. A place within a ten-thousandth of a unit of one tried (the sum of its two
/// distances) counts as tried. The places are kept by the square of a grid twice as fine that each lies in, so that
/// only the few squares round a place that one so near can lie in are searched: a crowded screen leaves a tag hundreds
/// of places tried and thousands to try, which a search of the whole list for each took most of a frame over.
class TriedPlaces {
public:
    /// Whether a place so near was tried.
    bool Has(const Vec3& at) const {
        // The squares that a place so near can lie in: two columns and two rows of the nine round it, now and then
        // three.
        constexpr double kReach = kNear * 1.01;
        const auto [left, bottom] = SquareOf(at.x - kReach, at.y - kReach);
        const auto [right, top] = SquareOf(at.x + kReach, at.y + kReach);
        for (std::int64_t x = left; x <= right; ++x) {
            for (std::int64_t y = bottom; y <= top; ++y) {
                for (int kept = m_First[Slot(Key(x, y))]; kept >= 0; kept = m_Places[kept].next) {
                    const Vec3& seen = m_Places[kept].at;
                    if (std::abs(seen.x - at.x) + std::abs(seen.y - at.y) < kNear) return true;
                }
            }
        }
        return false;
    }

    /// Notes the place and answers true, or false where one so near was tried before.
    bool Add(const Vec3& at) {
        if (Has(at)) return false;
        const auto [column, row] = SquareOf(at);
        int& first = m_First[Slot(Key(column, row))];
        m_Places.push_back({at, first});
        first = static_cast<int>(m_Places.size()) - 1;
        return true;
    }

    size_t Count() const { return m_Places.size(); }

private:
    static constexpr float kNear = 1e-4f;
    // Twice the distance, so that two places nearer than it lie in the same square or in squares side by side, the
    // rounding of the division included.
    static constexpr double kSquare = 2e-4;
    static constexpr size_t kSlots = 1024;

    struct Kept {
        Vec3 at;
        int next = -1;  ///< The place kept before it in the same slot.
    };

    static std::pair<std::int64_t, std::int64_t> SquareOf(double x, double y) {
        return {static_cast<std::int64_t>(std::floor(x / kSquare)), static_cast<std::int64_t>(std::floor(y / kSquare))};
    }
    static std::pair<std::int64_t, std::int64_t> SquareOf(const Vec3& at) { return SquareOf(at.x, at.y); }
    static std::uint64_t Key(std::int64_t column, std::int64_t row) {
        return static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(row);
    }
    // Squares that share a slot only bring more places to compare.
    static size_t Slot(std::uint64_t key) { return (key * 0xFF51AFD7ED558CCDull >> 40) % kSlots; }

    std::vector<Kept> m_Places;
    std::array<int, kSlots> m_First = MakeEmpty();

    static std::array<int, kSlots> MakeEmpty() {
        std::array<int, kSlots> slots{};
        slots.fill(-1);
        return slots;
    }
};

}  // namespace

std::vector<Vec3> UI_PlayerBattle_TroopDetailCtrl::Spread(const std::vector<Box>& fixed, std::vector<Box> tags,
                                                          const Box& screen) {
    const auto meets = [](const Vec3& at, const Vec2& half, const Box& other) {
        constexpr float kSlack = 1e-5f;
        return std::abs(at.x - other.at.x) < half.x + other.half.x - kSlack &&
               std::abs(at.y - other.at.y) < half.y + other.half.y - kSlack;
    };
    const auto inside = [&](const Vec3& at, const Vec2& half) {
        return std::abs(at.x - screen.at.x) <= screen.half.x - half.x + 1e-5f &&
               std::abs(at.y - screen.at.y) <= screen.half.y - half.y + 1e-5f;
    };
    std::vector<size_t> order(tags.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return tags[a].at.y > tags[b].at.y; });
    std::vector<Box> taken = fixed;
    for (const size_t index : order) {
        Box& tag = tags[index];
        const Vec3 wanted = tag.at;
        const auto away = [&](const Vec3& at) {
            const float dx = at.x - wanted.x, dy = at.y - wanted.y;
            return dx * dx + dy * dy;
        };
        // The free place nearest the wanted one: from a place that meets a box, the tag steps just past that box's
        // edge on each of its four sides, and the nearest step is tried first. A place off the screen is first
        // brought back onto it.
        // The places to try wait in a heap, nearest first and, among places as near, the first found: a crowded
        // screen leaves thousands of them, which a search of a list for the nearest took seconds a frame over.
        // A step's key is its distance's bits above the order it was found in: a distance is never below nought, so
        // the keys sort as the distances do and, among distances alike, as the steps were found.
        std::vector<Vec3> steps;
        std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open;
        const auto push = [&](const Vec3& at) {
            open.push(std::uint64_t{std::bit_cast<std::uint32_t>(away(at))} << 32 | steps.size());
            steps.push_back(at);
        };
        push(wanted);
        TriedPlaces tried;
        Maybe<Vec3> best;
        while (!open.empty() && tried.Count() < 512) {
            Vec3 at = steps[open.top() & 0xFFFF'FFFFu];
            open.pop();
            if (!inside(at, tag.half)) {
                const Vec2 room = Vec2::Max(screen.half - tag.half, Vec2{});
                at.x = std::clamp(at.x, screen.at.x - room.x, screen.at.x + room.x);
                at.y = std::clamp(at.y, screen.at.y - room.y, screen.at.y + room.y);
            }
            if (!tried.Add(at)) continue;
            bool free = true;
            for (const Box& other : taken) {
                if (!meets(at, tag.half, other)) continue;
                free = false;
                const Vec2 reach = tag.half + other.half;
                for (const Vec3& step : {Vec3{at.x, other.at.y + reach.y, 0}, Vec3{at.x, other.at.y - reach.y, 0},
                                         Vec3{other.at.x - reach.x, at.y, 0}, Vec3{other.at.x + reach.x, at.y, 0}})
                    // A step near a place tried would be passed over when its turn came: it waits for nothing.
                    if (inside(step, tag.half) && !tried.Has(step)) push(step);
            }
            if (free) {
                best = at;
                break;
            }
        }
        // Where nothing is free, as among more tags than the screen holds, the tag keeps its wanted place.
        tag.at = best ? *best : wanted;
        taken.push_back(tag);
    }
    std::vector<Vec3> places;
    for (const Box& tag : tags) places.push_back(tag.at);
    return places;
}

void UI_PlayerBattle_TroopDetailCtrl::OnLateFrame() {
    std::vector<Box> fixed;
    if (const Ref<Node> parent = GetNode()->Parent()) {
        if (const Ref<UI_PlayerBattle_HomeHP> home = parent->Find<UI_PlayerBattle_HomeHP>("HomeHP")) {
            if (home->GetNode()->IsActiveInHierarchy())
                if (const Maybe<Vec3> place = home->Follow()) {
                    fixed.push_back({*place, home->HalfSize()});
                    fixed.push_back({{place->x, place->y - home->rise + kBaseLift, 0}, kBaseHalf});
                }
        }
    }
    std::vector<Ref<UI_PlayerBattle_TroopDetail>> shown;
    std::vector<Box> wanted;
    for (const auto& [id, tag] : troopDetailMap_) {
        if (!tag || !tag->GetNode()->IsActive()) continue;
        tag->placesItself = false;
        const Maybe<Vec3> place = tag->Follow();
        if (!place) continue;
        shown.push_back(tag);
        wanted.push_back({*place, tag->HalfSize()});
        // A tag pushed down below the home bar of a base under attack would land on the ships under it.
        fixed.push_back({{place->x, place->y - tag->rise, 0}, kTroopHalf});
    }
    const Ref<ui::UiCamera> uiCamera = ui::UiCamera::Main();
    if (!uiCamera) return;
    const Vec3 low = uiCamera->ViewportToWorld({0, 0, 0}), high = uiCamera->ViewportToWorld({1, 1, 0});
    const Box screen{(low + high) * 0.5f, Vec2{std::abs(high.x - low.x), std::abs(high.y - low.y)} * 0.5f};
    const std::vector<Vec3> places = Spread(fixed, std::move(wanted), screen);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->GetNode()->SetPosition(places.at(i));
}

void UI_PlayerBattle_TroopDetailCtrl::ClearTroopDetails() {
    GetNode()->DestroyChildren();
    troopDetailMap_.clear();
}

Ref<UI_PlayerBattle_TroopDetail> UI_PlayerBattle_TroopDetailCtrl::GetTroopDetail(int64_t id) {
    if (const auto found = troopDetailMap_.find(id); found != troopDetailMap_.end() && found->second)
        return found->second;
    if (!troopDetailPrefab) return nullptr;
    const Ref<Node> copy = troopDetailPrefab->Clone(GetNode());
    copy->SetActive(true);
    copy->SetLocalPosition({});
    copy->SetLocalScale(1);
    const Ref<UI_PlayerBattle_TroopDetail> tag = copy->GetOrAddComponent<UI_PlayerBattle_TroopDetail>();
    tag->SetUp();
    troopDetailMap_[id] = tag;
    return tag;
}

void UI_PlayerBattle_ReportMgr::SetUp() {
    mainObj_ = Find<Node>("Main");
    endObj_ = Find<Node>("End");
    powerInfo_ = Find<UI_PlayerBattle_PowerInfo>("Main/PowerInfo");
    troopDetailCtrl_ = Find<UI_PlayerBattle_TroopDetailCtrl>("Main/TroopDetails");
    leftTroopInfo_ = Find<UI_PlayerBattle_TroopInfo>("Main/LeftTroopInfo");
    rightTroopInfo_ = Find<UI_PlayerBattle_TroopInfo>("Main/RightTroopInfo");
    homeHP_ = Find<UI_PlayerBattle_HomeHP>("Main/HomeHP");
    if (powerInfo_) powerInfo_->SetUp();
    if (troopDetailCtrl_) troopDetailCtrl_->SetUp();
    if (leftTroopInfo_) leftTroopInfo_->SetUp();
    if (rightTroopInfo_) rightTroopInfo_->SetUp();
    if (homeHP_) homeHP_->SetUp();
    if (const Ref<ButtonEvent> exit = Find<ButtonEvent>("Main/ExitButton"))
        exit->RegisterOnClickBtn({this, &UI_PlayerBattle_ReportMgr::ClickExitBtn_});
}

void UI_PlayerBattle_ReportMgr::ClickExitBtn_() {
    if (OnClickExitBtn_) OnClickExitBtn_();
}

void UI_PlayerBattle_ReportMgr::SetPower(int leftPower, int rightPower) {
    if (powerInfo_) powerInfo_->SetPower(leftPower, rightPower);
}

ePlayerBattleTroopStatus UI_PlayerBattle_ReportMgr::StatusOf(const PlayerBattlePlayerCtrl& ctrl) {
    using enum ePlayerBattleTroopStatus;
    if (ctrl.IsSameSide) return ctrl.m_Dead ? ALLY_DEATH : ALLY_NORMAL;
    return ctrl.m_Dead ? ENEMY_DEATH : ENEMY_NORMAL;
}

void UI_PlayerBattle_ReportMgr::InitTroops(const TroopMap& leftTroopMap, const TroopMap& rightTroopMap) {
    if (troopDetailCtrl_) troopDetailCtrl_->ClearTroopDetails();
    for (const Ref<UI_PlayerBattle_TroopInfo>& side : {leftTroopInfo_, rightTroopInfo_}) {
        if (side && side->GetTroopIconCtrl()) side->GetTroopIconCtrl()->ClearTroopIcons();
    }
    for (const TroopMap* map : {&leftTroopMap, &rightTroopMap}) {
        for (const auto& [id, ctrl] : *map) {
            SetTroopDetail_(id, ctrl);
            SetTroopInfo_(id, ctrl);
        }
    }
}

void UI_PlayerBattle_ReportMgr::SetTroop(int64_t id, const Ref<PlayerBattlePlayerCtrl>& ctrl) {
    SetTroopDetail_(id, ctrl);
    SetTroopInfo_(id, ctrl);
}

void UI_PlayerBattle_ReportMgr::SetTroopDetail_(int64_t id, const Ref<PlayerBattlePlayerCtrl>& ctrl) {
    if (!ctrl || ctrl->IsStatic || !troopDetailCtrl_) return;
    const Ref<UI_PlayerBattle_TroopDetail> tag = troopDetailCtrl_->GetTroopDetail(id);
    if (!tag) return;
    tag->SetName(ctrl->m_PlayerName);
    tag->SetAtkSide(ctrl->IsBlueColor);
    tag->SetAttachTarget(ctrl->m_MoveTarget);
    tag->SetHP(ctrl->m_HP);
    tag->SetStatus(StatusOf(*ctrl));
}

void UI_PlayerBattle_ReportMgr::SetTroopInfo_(int64_t id, const Ref<PlayerBattlePlayerCtrl>& ctrl) {
    if (!ctrl || ctrl->IsStatic) return;
    const Ref<UI_PlayerBattle_TroopInfo>& side = ctrl->IsBlueColor ? leftTroopInfo_ : rightTroopInfo_;
    if (!side || !side->GetTroopIconCtrl()) return;
    if (const Ref<UI_PlayerBattle_TroopIcon> icon = side->GetTroopIconCtrl()->GetTroopIcon(id))
        icon->SetStatus(StatusOf(*ctrl));
}

void UI_PlayerBattle_ReportMgr::SetHomeBase(Ref<Node> homeBase) {
    if (homeHP_) homeHP_->SetHomeBase(std::move(homeBase));
}

void UI_PlayerBattle_ReportMgr::SetHomeName(const std::string& name) {
    if (homeHP_) homeHP_->SetHomeName(name);
}

void UI_PlayerBattle_ReportMgr::SetHomeHP(float hpPercent) {
    if (homeHP_) homeHP_->SetHomeHP(hpPercent);
}

void UI_PlayerBattle_ReportMgr::SwitchEnd(Maybe<bool> attackersWon) {
    if (mainObj_) mainObj_->SetActive(false);
    if (endObj_) endObj_->SetActive(true);
    if (const Ref<ui::Label> result = Find<ui::Label>("End/Panel/Result")) {
        result->SetText(attackersWon ? Format::Text(*attackersWon ? kAttackersWon : kDefendersWon) : std::string());
    }
    // The end page's button is set up once its page shows and its parts have woken.
    if (const Ref<ButtonController> exit = Find<ButtonController>("End/ExitButton")) {
        exit->RegisterOnClickBtn({this, &UI_PlayerBattle_ReportMgr::ClickExitBtn_});
        exit->SetUp();
    }
}
