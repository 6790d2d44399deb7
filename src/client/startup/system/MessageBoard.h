#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// Shows the toasts of `Msg`: the newest at the bottom of a short column, each for a moment. The column stands in the
/// middle of the window, or beside the top page when that covers only one side; it keeps off a page in the middle,
/// below the page or above it where there is room, else in the band along the window's top edge, where pages have
/// their title bar and no content, and which holds one toast at a time: there they take turns, the oldest first. While
/// the bars along the window's edges are drawn (the HUD's resources, its row of buttons), and no window is open or
/// lies over them, the column stays between them; a lone toast in the top band stands beside the texts that the page
/// has there, such as a dialog's title.
class MessageBoard : public engine::Component {
public:
    /// Tells the player that what they asked for is not in the game yet.
    static void SayNotAvailable();

    void Show(const std::string& text);
    /// How many texts it has been asked to show, a repeat of the last, which only keeps it up longer, and those that
    /// wait unseen among them.
    int Told() const { return m_Told; }
    /// While `busy` holds, toasts wait unseen and their time stands still; they show once nothing holds them.
    static void WaitWhile(std::function<bool()> busy);
    /// Whether something holds the toasts now.
    static bool Waiting();
    /// Shows the text once the loading screen has gone, at once when none shows: news that comes while the game
    /// signs in, which the player would not see behind it.
    static void ShowOnceLoaded(std::string text);
    /// A part of the screen that is no window, such as a building's menu, which toasts keep off while it shows, as
    /// they keep off the top page.
    static void KeepOff(Ref<Node> part);
    /// A bar along the window's top or bottom edge, which the column keeps between while it is drawn.
    static void KeepBetween(Ref<Node> bar);

private:
    struct Toast {
        Ref<Node> node;
        std::string text;
        float age = 0;
    };

    void OnStarted() override;
    void OnFrame() override;
    void OnNotBuilt(std::string_view member);
    /// The window on top of the stack and the page that the flow opened last.
    static std::vector<Ref<Node>> TopPageRoots();
    /// What the top window draws, in the board's units, less its backdrops; nothing while no window is open.
    Maybe<Rect> TopWindow() const;
    /// That and the shared pop-ups that show, else the parts that toasts keep off.
    Maybe<Rect> TopPage() const;
    void GatherPage(const Ref<Node>& branch, int depth, Maybe<Rect>& drawn) const;
    /// Where the column's middle goes across, in the board's units.
    float ColumnMiddle(const Maybe<Rect>& page) const;
    /// Where the column goes, in the board's units: the middle of it across, and the middle of its newest toast up and
    /// down; `alone` where only the newest has room.
    struct Column {
        float x = 0;
        float base = 0;
        bool alone = false;
    };
    Column ColumnOver(const Maybe<Rect>& page) const;
    /// Where the newest toast's middle goes for a column of that height that keeps off the page, if there is room.
    Maybe<float> BaseOffThePage(const Rect& page, float height, float newest) const;
    /// Of all the toasts, one above the other.
    float ColumnHeight() const;
    /// Where across a lone toast of that size goes to keep off the top page's texts, as a dialog's title, else off its
    /// titles alone where it has no room clear of all.
    float BesideTexts(float x, float y, float width, float height) const;
    /// Where across it goes clear of those texts, at `x` or just beside those it would cover there, if the window has
    /// room.
    static Maybe<float> Beside(const std::vector<Rect>& texts, float x, float y, float width, float height);
    /// Where the column has room up and down, in the board's units: the window less the edge bars drawn across the
    /// column's middle.
    struct Band {
        float low = 0;
        float high = 0;
    };
    Band FreeBand(float x) const;
    /// Whether nothing lies over the middle of a bar, whose bounds are in the board's units, to take its touches.
    bool Bare(const Ref<Node>& bar, const Rect& bounds) const;

    static std::vector<std::function<bool()>>& Waits();
    static std::vector<Ref<Node>>& KeptOff();
    static std::vector<Ref<Node>>& Bars();
    static std::vector<std::string>& HeldForLoading();
    static bool Loading();

    Ref<Node> m_Template;
    std::vector<Toast> m_Toasts;
    /// Placeholders that the game reaches by itself, which a tap therefore did not ask for.
    std::set<std::string, std::less<>> m_Background;

    int m_Told = 0;

    FIELDS(m_Template);
};
