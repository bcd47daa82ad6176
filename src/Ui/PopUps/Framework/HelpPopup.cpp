/*
 * Registers one template per help page, all built by the same code and differing only in key,
 * texts, picture and automation ids. An instance offers two ways to close, the button and the
 * dimmed backdrop. Both lead to CloseOnce, which lets only the first tap through.
 */
#include "Ui/PopUps/Framework/HelpPopup.h"

#include <string>
#include <vector>

#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// One row per template. The strings are bare pointers, so they have to be literals or otherwise
// outlive the registered lambdas, which copy only the pointers.
struct HelpPage {
    const char* asset;
    const char* title;
    const char* text;
    const char* automationPrefix;
    const char* picture;  // between the title and the text
    engine::Color tint;
};

// Built on the first call and shared from then on; a new row here is enough to get another
// template registered.
const std::vector<HelpPage>& Pages() {
    static const std::vector<HelpPage> pages{
        {PopupConstants::MasteryHelpPopupAsset, "Mastery",
         "Win levels of a game to climb its mastery track. Every badge shows how far you have come.", "MasteryHelpPopup",
         "badge_gold", engine::Color::White()},
        {PopupConstants::StarGalleryHelpPopupAsset, "Star gallery",
         "Each won level earns a star. Collect stars to claim the gallery's rewards and open new games.", "StarGalleryHelpPopup",
         "icon_star", engine::Color::White()},
        {PopupConstants::HelpPopupGenericAsset, "How to play", "Win levels to earn stars, coins and badges.", "HelpPopup", "icon_star",
         engine::Color::White()},
    };
    return pages;
}

}  // namespace

void HelpPopup::RegisterTemplates(engine::TemplateRegistry& templates) {
    // Each lambda captures a copy of its own row, so it builds the right page whenever it is run
    // later.
    for (const HelpPage& page : Pages())
        templates.Register(page.asset, [page](engine::GameObject& root) {
            FrameworkPopupLayout::AddRoot(root);
            auto* popup = root.AddComponent<HelpPopup>();
            // A std::string so that suffixes can be joined on: "HelpPopup" gives
            // "HelpPopup.Background" and "HelpPopup.Primary".
            const std::string prefix = page.automationPrefix;
            Views views;
            views.BackgroundCloseButton = FrameworkPopupLayout::BackdropButton(root, prefix + ".Background", {0, 0, 0, 0.6f});
            engine::GameObject& panel = *PopUpLayout::Box(root, "Panel", {0, 0}, {900, 1000});
            // The panel takes its taps, so only the dimmed area around it closes.
            FrameworkPopupLayout::Frame(panel, {900, 1000});
            engine::Text* title = PopUpLayout::Label(panel, "Title", 80, 380);
            title->SetText(page.title);
            title->SetBold(true);
            PopUpLayout::Picture(panel, "Picture", page.picture, {0, 190}, {200, 200}, page.tint);
            engine::Text* text = PopUpLayout::Label(panel, "Text", 48, -40);
            text->SetText(page.text);
            views.CloseButton = PopUpLayout::Button(panel, "Close", prefix + ".Primary", "Got it", {0, -360}, PopUpLayout::Confirm);
            popup->SetViews(std::move(views));
        });
}

void HelpPopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    for (UiButton* button : {_views.CloseButton.Get(), _views.BackgroundCloseButton.Get()})
        if (button) SubscribeButton(*button, [this] { CloseOnce(); });
}

// Without the flag, a second tap on either button could call Close again while the first close is
// under way. It is set before Close is called, so a tap that arrives during the call is dropped as
// well.
void HelpPopup::CloseOnce() {
    if (_isClosing) return;
    _isClosing = true;
    Close(VoidType{}, true).Forget();
}

}  // namespace parlor
