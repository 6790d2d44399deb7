#include <gmock/gmock.h>

#include "client/content/UIWebView.h"
#include "client/content/loading/ResourcesLoader.h"
#include "harness/Frames.h"
#include "harness/LoopbackServer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "support/CoreTest.h"

namespace {

using testing::HasSubstr;

class WebViewTest : public CoreTest {
protected:
    std::string Open(const std::string& url) {
        if (!m_View) {
            const Ref<Node> root = Node::Create("UI Root")->AddComponent<ui::Root>()->GetNode();
            m_View = ResourcesLoader::Instance()
                         ->GetAssetObject<Node>("Prefabs/WebViewWindow")
                         ->Clone(root)
                         ->GetComponent<UIWebView>();
        }
        m_View->StartURL(url);
        const Ref<ui::Label> text = m_View->Child<ui::Label>("Page/Sheet/Scroll/Text");
        for (const double end = Time::Real() + 20; text->Text().starts_with("Loading") && Time::Real() < end;)
            RunFrames();
        return text->Text();
    }

    Ref<UIWebView> m_View;
};

TEST_F(WebViewTest, ShowsAWebPageAndRunsItsCloseActionOnce) {
    LoopbackServer server;
    server.Get("/my terms", [](const auto&, auto& response) { response.set_content("<p>Be kind.</p>", "text/html"); });
    EXPECT_EQ(Open(server.Url() + "/my terms"), "Be kind.");
    EXPECT_THAT(Open(server.Url() + "/none"), HasSubstr("could not be loaded"));

    int closes = 0;
    m_View->RegisterOnCloseAct({m_View, [&] { ++closes; }});
    m_View->CloseWebView();
    EXPECT_FALSE(m_View->IsActive());
    m_View->CloseWebView();
    EXPECT_EQ(closes, 1);
}

TEST_F(WebViewTest, CopiesALocalPageButNothingFromOutside) {
    const engine::Path content = engine::DataFolder() / "content";
    engine::WriteFile(content / "Streaming/Web/help.html", "Help");
    engine::WriteFile(content / "Streaming/Web/help.js", "");
    engine::WriteFile(content / "secret.html", "Secret");
    std::filesystem::create_directory_symlink(engine::ResourcesFolder(), content / "Resources");
    engine::SetContentRoot(content);

    EXPECT_EQ(Open("Web/help.html"), "Help");
    EXPECT_THAT(engine::ListFiles(engine::DataFolder() / "Web"), testing::ElementsAre("help.html", "help.js"));
    for (const engine::Path& name :
         std::vector<engine::Path>{"../secret.html", content / "secret.html", "Web/none.html"}) {
        EXPECT_THAT(Open(name), HasSubstr("could not be loaded")) << name;
    }
}

}  // namespace
