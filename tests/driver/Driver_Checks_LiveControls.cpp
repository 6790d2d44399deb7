#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <regex>
#include <sstream>

#include "client/battle/regional/MainBattle.h"
#include "client/captains/info_window/UIHeroInfoHeroList.h"
#include "client/events/SvActivityWindow.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroItem.h"
#include "client/guild/members/ArmyRows.h"
#include "client/home/panels/UI_Home_BuildingSelect.h"
#include "client/home/services/exchange/EventItemScr.h"
#include "client/hud/galaxy/UIMiniMap.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/older_mall/UI_ShopMgr.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/system/MessageBoard.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/tutorial/UI_Tutor_Mgr.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/widgets/buttons/MultiLineButton.h"
#include "client/ui/widgets/buttons/PriceButton.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/TogglePopUp.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/Entry.h"

#include "app/Game.h"
#include "client/core_bridge/CoreLibrary.h"
#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Texture.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Element.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/DropDown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

/// How long a tap on a live control may go unanswered.
constexpr double kSecondsToAnswer = 2;
/// How soon after a tap a part that was coming in must go, to count as begun again by the tap when it comes back.
constexpr double kSecondsToRestart = 0.25;
/// How long after a tap lets go every frame is looked at for a part that goes.
constexpr double kSecondsWatchedEachFrame = 0.5;
/// How far a part must move, in pixels, to count as moved.
constexpr float kPixelsMoved = 4;
/// What a part of a toast is keyed by: a toast that goes away by itself answers no tap.
constexpr std::string_view kToast = "toast:";

/// The controls that rightly change nothing when tapped, each for a reason that the player sees: by the end of their
/// path, or by a part of it that ends in "/".
struct Excused {
    std::string_view path;
    std::string_view why;
};
constexpr Excused kExcused[] = {
    // The dim behind a question or a window looks like no control; where the window may close, a tap there closes it.
    {"/Block", "the dim behind a window that waits for its answer"},
    {"/Panel_Pop/Shade", "the dim behind a pop-up with its own close, which keeps taps from what lies behind"},
    {"/TriggeredBoxPage(Clone)/BgBtn",
     "the dim behind the chest offer, which has its own close, keeps taps from the base behind and closes an item's "
     "hint where one shows"},
    {"/Static/BgBtn", "a shop card's background, which closes an item's hint where one shows"},
    {"/Bg", "a window's background, which closes it where nothing waits for an answer"},
    // A tab that is already chosen shows so, and its page is already there.
    {"/TabButton(Clone)", "a tab already chosen"},
    {"/TabLeft/Grid/", "a tab already chosen"},
    {"/TabRight/", "a tab already chosen"},
    {"/TabTop/", "a tab already chosen"},
    {"/ShipType/Grid/", "the formation's ship type already chosen"},
    {"/CaptainCamp/Grid/", "the formation's force of captains already chosen"},
    {"/Format_Edit_Page/LeftTab/", "the formation's page of captains or of ships already chosen"},
};

