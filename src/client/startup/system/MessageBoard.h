#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// Shows the toasts of `Msg`: the newest at the bottom of a short column, each for a moment. The column stands in the
/// middle of the window, or beside the top page when that covers only one side; over a page in the middle it keeps
/// clear of the page's title, below the page or above it where there is room.
class MessageBoard : public engine::Component {
public:
    /// Tells the player that what they asked for is not in the game yet.
    static void SayNotAvailable();

    void Show(const std::string& text);
    /// While `busy` holds, toasts wait unseen and their time stands still; they show once nothing holds them.
    static void WaitWhile(std::function<bool()> busy);
    /// Whether something holds the toasts now.
    static bool Waiting();

private:
    struct Toast {
        Ref<Node> node;
        std::string text;
        float age = 0;
    };

    void OnStarted() override;
    void OnFrame() override;
    void OnNotBuilt(std::string_view member);
    /// What the top page draws, in the board's units, less its backdrops; nothing while no page is open.
    Maybe<Rect> TopPage() const;
    void GatherPage(const Ref<Node>& branch, int depth, Maybe<Rect>& drawn) const;
    /// Where the column's middle goes across, in the board's units.
    float ColumnMiddle(const Maybe<Rect>& page) const;
    /// Where the newest toast's middle goes up and down, the column being at `x`.
    float ColumnBase(const Maybe<Rect>& page, float x) const;

    static std::vector<std::function<bool()>>& Waits();

    Ref<Node> m_Template;
    std::vector<Toast> m_Toasts;
    /// Placeholders that the game reaches by itself, which a tap therefore did not ask for.
    std::set<std::string, std::less<>> m_Background;

    FIELDS(m_Template);
};
