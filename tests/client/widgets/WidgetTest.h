#pragma once

#include <string>
#include <string_view>

#include "client/ui_foundation/WindowTest.h"

/// The signed-in game with a page of the gallery over it.
class WidgetTest : public WindowTest {
protected:
    void Open(const std::string& page) {
        driver.Show("tests/client/widgets/" + page + ".xml");
        m_Page = Node::FindInWorld(page + "Gallery/Page");
    }

    template <class T = Node>
    Ref<T> Part(std::string_view path) const {
        return m_Page->Child<T>(path);
    }
    /// Also fails when a text overflows, overlaps another or leaves the screen.
    void Shot(std::string_view name) {
        driver.Wait(0.5);
        EXPECT_THAT(driver.Shot(name), testing::IsEmpty());
    }

private:
    Ref<Node> m_Page;
};