/// The times when a control rightly lets a tap go, each with the reason that the player sees: what the tap lands on
/// while it does.
struct LetGo {
    std::string_view why;
    bool (*now)(const Ref<Node>& hit);
    /// For one that depends on where on the control the tap lands.
    bool (*nowAt)(const Ref<Node>& hit, Vec2 point) = nullptr;
};
constexpr LetGo kLetGo[] = {
    {"a control just clicked, which takes a click at once after it for a bounce of the finger",
     [](const Ref<Node>& hit) {
         const Ref<ui::Listener> listener = hit->GetComponent<ui::Listener>();
         return listener && listener->IsDeaf();
     }},
    {"a control on a list that glides, which the touch stops under the finger",
     [](const Ref<Node>& hit) {
         for (const Node* node = hit.Get(); node; node = node->Parent().Get()) {
             const Ref<ui::ScrollView> list = node->GetComponent<ui::ScrollView>();
             if (list && list->CatchesAPress()) return true;
         }
         return false;
     }},
    {"a captain of the Captains window's list, which takes no pick in its first second nor for a second after the "
     "last, while the captain just picked still shows",
     [](const Ref<Node>& hit) {
         const Ref<UIHeroInfoHeroList> list = hit->FindInParents<UIHeroInfoHeroList>();
         return list && hit->FindInParents<UIFormatInfoHeroItem>() && list->RestsTaps();
     }},
    {"the guide's arrow to a page before the first or after the last, drawn in its closed colour",
     [](const Ref<Node>& hit) {
         const Ref<UI_Tutor_Mgr> guide = hit->FindInParents<UI_Tutor_Mgr>();
         if (!guide) return false;
         const std::string path = hit->Path();
         return (path.ends_with("/Buttons/NextPage") && !guide->CanGoOn()) ||
                (path.ends_with("/Buttons/PrePage") && !guide->CanGoBack());
     }},
    {"a tab or a choice already chosen, which wears its chosen look, its chosen frame, its lit face, its ring, its "
     "check, its pick mark or its underline, of its own or drawn over it (a store's goods under the collider that "
     "covers their card, the kind that the map's search has chosen, the rank of a guild member's Change Rank, the "
     "kind of blueprint or part that the ship factory's lists show)",
     [](const Ref<Node>& hit) {
         static constexpr std::array kLooks{"TabSelected", "Selected", "BgOn", "Select",   "ImgSelect",
                                            "CheckIcon",   "Check",    "Pick", "Img_Point"};
         const auto worn = [](const Ref<Node>& look) { return look && look->IsActiveInHierarchy(); };
         // The look may be its own or lie one part down, as a ship design's frame under its name.
         std::vector<Ref<Node>> parts{hit};
         for (const Ref<Node>& child : hit->Children()) parts.push_back(child);
         for (const Ref<Node>& part : parts) {
             if (std::ranges::any_of(kLooks,
                                     [&](const char* look) { return worn(engine::FindOptional<Node>(part, look)); }))
                 return true;
         }
         // A frame that a list or a card moves over its chosen part stands beside it, a level or two up.
         const Maybe<Rect> place = ScreenRectOf(hit);
         if (!place) return false;
         const Ref<Node> parent = hit->Parent();
         for (const Ref<Node>& above : {parent, parent ? parent->Parent() : nullptr}) {
             if (!above) continue;
             for (const char* look : kLooks) {
                 const Ref<Node> frame = engine::FindOptional<Node>(above, look);
                 const Maybe<Rect> over = frame && worn(frame) ? ScreenRectOf(frame) : Maybe<Rect>();
                 if (over && over->Contains(place->Center())) return true;
             }
         }
         return false;
     }},
    {"a check box already checked, whose mark shows: a tap on it leaves it checked",
     [](const Ref<Node>& hit) {
         const Ref<Node> mark = hit->Name() == "CheckBox" ? engine::FindOptional<Node>(hit, "Icon") : nullptr;
         return mark && mark->IsActiveInHierarchy();
     }},
    {"a window's dim in the moment after the window shows, which takes a tap there for the second of a double tap on "
     "what opened the window",
     [](const Ref<Node>& hit) {
         for (const Node* node = hit.Get(); node; node = node->Parent().Get()) {
             for (const Ref<TweenWindow>& window : node->GetComponents<TweenWindow>()) {
                 if (window->BaseTweenBackground == hit && window->RestsBackground()) return true;
             }
         }
         return false;
     }},
    {"the formation's Save or Load whose presets show, which wears its lit ring",
     [](const Ref<Node>& hit) {
         const std::string path = hit->Path();
         if (!path.ends_with("/Btns/SaveTroopBtn") && !path.ends_with("/Btns/LoadTroopBtn")) return false;
         // A button may be drawn without its ring.
         const Ref<ui::Sprite> ring = engine::FindOptional<ui::Sprite>(hit, "Bg");
         return ring && ring->SpriteName() == "Btn_CircleBg05";
     }},
    {"a day of a week of quests already chosen, which shows picked",
     [](const Ref<Node>& hit) {
         const Ref<UI_SV_Activity_Tab> day = hit->FindInParents<UI_SV_Activity_Tab>();
         const Ref<Node> pick = day ? engine::FindOptional<Node>(day->GetNode(), "Pick") : nullptr;
         return pick && pick->IsActiveInHierarchy();
     }},
    {"a day of the welcome gifts already taken, which wears its \"Taken\"",
     [](const Ref<Node>& hit) {
         const Ref<SvActivityDayItem> day = hit->FindInParents<SvActivityDayItem>();
         return day && day->IsClaimed();
     }},
    {"an item of the items' list already chosen, which shows its frame and its page",
     [](const Ref<Node>& hit) {
         const Ref<UIItemIcon> item = hit->FindInParents<UIItemIcon>();
         return item && item->IsSelected() && hit->FindInParents<SV_Crest_Store_ItemList>();
     }},
    {"a store of the exchange house already chosen, which wears the chosen orange beside its goods",
     [](const Ref<Node>& hit) {
         const Ref<EventItemScr> store = hit->GetComponent<EventItemScr>();
         return store && store->IsChosen();
     }},
    {"an army group of the guild's change of group already chosen, which shows lit",
     [](const Ref<Node>& hit) {
         const Ref<ArmyItem> group = hit->FindInParents<ArmyItem>();
         return group && group->IsChosen();
     }},
    {"the bag's Use while a use waits for its answer, or a moment after one that took the last of an item, while the "
     "item chosen in its place has just shown: one use at a time, and never the next item's by a double tap",
     [](const Ref<Node>& hit) {
         const Ref<SV_Crest_Store> bag = hit->FindInParents<SV_Crest_Store>();
         return bag && hit->Path().ends_with("/ItemPackage/Use/UniversalButton") && bag->RestsUse();
     }},
    {"a building of the base's Build list already chosen, which stands in its slot",
     [](const Ref<Node>& hit) {
         const Ref<UI_Home_BuildingSelect> list = hit->FindInParents<UI_Home_BuildingSelect>();
         return list && list->IsChosen(hit);
     }},
    {"the credits' + of the shop's header on its Top Up tab, which shows chosen: the + leads there",
     [](const Ref<Node>& hit) {
         const Ref<UI_ShopMgr> shop = hit->FindInParents<UI_ShopMgr>();
         return shop && hit->Path().ends_with("/Resources/Gems/Btn") && shop->CurMallType() == UI_ShopMgr::E_Gems;
     }},
    {"a price of the cash shop or of the older shop while the purchase just made waits for its answer under its veil, "
     "or as its \"Bought "
     "…\" has just shown: one purchase at a time, and never a second by a double tap",
     [](const Ref<Node>& hit) {
         const std::string path = hit->Path();
         const bool price = engine::Contains(path, "BuyBtn/") || engine::Contains(path, "PurchaseBtn/") ||
                            engine::Contains(path, "/ShopItem(Clone)/Buttons/Buy/");
         return price && !ShopInfoMgr::Instance().TakesOrders();
     }},
    {"the security centre's base while its sections' figures show in full: a tap there brings them back once they "
     "have faded, and while they show keeps them a while longer",
     [](const Ref<Node>& hit) {
         if (!hit->Path().ends_with("/Panel_Page_Def_Set/Zone/Right/Button")) return false;
         const Ref<ui::TweenAlpha> figures =
             engine::FindOptional<ui::TweenAlpha>(hit->Parent(), "Area/Area1/BattleInfo");
         return figures && figures->Value() > 0.99f;
     }},
    {"the regional battle's Home while the camera stands where the battle began: it has nowhere to bring it back",
     [](const Ref<Node>& hit) {
         return hit->Path().ends_with("MainBattleUI/Main/World/HomeButton") && MainBattle::instance &&
                MainBattle::instance->CameraAtStart();
     }},
    {"the galaxy's mini map tapped where the view already stands, round which its outline is drawn: a tap there, or on "
     "the player's mark there, has nowhere to move the view",
     nullptr,
     [](const Ref<Node>& hit, Vec2 point) {
         const Ref<UIMiniMap> map = hit->FindInParents<UIMiniMap>();
         return map && map->ViewStandsAt(hit, point);
     }},
};

/// A clock's reading ("00:59:58", "12:06") goes on by itself.
bool ReadsAClock(const std::string& text) {
    static const std::regex clock(R"(\d:\d\d)");
    return std::regex_search(text, clock);
}

/// Whether the node has tweens of its own and none of them plays: what they moved stands still.
bool TweensStopped(const Node& node) {
    const std::vector<Ref<ui::Tweener>> tweens = node.GetComponents<ui::Tweener>();
    return !tweens.empty() &&
           std::ranges::none_of(tweens, [](const Ref<ui::Tweener>& tween) { return tween->IsEnabled(); });
}

/// Which way a part's sides point on the screen, in tenths: what a turn or a mirror changes while its box stays put.
std::string TurnOf(const engine::Mat4& toWorld) {
    const auto tenths = [](Vec3 side) {
        const float length = side.Length();
        if (!(length > 0)) return std::pair<long, long>{0, 0};
        return std::pair{std::lround(side.x / length * 10), std::lround(side.y / length * 10)};
    };
    const auto [acrossX, acrossY] = tenths(toWorld.TransformVector(Vec3::Right()));
    const auto [upX, upY] = tenths(toWorld.TransformVector(Vec3::Up()));
    return fmt::format("{},{},{},{}", acrossX, acrossY, upX, upY);
}

/// What each shown part of the interface shows: its text, its picture, its colour, whether it is greyed or on, and
/// where it lies; where each camera that draws to the screen stands and looks, in any scene, as the regional battle's
/// Home brings its camera back; and with a scene, which of its 3D objects a camera sees, each by itself, as a beam
/// that a ship's demonstration fires where the last one was. With `stopped`, the parts whose own tweens have all
/// stopped.
std::map<std::string, std::string> LookOfScreen(const Ref<engine::Scene>& world = nullptr,
                                                std::set<std::string>* stopped = nullptr) {
    std::map<std::string, std::string> look;
    std::map<std::string, int> seen;
    for (const Ref<engine::Camera>& camera : engine::Camera::All()) {
        if (camera->target) continue;
        const Ref<Node> node = camera->GetNode();
        const Vec3 at = node->Position();
        const Vec3 towards = node->Forward();
        look.emplace(
            fmt::format("camera:{}@{}", node->Path(), static_cast<const void*>(camera.Get())),
            fmt::format("{:.2f},{:.2f},{:.2f}|{:.3f},{:.3f},{:.3f}|{:.2f}", at.x, at.y, at.z, towards.x, towards.y,
                        towards.z, camera->orthographic ? camera->orthographicSize : camera->fieldOfView));
    }
    for (const Ref<Node>& node : ActiveNodes()) {
        if (world && node->GetScene() == world) {
            for (const Ref<engine::Drawable>& drawn : node->GetComponents<engine::Drawable>()) {
                if (drawn->IsEnabled() && drawn->IsSeen())
                    look.emplace(fmt::format("world:{}@{}", node->Path(), static_cast<const void*>(drawn.Get())), "");
            }
        }
        // A message told again keeps the one on screen up longer, and one may wait unseen behind the veil.
        if (const Ref<MessageBoard> board = node->GetComponent<MessageBoard>())
            look.emplace("messages", std::to_string(board->Told()));
        const Ref<ui::Widget> widget = node->GetComponent<ui::Widget>();
        if (!widget || !IsShown(node)) continue;
        std::string key = (node->FindInParents<MessageBoard>() ? std::string(kToast) : "") + node->Path();
        if (const int before = seen[key]++; before > 0) key += fmt::format("#{}", before);
        const std::string text = TextOf(node);
        const Color color = widget->GetColor();
        std::string value = fmt::format("{}|{:.2f},{:.2f},{:.2f}|{}", ReadsAClock(text) ? "(clock)" : text, color.r,
                                        color.g, color.b, widget->IsGrey());
        if (const Ref<ui::Sprite> sprite = node->GetComponent<ui::Sprite>()) value += "|" + sprite->SpriteName();
        if (const Ref<ui::Picture> picture = node->GetComponent<ui::Picture>())
            value += fmt::format("|{}", static_cast<const void*>(picture->GetTexture().Get()));
        if (const Ref<ui::Toggle> toggle = node->GetComponent<ui::Toggle>()) value += toggle->IsOn() ? "|on" : "|off";
        if (stopped && TweensStopped(*node)) stopped->insert(key);
        // A menu that slides in, or a list that a tap scrolls, shows what it showed in another place.
        if (const Maybe<Rect> rect = ScreenRectOf(node)) {
            value += fmt::format("|{:.0f},{:.0f},{:.0f},{:.0f}", rect->x / kPixelsMoved, rect->y / kPixelsMoved,
                                 rect->width / kPixelsMoved, rect->height / kPixelsMoved);
        }
        // A fold's arrow that turns over, or a part mirrored, draws anew in the box where it was.
        value += "|" + TurnOf(node->LocalToWorld());
        look.emplace(std::move(key), std::move(value));
    }
    return look;
}

/// The parts whose look differs between two looks, or that one of them lacks.
std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& now) {
    std::set<std::string> changed;
    for (const auto& [part, shown] : now) {
        if (const auto was = before.find(part); was == before.end() || was->second != shown) changed.insert(part);
    }
    for (const auto& [part, shown] : before) {
        if (!now.contains(part)) changed.insert(part);
    }
    return changed;
}

/// Whether a part of a look is the node at the path or lies under it.
bool IsWithin(const std::string& part, const std::string& path) {
    return part.starts_with(path) &&
           (part.size() == path.size() || part[path.size()] == '/' || part[path.size()] == '#');
}

/// What a part shows apart from where it lies: its look without its box on the screen.
std::string ApartFromPlace(const std::string& shown) {
    static const std::regex box(R"(\|-?\d+,-?\d+,-?\d+,-?\d+(\|[^|]*)$)");
    return std::regex_replace(shown, box, "$1");
}

/// How far a tween has gone from the beginning of its present direction.
float GoneFromItsBeginning(const ui::Tweener& tween) {
    return tween.IsForward() ? tween.Factor() : 1 - tween.Factor();
}

/// The least part of its way that a timed fade is set back by, to show again what it had taken away.
constexpr float kSetBack = 0.1f;

/// The timed changes under way on the parts shown (a fade played once, as the security centre's sections' figures
/// that fade out a while after they show), each with how far it has gone: one that a tap begins again shows again
/// what it had taken away, though its part was changing as the tap landed.
std::vector<std::pair<Ref<ui::Tweener>, float>> TimedChangesUnderWay() {
    std::vector<std::pair<Ref<ui::Tweener>, float>> underWay;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!IsShown(node)) continue;
        for (const Ref<ui::Tweener>& tween : node->GetComponents<ui::Tweener>()) {
            const float gone = GoneFromItsBeginning(*tween);
            if (tween->IsEnabled() && tween->repeat == ui::Tweener::Repeat::Once && gone >= kSetBack)
                underWay.emplace_back(tween, gone);
        }
    }
    return underWay;
}

/// The parts with a fade of their own that has stopped.
std::vector<std::string> StoppedFades() {
    std::vector<std::string> faded;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (node->GetComponent<ui::TweenAlpha>() && TweensStopped(*node)) faded.push_back(node->Path());
    }
    return faded;
}

/// Whether one of those timed changes has been begun again, going the same way, where its part still shows.
bool BegunAgain(const std::vector<std::pair<Ref<ui::Tweener>, float>>& underWay) {
    return std::ranges::any_of(underWay, [](const auto& change) {
        const auto& [tween, gone] = change;
        return tween && tween->IsEnabled() && tween->GetNode() && IsShown(tween->GetNode()) &&
               GoneFromItsBeginning(*tween) <= gone - kSetBack;
    });
}

/// The windows on the window stack that show, from the bottom.
std::vector<std::string> StackedWindows() {
    std::vector<std::string> windows;
    for (const Ref<Node>& window : UIManager::Instance().Entries()) {
        if (window && window->IsActiveInHierarchy()) windows.push_back(window->Path());
    }
    return windows;
}

/// The requests sent to the core so far, and whether one or its answer is still on its way.
struct Traffic {
    std::int64_t sent = 0;
    bool awaited = false;
    /// Of those sent, the requests that may change the world.
    std::int64_t changes = 0;
    bool connected = true;
};

/// How often a wait for the core's answers looks again.
constexpr double kAnswerLook = 0.25;

Traffic Requests() {
    if (!CoreLibrary::HasEntry("OfflineCore_Requests")) return {};
    core_api::Entry<const char*()> read("OfflineCore_Requests");
    Traffic traffic;
    int awaited = 0, connected = 1;
    std::istringstream(read()) >> traffic.sent >> awaited >> traffic.changes >> connected;
    traffic.awaited = awaited != 0;
    traffic.connected = connected != 0;
    return traffic;
}

}  // namespace

Maybe<std::string> Driver::NoteKept(double seconds) {
    for (double waited = 0; Requests().awaited; waited += kAnswerLook) {
        if (waited >= seconds) return {};
        Wait(kAnswerLook);
    }
    // What an answer brings shows at the frames after it.
    Frames(2);
    return KeptFacts();
}

namespace checks {

/// Whether a widget of the node, or the face that its button tints, is greyed out, or drawn in the grey material (also
/// its "Bg"), or wears a grey sprite, or shows its part for the disabled look (as the base's Build button) or its grey
/// art, or the game's push button on it or round it wears its grey look.
bool LooksGreyed(const Ref<Node>& node, const Ref<ui::Button>& button) {
    const Ref<ui::Widget> own = node->GetComponent<ui::Widget>();
    if ((own && own->IsGrey()) || (button && button->face && button->face->IsGrey())) return true;
    // The grey material takes the colour out of a control's face, as of a round + whose art is its "Bg".
    const auto drawnGrey = [](const Ref<ui::Widget>& face) {
        return face && face->GetMaterial() && face->GetMaterial() == WidgetMaterial::Gray();
    };
    const Ref<Node> bg = engine::FindOptional(node, "Bg");
    if (drawnGrey(own) || (button && drawnGrey(button->face)) || (bg && drawnGrey(bg->GetComponent<ui::Widget>())))
        return true;
    // A control may have no part for its disabled look; a store's count step shows its grey art over its own.
    for (const char* look : {"Disabled", "Bg_Gray"}) {
        if (const Ref<Node> disabled = engine::FindOptional(node, look); disabled && disabled->IsActiveInHierarchy())
            return true;
    }
    if (const Ref<ui::Sprite> sprite = node->GetComponent<ui::Sprite>();
        sprite && (engine::Contains(sprite->SpriteName(), "gray") || engine::Contains(sprite->SpriteName(), "grey")))
        return true;
    for (const Ref<Node>& part : {node, node->Parent()}) {
        if (!part) continue;
        const auto grey = [](const auto& look) { return look && look->GetStatus() == ButtonEnum::GRAY; };
        if (grey(part->GetComponent<UniversalButton>()) || grey(part->GetComponent<MultiLineButton>()) ||
            grey(part->GetComponent<PriceButton>()))
            return true;
        if (const Ref<SingleLineButton> line = part->GetComponent<SingleLineButton>();
            line && line->GetButtonStatus() == ButtonEnum::GRAY)
            return true;
    }
    return false;
}

}  // namespace checks

namespace {

using checks::LooksGreyed;

/// Whether every part that the control draws (its own picture or text, and those of the parts within it) lies outside
/// the lists that clip it, while its box reaches into them: a switch below a list's edge, whose box is taller than its
/// art. A control that draws nothing of its own, as a collider over a card, is judged by its box alone.
bool DrawsNothingSeen(const Ref<Node>& control) {
    bool draws = false;
    std::vector<Ref<Node>> parts{control};
    while (!parts.empty()) {
        const Ref<Node> part = parts.back();
        parts.pop_back();
        if (!part->IsActiveInHierarchy()) continue;
        for (const Ref<Node>& child : part->Children()) parts.push_back(child);
        const bool drawn =
            part->GetComponent<ui::Sprite>() || part->GetComponent<ui::Label>() || part->GetComponent<ui::Picture>();
        const Ref<ui::Element> element = part->GetComponent<ui::Element>();
        if (!drawn || !element) continue;
        draws = true;
        const Rect rect = element->ScreenRect();
        if (rect.width > 0 && rect.height > 0) {
            const Rect seen = VisiblePart(rect, part);
            if (seen.width > 0 && seen.height > 0) return false;
        }
    }
    return draws;
}

/// Whether the node takes a tap as a control: a button, a toggle, a drop-down or a node whose clicks are listened to.
bool IsControl(const Ref<Node>& hit) {
    const Ref<ui::Listener> listener = hit->GetComponent<ui::Listener>();
    return hit->GetComponent<ui::Button>() || (listener && (listener->click || listener->doubleClick)) ||
           hit->GetComponent<ui::Toggle>() || hit->GetComponent<ui::DropDown>() || hit->GetComponent<TogglePopUp>();
}

/// The path of the control that a tap at the point lands on, while it shows itself live: a button that is neither
/// switched off nor greyed, a toggle, a drop-down or a node whose clicks are listened to. Empty for none, for one that
/// answers while it is held instead, as an ⓘ that shows its hint under the finger (but not a count's step, which takes
/// every quick tap), for a tutorial's layer, which takes every tap and passes on only those on the control that it
/// rings, and for one that the player cannot see (a page laid out unseen before it shows, faded out or scaled to
/// nothing, or whose art its list clips away while its box reaches in), which shows itself to nobody.
std::string LiveControlAt(Vec2 point) {
    const Ref<Node> hit = ui::Events::HitAt(point);
    if (!hit || !IsShown(hit)) return {};
    const Ref<Node> tutorial = TutorialFlowMgr::rootObj;
    if (tutorial && hit->IsWithin(tutorial)) return {};
    if (DrawsNothingSeen(hit)) return {};
    const Ref<ui::Button> button = hit->GetComponent<ui::Button>();
    const Ref<ui::Listener> listener = hit->GetComponent<ui::Listener>();
    // A count's step, which takes every quick tap and repeats while held, answers the tap all the same.
    if (listener && listener->press && !listener->TakesSecondTap()) return {};
    if (button && (!button->IsInteractable() || button->CurrentState() == ui::Button::State::Disabled)) return {};
    if (LooksGreyed(hit, button)) return {};
    if (!IsControl(hit)) return {};
    for (const LetGo& letGo : kLetGo) {
        if (letGo.now ? letGo.now(hit) : letGo.nowAt(hit, point)) return {};
    }
    const std::string path = hit->Path();
    for (const Excused& excused : kExcused) {
        const bool within =
            excused.path.ends_with('/') ? engine::Contains(path, excused.path) : path.ends_with(excused.path);
        if (within) return {};
    }
    return path;
}

}  // namespace

std::string checks::GreyControlAt(Vec2 point) {
    const Ref<Node> hit = ui::Events::HitAt(point);
    if (!hit || !IsShown(hit) || !IsControl(hit) || DrawsNothingSeen(hit)) return {};
    const Ref<Node> tutorial = TutorialFlowMgr::rootObj;
    if (tutorial && hit->IsWithin(tutorial)) return {};
    return LooksGreyed(hit, hit->GetComponent<ui::Button>()) ? hit->Path() : std::string();
}

void Driver::NoteTapAt(Vec2 point) {
    m_TapAwaited.Reset();
    m_GreyTap.Reset();
    if (!m_HoldsTaps) return;
    NoteGreyTapAt(point);
    std::string control = LiveControlAt(point);
    if (control.empty()) return;
    // What the tap fires in its own scene's world answers it too.
    const Ref<Node> hit = ui::Events::HitAt(point);
    Ref<engine::Scene> world = hit ? hit->GetScene() : nullptr;
    std::set<std::string> stopped;
    std::map<std::string, std::string> before = LookOfScreen(world, &stopped);
    // A part that a tween moved since the last look, and that stands still as the tap lands, as a switch that an
    // earlier tap slid across, is not restless: the tap that slides it back answers.
    std::set<std::string> restless = Changed(m_LastLook, before);
    for (const std::string& part : stopped) restless.erase(part);
    // So are the parts that a fade of theirs or of a part above them took away, once it has stopped, as the security
    // centre's sections' figures that have just faded out: the tap that brings them back answers.
    for (const std::string& faded : StoppedFades()) {
        std::erase_if(restless,
                      [&](const std::string& part) { return !before.contains(part) && IsWithin(part, faded); });
    }
    // And the parts that left the screen since the last look, as a list that has just slid away: the tap that brings
    // them back answers.
    std::erase_if(restless,
                  [&](const std::string& part) { return !before.contains(part) && m_LastLook.contains(part); });
    // Of those, the ones that only moved, as the rows of a list that its spring pulls back: what else the tap changes
    // on them answers it, as the row chosen that lights up.
    std::set<std::string> moving;
    for (const std::string& part : restless) {
        const auto was = m_LastLook.find(part), is = before.find(part);
        if (was != m_LastLook.end() && is != before.end() && ApartFromPlace(was->second) == ApartFromPlace(is->second))
            moving.insert(part);
    }
    m_TapAwaited = TapAwaited{std::move(control), std::move(before), std::move(restless), StackedWindows(), {},
                              Requests().sent,    Time::Real(),      std::move(world)};
    m_TapAwaited->moving = std::move(moving);
    m_TapAwaited->timed = TimedChangesUnderWay();
    m_TapAwaited->loads = ScenesLoading();
}

int Driver::ScenesLoading() {
    return FlowMgr::instance ? FlowMgr::instance->PendingLoads() : 0;
}

// A scene that it began to load answers it, though the scene shows only once it is in, behind the frozen picture of
// the screen that the tap left (the HUD's Battle and its replay): an answer held meanwhile may come first, and a load
// that such an answer begins is the answer's.
bool Driver::BeganALoad(const TapAwaited& tap) {
    return (!tap.held || Requests().awaited) && ScenesLoading() > tap.loads;
}

bool Driver::TapWasAnswered() {
    TapAwaited& tap = *m_TapAwaited;
    if (tap.answered) return true;
    const Traffic traffic = Requests();
    tap.asked = tap.asked || traffic.sent != tap.requests;
    if (BeganALoad(tap)) return tap.answered = true;
    // A tap made while an earlier request's answer was held, which sent nothing itself, is answered only by what
    // comes before that answer.
    if (tap.held && !tap.asked && !traffic.awaited) return false;
    if (StackedWindows() != tap.windows) return tap.answered = true;
    if (BegunAgain(tap.timed)) return tap.answered = true;
    const std::map<std::string, std::string> now = LookOfScreen(tap.world);
    // What was coming in as the tap landed (a hint fading in) and goes at once, to come back, was begun again by it.
    if (std::ranges::any_of(tap.vanished, [&](const std::string& part) { return now.contains(part); }))
        return tap.answered = true;
    const bool atOnce = Time::Real() - tap.at <= kSecondsToRestart;
    for (const std::string& part : Changed(tap.before, now)) {
        if (tap.restless.contains(part)) {
            if (tap.moving.contains(part) && now.contains(part) &&
                ApartFromPlace(now.at(part)) != ApartFromPlace(tap.before.at(part)))
                return tap.answered = true;
            if (atOnce && !now.contains(part) && !part.starts_with(kToast)) tap.vanished.insert(part);
            continue;
        }
        // A toast that goes away by itself, or fades, answers nothing; one that comes does.
        if (part.starts_with(kToast) && tap.before.contains(part)) continue;
        return tap.answered = true;
    }
    return false;
}

void Driver::WatchTap() {
    TapAwaited& tap = *m_TapAwaited;
    if (!tap.released && !tap.answered) tap.down = LookOfScreen(tap.world);
    if (!tap.released || tap.answered || Time::Real() - tap.at > kSecondsWatchedEachFrame) return;
    if (BeganALoad(tap)) {
        tap.answered = true;
        return;
    }
    if (tap.held && !Requests().awaited && Requests().sent == tap.requests) return;
    const std::map<std::string, std::string> now = LookOfScreen(tap.world);
    for (const std::string& part : tap.before | std::views::keys) {
        if (!now.contains(part) && !tap.restless.contains(part) && !part.starts_with(kToast)) {
            tap.answered = true;
            return;
        }
    }
    // A part that something besides the touch changed while the finger was down, and that the tap changes again as it
    // lets go, answers it, though it then shows as before: a chat line that turns the chat strip to its channel under
    // the finger, and the channel button that turns it on to the next.
    const std::set<std::string> changedAgain = Changed(tap.down, now);
    for (const std::string& part : Changed(tap.before, tap.down)) {
        if (tap.restless.contains(part) || IsWithin(part, tap.control) || part.starts_with(kToast)) continue;
        if (changedAgain.contains(part)) {
            tap.answered = true;
            return;
        }
    }
}

void Driver::ExpectTapAnswered() {
    // Random play delays an answer by up to 8 s.
    constexpr double kLongestAwaited = 12;
    ExpectGreyStill();
    // A touch that lands just after a tap, on what that tap put there, is let go as the second of a double tap: it is
    // no tap on the control. Nor is one over which a window came while it was down (a notice that an answer brought),
    // and which that window took as it lifted.
    if (m_TapAwaited && (ui::Events::LastPressWasLetGo() || ui::Events::LastTapTakenByAWindowOver()))
        m_TapAwaited.Reset();
    if (m_TapAwaited && !m_Game->HasQuit()) {
        const auto answeredWithin = [&](double seconds) {
            return RunUntil([&] { return TapWasAnswered(); }, std::max(seconds, 0.0)) || TapWasAnswered();
        };
        bool answered = answeredWithin(m_TapAwaited->at + kSecondsToAnswer - Time::Real());
        // What a request brings shows once its answer is in.
        if (!answered && m_TapAwaited->asked) {
            RunUntil([] { return !Requests().awaited; }, kLongestAwaited);
            answered = answeredWithin(kSecondsToAnswer);
        }
        if (!answered) {
            const TapAwaited tap = *m_TapAwaited;
            m_TapAwaited.Reset();
            Fault(fmt::format("a tap on {}, which shows itself live, changed nothing on the screen in {} s{}",
                              tap.control, kSecondsToAnswer,
                              tap.asked ? ", nor once the answer to the request that it sent had come"
                                        : ": no page, no message and no request to the core"));
        }
    }
    m_TapAwaited.Reset();
    m_LastLook = LookOfScreen();
}

bool Driver::HeldOnceTheNoticeHasGone() {
    // The wait notice goes 3 s after the request; random play holds an answer for up to 8 s.
    constexpr double kNoticeGoesWithin = 4;
    const auto notice = [] { return TimeoutManager::Instance().IsTimeoutActing(); };
    RunUntil([&] { return !Requests().awaited || !notice(); }, kNoticeGoesWithin);
    return Requests().awaited && !notice();
}

bool Driver::TapWhileHeld(Vec2 point) {
    // What changes by itself is told from what the tap changes.
    constexpr int kFramesWatched = 12;
    if (!Requests().awaited) return false;
    if (!HeldOnceTheNoticeHasGone()) return true;
    m_LastLook = LookOfScreen();
    Frames(kFramesWatched);
    if (!Requests().awaited) return true;
    const bool holds = std::exchange(m_HoldsTaps, true);
    TapAt(point);
    m_HoldsTaps = holds;
    if (m_TapAwaited) m_TapAwaited->held = true;
    ExpectTapAnswered();
    return true;
}

void Driver::TapHeld(std::string_view target) {
    if (!Requests().awaited) Fail(fmt::format("tap-held {}: the core holds no answer", target));
    if (HeldOnceTheNoticeHasGone()) TapWhileHeld(Reach(target));
}

bool Driver::AnswerHeld() {
    return Requests().awaited;
}

std::int64_t Driver::RequestsSent() {
    return Requests().sent;
}

std::int64_t Driver::ChangesAsked() {
    return Requests().changes;
}

bool Driver::Connected() {
    return Requests().connected;
}

void Driver::TapAnswered(std::string_view target, Maybe<Vec2> within) {
    // What changes by itself is told from what the tap changes.
    constexpr int kFramesWatched = 30;
    const Vec2 point = Reach(target, within);
    m_LastLook = LookOfScreen();
    Frames(kFramesWatched);
    const bool held = std::exchange(m_HoldsTaps, true);
    TapAt(point);
    m_HoldsTaps = held;
    ExpectTapAnswered();
}
