/*
 * Builds the main menu's object tree in code and runs the menu while it is shown. The registered
 * template creates the widgets and stores references to them in the screen; ResolveServices then
 * supplies the services. Configure can run again on the same screen, so it first undoes the
 * previous run, then connects the signals, fills the grid and starts the tutorials. Results of
 * started games and events come back through the command service's signal and refresh the grid.
 * The first-game hint is a chain: a short delay, the highlighting of cards, then a tap on a cutout
 * that is handed to the grid.
 */
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Main/StartGameCommand.h"
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"
#include "Game/Modules/MainMenu/MainMenuAudioClips.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayGridTemplates.h"
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Game/Modules/MainMenu/Tabs/MainMenuTabTemplates.h"
#include "Game/Modules/MainMenu/Tabs/MainMenuTutorialWidget.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Game/Modules/PersonalEvents/StartPersonalEventCommand.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/CommandService/CommandService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/BlimpTextInstance.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/PlayerProfileEntryButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

// Heights in layout units. The grid's insets, the next-game bar's place and the lower edge of the
// tab pages are computed from these, so a change moves them together. The counters and the title
// use literal positions and have to be adjusted by hand.
constexpr float TopBarHeight = 230;
constexpr float BottomBarHeight = 220;
constexpr float NextGameBarHeight = 120;

// Makes a fixed-size box pinned to one height of its parent and centred sideways: anchorY 1 is the
// top edge, 0 the bottom. Both anchors are the same point, so the box keeps its size when the
// parent resizes. y is measured from that edge, so places below the top are negative.
engine::GameObject* Edge(engine::GameObject& parent, const char* name, float anchorY, float y, engine::Vector2 size) {
    engine::GameObject* object = PopUpLayout::Box(parent, name, {0, y}, size);
    object->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, anchorY}, {0.5f, anchorY});
    return object;
}

// Builds the card grid and gathers every reference the scroll view needs in one Views value. The
// next-game bar, the star emitter and the selection background are children of the root and not of
// the viewport, so the viewport's mask does not clip them.
MultiGameplayScrollView& BuildGrid(engine::GameObject& root) {
    engine::GameObject* gridObject = root.CreateChild("Grid");
    auto* gridRect = gridObject->EnsureRectTransform();
    gridRect->StretchToParent();
    // The anchors are stretched, so these are insets: the lower corner moves in by positive values
    // and the upper corner by negative ones. The grid keeps 20 units free at each side, 220 at the
    // bottom and 230 at the top.
    gridRect->SetOffsetMin({20, BottomBarHeight});
    gridRect->SetOffsetMax({-20, -TopBarHeight});
    auto* grid = gridObject->AddComponent<MultiGameplayScrollView>();
    MultiGameplayScrollView::Views views;

    engine::GameObject* viewport = gridObject->CreateChild("Viewport");
    viewport->EnsureRectTransform()->StretchToParent();
    auto* catcher = viewport->AddComponent<engine::Image>();
    catcher->SetColor({1, 1, 1, 0.08f});
    viewport->AddComponent<engine::RectMask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    engine::GameObject* content = viewport->CreateChild("Content");
    scroll->SetContent(content->EnsureRectTransform());
    auto* list = viewport->AddComponent<engine::RecyclingScrollList>();
    list->SetDirection(engine::RecyclingScrollList::Direction::Vertical);
    list->SetSpacing(0);
    list->SetPadding(10, 10);
    views.gridScrollList = list;
    views.scrollRect = scroll;
    engine::Image* indicator = PopUpLayout::Picture(*gridObject, "ScrollIndicator", "ui_scroll_hint", {0, 0}, {110, 110}, {1, 1, 1, 1});
    indicator->SetEnabled(false);
    views.scrollIndicator = indicator;

    // The next game's progress bar over the grid; hidden unless the live config asks for it.
    engine::GameObject* bar = Edge(root, "NextGameBar", 1, -(TopBarHeight + NextGameBarHeight / 2), {1000, NextGameBarHeight});
    // The bar is centred at -(230 + 120 / 2) = -290 and 120 high, so it spans 230 to 350 below the
    // top: it begins where the top bar ends and lies over the grid's upper part.
    views.nextGameSliderContainer = bar;
    views.nextGameBarHeight = NextGameBarHeight;
    views.nextGameImagePreview = PopUpLayout::Picture(*bar, "Preview", "white", {-430, 0}, {100, 100}, {1, 1, 1, 1});
    views.nextGameSliderHint = PopUpLayout::Label(*bar, "Hint", 34, 30, 700);
    views.nextGameSliderHint->SetColor({1, 1, 1, 1});
    views.nextGameSlider = PopUpLayout::ProgressBar(*bar, "Slider", {40, -25}, {700, 36}, {0.95f, 0.75f, 0.2f, 1}).bar;
    views.nextGameSliderText = PopUpLayout::Label(*bar, "Text", 28, -25, 700);
    // At the slider's left end: the stars beyond every game land here.
    engine::Image* barStar = PopUpLayout::Picture(*bar, "SliderStar", "icon_star", {-310, -25}, {56, 56}, {1, 1, 1, 1});
    // The star's x follows from the slider, which is centred at 40 and 700 wide: 40 - 700 / 2 =
    // -310. Moving or resizing the slider means changing this number too.
    barStar->SetRaycastTarget(false);
    views.nextGameSliderStarTarget = &barStar->GetTransform();
    bar->SetActive(false);

    // The star-unlock sequence's stars burst from the middle of the grid and home in on their card.
    engine::GameObject* starsBox = PopUpLayout::Box(root, "GridStarParticles", {0, 0}, {10, 10});
    auto* stars = starsBox->AddComponent<engine::UiParticleEmitter>();
    engine::ParticleSimulation::Settings& flight = stars->Config();
    // With no loop and a rate of 0 the emitter gives off nothing by itself; stars appear only when
    // code holding the emitter asks for them.
    flight.looping = false;
    flight.rate = 0;
    flight.sprite = "icon_star";
    flight.startSize = 72;
    flight.endSize = 48;
    flight.minSpeed = 350;
    flight.maxSpeed = 700;
    flight.seed = 7;
    views.gridStarParticles = stars;
    views.newMinigameUnlockedClip = MainMenuAudioClips::NewMinigameUnlocked();

    // Created after the grid, the bar and the emitter, so its half-transparent black is drawn over
    // all three and dims them.
    engine::GameObject* select = root.CreateChild("SelectBackground");
    select->EnsureRectTransform()->StretchToParent();
    select->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    views.selectBackgroundButton = select;
    // Handed over last, when every field is filled. The struct is moved from here, so nothing may
    // read views after this line.
    grid->SetViews(std::move(views));
    return *grid;
}

// Template of one floating text. The canvas group sits on the root, so it governs the capsule and
// the text together, and it goes to BlimpTextInstance along with the label.
void BuildBlimp(engine::GameObject& root) {
    // A card's width, on a dark capsule: readable over the cream cards and inside them.
    root.EnsureRectTransform()->SetSizeDelta({460, 84});
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("capsule");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({0.14f, 0.12f, 0.24f, 0.92f});
    // Neither the capsule nor the label is a raycast target, so a tap on a floating text reaches
    // the card below it.
    back->SetRaycastTarget(false);
    engine::GameObject* text = root.CreateChild("Text");
    engine::RectTransform* textRect = text->EnsureRectTransform();
    textRect->StretchToParent();
    textRect->SetOffsetMin({24, 6});
    textRect->SetOffsetMax({-24, -6});
    auto* label = text->AddComponent<engine::Text>();
    // The text stays on one line in 460 - 2 * 24 = 412 units of width; the minimum size lets a
    // long text shrink from 40 down to 24.
    label->SetFontSize(40);
    label->SetMinFontSize(24);
    label->SetWrap(false);
    label->SetBold(true);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetColor({1, 0.95f, 0.7f, 1});
    label->SetRaycastTarget(false);
    root.AddComponent<BlimpTextInstance>()->SetLabel(label, group);
}

}  // namespace

// Registers the screen's template and the row, blimp and tab templates. The builder runs for each
// instance that is created, not here, and the order in which it creates children is their drawing
// order.
void MultiGameplayMainMenuScreen::RegisterTemplate(engine::TemplateRegistry& templates) {
    // One key stands for a whole group: if Row is present, the grid's Register is taken to have
    // run already, and ShopPage does the same for the tab templates. The screen's own template has
    // no such check and is registered on each call.
    if (!templates.Has(MultiGameplayGridTemplates::Row)) MultiGameplayGridTemplates::Register(templates);
    if (!templates.Has(BlimpTemplateKey)) templates.Register(BlimpTemplateKey, BuildBlimp);
    if (!templates.Has(MainMenuTabTemplates::ShopPage)) MainMenuTabTemplates::Register(templates);
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* screen = root.AddComponent<MultiGameplayMainMenuScreen>();
        // First child, so it draws under the rest; its sprite's own size, scaled up to cover.
        engine::GameObject* backdrop = root.CreateChild("Background");
        // Anchored to a single point, so the image keeps the size that ScaleBackground gives it
        // later and does not stretch with the root.
        backdrop->EnsureRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* background = backdrop->AddComponent<engine::Image>();
        background->SetSprite("white");
        background->SetColor({0.16f, 0.18f, 0.27f, 1});
        screen->_background = background;

        auto* title = Edge(root, "Title", 1, -40, {600, 70})->AddComponent<engine::Text>();
        title->SetText("Puzzle Parlor");
        title->SetFontSize(56);
        title->SetBold(true);
        title->SetAlignment(engine::TextAlign::MiddleCenter);
        title->SetColor({1, 1, 1, 1});
        screen->_coinsWidgetView = &MetaWidgetTemplates::BuildCoinsCounter(*Edge(root, "CoinsCounter", 1, -150, {320, 110}));
        // Edge takes no x, so each counter is made in the centre and moved sideways afterwards. At
        // -250 and 250 with a width of 320, their inner edges lie at -90 and 90, which leaves 180
        // units between them.
        screen->_coinsWidgetView->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-250, -150});
        screen->_livesWidgetView = &MetaWidgetTemplates::BuildLivesCounter(*Edge(root, "LivesCounter", 1, -150, {320, 110}));
        screen->_livesWidgetView->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({250, -150});

        engine::GameObject* profile = Edge(root, "ProfileButton", 1, -75, {120, 120});
        profile->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-465, -75});
        PlayerProfileEntryButtonWidget::Build(*profile);

        screen->_gameScrollView = &BuildGrid(root);

        // The tab pages cover everything above the bar.
        engine::GameObject* pages = root.CreateChild("TabPages");
        auto* pagesRect = pages->EnsureRectTransform();
        pagesRect->StretchToParent();
        pagesRect->SetOffsetMin({0, BottomBarHeight});
        pagesRect->SetOffsetMax({0, 0});
        screen->_bottomBar = &MainMenuTabTemplates::BuildBottomBar(root, *pages, BottomBarHeight);
        UiButton* settings = PopUpLayout::Button(root, "Settings", SettingsButtonId, "", {0, 0}, {0.36f, 0.42f, 0.62f, 1}, {96, 96});
        auto* settingsRect = settings->GetGameObject().GetComponent<engine::RectTransform>();
        // Top right: the profile button holds the top left.
        settingsRect->SetAnchors({1, 1}, {1, 1});
        settingsRect->SetAnchoredPosition({-75, -75});
        PopUpLayout::Picture(settings->GetGameObject(), "Gear", "gear", {0, 0}, {70, 70}, {1, 1, 1, 1});
        screen->SetButtons(settings, nullptr);

        // This layer comes after the grid and the tab pages in child order, so its texts are drawn
        // over both.
        engine::GameObject* blimps = root.CreateChild("Blimps");
        blimps->EnsureRectTransform()->StretchToParent();
        blimps->AddComponent<BlimpTextManager>()->SetInstancePrefab(BlimpTemplateKey);

        // The builder captures nothing and runs later, when the registry passed to
        // RegisterTemplate can no longer be reached from here, so it asks the engine for the
        // registry. The hint's template is registered on the first build that needs it.
        engine::TemplateRegistry& registry = root.GetEngine().Templates();
        if (!registry.Has(TutorialView::TemplateKey)) TutorialView::RegisterTemplate(registry);
        // If no hint can be created, _tutorialView stays empty; SetupNewGameTutorial and
        // HighlightCards then return early and the menu works without the hint.
        if (engine::GameObject* hint = registry.Instantiate(TutorialView::TemplateKey, &root)) {
            screen->_tutorialView = hint->GetComponent<TutorialView>();
            if (engine::GameObject* bubble = screen->_tutorialView->Bubble())
                // Over the second row's top, below the highlighted cards: clear of the counters and
                // the next-game bar.
                bubble->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -100});
            hint->SetActive(false);
        }
        engine::GameObject* menuTutorial = root.CreateChild("MenuTutorial");
        menuTutorial->EnsureRectTransform()->StretchToParent();
        screen->_tutorialWidget = &MainMenuTabTemplates::BuildTutorial(*menuTutorial, root);
    });
}

// Defined here because the header only declares MainMenuTutorialWidget; converting the pointer to
// its interface needs the full type.
ITutorialWidget* MultiGameplayMainMenuScreen::TutorialWidget() const { return _tutorialWidget.Get(); }

// Runs at the end of Configure and again whenever a personal event starts, since a new event can
// make another tutorial due. Without a tutorial widget it does nothing.
void MultiGameplayMainMenuScreen::TryMenuTutorials() {
    // An event that starts while a tutorial runs must not start it a second time.
    if (_menuTutorialRun.IsValid() && !_menuTutorialRun.IsCompleted()) return;
    MainMenuTutorialWidget* tutorial = _tutorialWidget.Get();
    if (!tutorial) return;
    // The task is kept as well as detached: nothing awaits it, but the check at the top reads it
    // on the next call to see whether the run is still going.
    _menuTutorialRun = tutorial->TryActivateHandlerTutorial();
    _menuTutorialRun.Forget();
}

// Has to run before Configure, which leaves out the grid and the command wiring when the required
// services are null. The last three services are optional: personal events is checked before each
// use, while the goals provider and the audio go to the grid as they are, null included.
void MultiGameplayMainMenuScreen::ResolveServices(ContextBase& context) {
    MainMenuScreenBase::ResolveServices(context);
    _context = &context;
    _levelProgressionProvider = &context.GetService<LevelProgressionDataProvider>();
    _commandService = &context.GetService<CommandService>();
    _personalEventsService = context.TryGetService<PersonalEventsService>();
    _dgeDataProvider = context.TryGetService<DGEDataProvider>();
    _globalAudio = context.TryGetService<IGlobalAudio>();
}

// Prepares the screen for one showing. The order matters: cleanup comes first, the signals are
// connected before the login and event calls that may run commands, and the hint and the tutorials
// come after the grid has been configured.
void MultiGameplayMainMenuScreen::Configure(const MainMenuAnimationData& animationData, engine::Vector2 screenSize) {
    CleanupPreviousState();
    _menuConfig = animationData;
    MultiGameplayScrollView* grid = _gameScrollView.Get();
    // The lambda holds a plain this. That works because the connection is kept in a member, which
    // CleanupPreviousState disconnects when the screen is destroyed.
    if (grid) _playGameClicked = grid->PlayGameClicked.Connect([this](const MinigameConfig& config) { OnPlayGameClicked(config); });
    ScaleBackground(screenSize);
    ContextBase* context = _context.Get();
    if (grid && context && _levelProgressionProvider && _commandService)
        grid->Configure(*_levelProgressionProvider, *context, _globalAudio, _tutorialView.Get(), _menuConfig, *_commandService,
                        _dgeDataProvider);
    if (_commandService) {
        _commandExecuted = _commandService->CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
            // The signal reports every command through the base result type, so the cast tells
            // which one ran. A started game or event refreshes the cards; only an event also tries
            // the tutorials, and it does so after the refresh, so they meet the updated grid.
            const bool eventStarted = dynamic_cast<const StartPersonalEventCommand::Result*>(&result) != nullptr;
            if (dynamic_cast<const StartGameCommand::Result*>(&result) || eventStarted) Refresh();
            if (eventStarted) TryMenuTutorials();
        });
        auto& login = UpdateDailyLoginStreakCommandExtensions::GetUpdateDailyLoginStreakCommand(*_commandService);
        // This is reached on every showing; CanExecute alone decides whether there is still a
        // login to count.
        if (login.CanExecute()) login.Execute();
    }
    if (_personalEventsService) {
        // The handler captures the service and not the screen, as it needs nothing else. It covers
        // later schedule changes; the request for the present schedule is made directly further
        // down.
        PersonalEventsService* events = _personalEventsService;
        _scheduleUpdated = events->ScheduleUpdated.Connect([events] { events->ParticipateInNextEvent(); });
    }
    if (BottomBarWidget* bar = _bottomBar.Get()) bar->Setup();
    // Must follow the grid's Configure, because the hint locks the grid's scrolling and then reads
    // its rows.
    SetupNewGameTutorial();
    if (_personalEventsService) _personalEventsService->ParticipateInNextEvent();
    if (MainMenuTutorialWidget* tutorial = _tutorialWidget.Get()) {
        auto* models = context ? context->TryGetService<IModelContainerService>() : nullptr;
        std::shared_ptr<GameMetaModelContainer> meta = models ? models->GetContainer<GameMetaModelContainer>() : nullptr;
        // The container may be null here, when there is no context or no model service. Setup
        // comes before the first attempt to start a tutorial.
        tutorial->Setup(meta.get(), nullptr);
        TryMenuTutorials();
    }
}

// Gives the image its sprite's own size and scales it evenly by the larger of the two ratios, so
// it covers the screen undistorted and the excess falls outside. A 1000 x 2000 sprite on a 1080 x
// 1920 screen has the ratios 1.08 and 0.96; 1.08 makes it 1080 x 2160, with 240 units of height
// out of view.
void MultiGameplayMainMenuScreen::ScaleBackground(engine::Vector2 screenSize) {
    engine::Image* background = _background.Get();
    const engine::SpriteLibrary* sprites = engine::SpriteLibrary::Current();
    const engine::Sprite* sprite = background && sprites && !background->Sprite().empty() ? sprites->Find(background->Sprite()) : nullptr;
    // The sprite's sides are divisors below, so they must be positive. The presenter passes a
    // default vector when it has no UI manager; a zero size ends here and leaves the background as
    // it was.
    if (!sprite || sprite->Width() <= 0 || sprite->Height() <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return;
    const engine::Vector2 size{static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
    background->GetGameObject().EnsureRectTransform()->SetSizeDelta(size);
    const float scale = std::max(screenSize.x / size.x, screenSize.y / size.y);
    background->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
}

// The signal carries no argument: the presenter's ProceedPlayBtnClicked reads MinigameType back
// from the view, so the type has to be stored before the signal goes out.
void MultiGameplayMainMenuScreen::OnPlayGameClicked(const MinigameConfig& config) {
    MinigameType = config.MiniGameType;
    OnPlayBtnClicked.Emit();
}

void MultiGameplayMainMenuScreen::Refresh() {
    if (MultiGameplayScrollView* grid = _gameScrollView.Get()) grid->Refresh();
}

// Shared by Configure and OnDestroy. The first Configure calls it before anything is connected, so
// each step has to cope with having nothing to undo.
void MultiGameplayMainMenuScreen::CleanupPreviousState() {
    _playGameClicked.Disconnect();
    _commandExecuted.Disconnect();
    _scheduleUpdated.Disconnect();
    CleanupTutorial();
}

// Puts the hint back to its state before the start. Both sequences are stopped first, so neither
// can highlight cards or move the hand after the parts have been hidden.
void MultiGameplayMainMenuScreen::CleanupTutorial() {
    _hintDelay.Kill();
    _handSequence.Kill();
    _isCutoutClicked = false;
    _highlighted.clear();
    if (TutorialView* view = _tutorialView.Get()) {
        if (TutorialOverlay* overlay = view->Overlay()) {
            overlay->ClearCutouts();
            overlay->GetGameObject().SetActive(false);
        }
        if (engine::RectTransform* hand = view->Hand()) hand->GetGameObject().SetActive(false);
        if (TutorialHandController* pointing = view->SkeletalHand()) pointing->HideHand();
        view->GetGameObject().SetActive(false);
    }
    // Takes back the lock set by SetupNewGameTutorial. Without it, a menu shown again after an
    // unanswered hint could keep a grid that does not scroll.
    if (MultiGameplayScrollView* grid = _gameScrollView.Get()) grid->SetScrollRectEnabled(true);
}

// Disconnects first, so no signal can call into the screen while the base class tears down.
void MultiGameplayMainMenuScreen::OnDestroy() {
    CleanupPreviousState();
    MainMenuScreenBase::OnDestroy();
}

// Starts the first-game hint, or does nothing once the player has played. It only prepares the
// text and the lock; the cutouts and the hand come from HighlightCards 0.1 seconds later.
void MultiGameplayMainMenuScreen::SetupNewGameTutorial() {
    if (!_levelProgressionProvider || !_levelProgressionProvider->HasNotPlayedAnyGame()) return;
    TutorialView* view = _tutorialView.Get();
    MultiGameplayScrollView* grid = _gameScrollView.Get();
    if (!view || !grid) return;
    // A player who has already picked the initial game reads ChooseGameText; one who still has to
    // pick reads UnlockFirstGameText.
    if (engine::Text* text = view->BubbleText())
        text->SetText(_levelProgressionProvider->HasSelectedInitialMinigame() ? ChooseGameText : UnlockFirstGameText);
    // HighlightCards reads each card's position once for the hand's tour, so a scrolled grid would
    // leave the hand pointing beside the cards.
    grid->SetScrollRectEnabled(false);
    // The hint counts as up from now, so a tap before the cards are highlighted already opens its
    // game at once; the overlay, hand and bubble come with the highlight.
    view->GetGameObject().SetActive(true);
    if (engine::GameObject* bubble = view->Bubble()) bubble->SetActive(false);
    _hintDelay = engine::Tweens::Sequence();
    // The callback keeps a Ref instead of this, so it does nothing if the screen has gone before
    // the delay ends.
    engine::Ref<MultiGameplayMainMenuScreen> self(this);
    _hintDelay.AppendInterval(0.1f).AppendCallback([self] {
        if (MultiGameplayMainMenuScreen* screen = self.Get()) screen->HighlightCards();
    });
    _hintDelay.SetLink(GetGameObject());
}

// Opens a cutout for each card that can be started, collects these cards and sends the hand round
// them without end. It appends to _highlighted and relies on CleanupTutorial having emptied it
// before.
void MultiGameplayMainMenuScreen::HighlightCards() {
    TutorialView* view = _tutorialView.Get();
    MultiGameplayScrollView* grid = _gameScrollView.Get();
    if (!view || !grid || !_levelProgressionProvider) return;
    view->GetGameObject().SetActive(true);
    TutorialOverlay* overlay = view->Overlay();
    if (overlay) {
        overlay->ClearCutouts();
        overlay->GetGameObject().SetActive(true);
    }
    engine::RectTransform* hand = view->Hand();
    // The drawn pointing hand follows the arrow's place; the arrow shows only without one.
    TutorialHandController* pointing = view->SkeletalHand();
    if (pointing) pointing->ShowHand(HandAnimationType::Zoom);
    if (hand) hand->GetGameObject().SetActive(!pointing);
    if (engine::Animator* animator = view->HandAnimator()) animator->SetFloat("IdleSpeedMulti", 1.4f);
    _handSequence = engine::Tweens::Sequence();
    // The overlay's cutouts may be tapped after the menu has gone.
    engine::Ref<MultiGameplayMainMenuScreen> self(this);
    const int choices = _levelProgressionProvider->InitialMinigameSelectionCount();
    // True while the player still has to pick the initial game and at least one choice is on
    // offer. The first cards in grid order are then highlighted even if they are not unlocked.
    const bool choosing = !_levelProgressionProvider->HasSelectedInitialMinigame() && choices >= 1;
    for (int rowIndex = 0; rowIndex < HintRows; ++rowIndex) {
        engine::GameObject* rowObject = grid->RowView(rowIndex);
        auto* row = rowObject ? rowObject->GetComponent<MultiGameplayRowCellView>() : nullptr;
        // The first row without a view ends the walk, so later rows are not looked at; at most
        // HintRows rows take part.
        if (!row) break;
        const int n = static_cast<int>(row->Slots().size());
        for (int i = 0; i < n; ++i) {
            MultiGameplayCellView* card = row->Slots()[static_cast<std::size_t>(i)];
            // Stands before the check on purpose: the level number goes from every card in these
            // rows, not just from the highlighted ones.
            card->HideLevelNumber();
            // A card's place in grid order is i + n * rowIndex, which takes all rows to have the
            // same number of slots. With two slots, the left card of the second row is 0 + 2 * 1 =
            // 2; with 3 choices it is highlighted, and the card beside it, at 3, only if it is
            // unlocked. An inactive slot uses up its place but is never highlighted.
            const bool highlighted =
                card->GetGameObject().ActiveSelf() &&
                (card->CurrentState() == LevelSequenceState::Unlocked || (choosing && i + n * rowIndex < choices));
            if (!highlighted) continue;
            engine::RectTransform* rect = card->TweenContainer();
            if (!rect) continue;
            // The callbacks below run long after this loop, so they hold Refs, which give null
            // once the object is gone.
            engine::Ref<MultiGameplayCellView> cardRef(card);
            if (overlay)
                overlay->AddCutout(*rect, [self, rowIndex, i, cardRef] {
                    if (MultiGameplayMainMenuScreen* screen = self.Get()) screen->OnCutoutClicked(rowIndex, i, cardRef);
                });
            const engine::Vector3 centre = rect->Position();
            engine::Ref<engine::RectTransform> handRef(hand);
            engine::Ref<TutorialHandController> pointingRef(pointing);
            // Each card adds a jump followed by a pause, so the last card also gets its full time
            // before the tour starts over. Three cards make a round of about 3 * 1.19 = 3.57
            // seconds.
            _handSequence.AppendCallback([handRef, pointingRef, centre] {
                if (engine::RectTransform* h = handRef.Get()) h->GetTransform().SetPosition(centre);
                if (TutorialHandController* p = pointingRef.Get()) p->GetTransform().SetPosition(centre);
            });
            _handSequence.AppendInterval(HandSecondsPerCard);
            _highlighted.push_back(cardRef);
        }
    }
    // The bubble needs at least two highlighted cards, since with a single one there is nothing to
    // choose between.
    if (engine::GameObject* bubble = view->Bubble()) bubble->SetActive(_highlighted.size() > 1);
    // Repeats until a cutout is tapped or CleanupTutorial kills it; the link ends it together with
    // the screen's object.
    _handSequence.SetLoops(-1);
    _handSequence.SetLink(GetGameObject());
}

// Turns the first tap on a cutout into an ordinary click on its card. The flag makes further taps
// do nothing until CleanupTutorial resets it, so tapping two cutouts quickly passes on only the
// first.
void MultiGameplayMainMenuScreen::OnCutoutClicked(int row, int slot, engine::Ref<MultiGameplayCellView> card) {
    if (_isCutoutClicked) return;
    _isCutoutClicked = true;
    _handSequence.Kill();
    if (TutorialView* view = _tutorialView.Get()) {
        if (engine::RectTransform* hand = view->Hand()) hand->GetGameObject().SetActive(false);
        if (TutorialHandController* pointing = view->SkeletalHand()) pointing->HideHand();
    }
    MultiGameplayScrollView* grid = _gameScrollView.Get();
    if (!grid) return;
    // Scrolling returns before the click is passed on, so the grid handles it unlocked. If the
    // card has gone meanwhile, this is all that happens.
    grid->SetScrollRectEnabled(true);
    if (MultiGameplayCellView* tapped = card.Get()) grid->OnMinigameClicked(row, slot, *tapped);
}

}  // namespace parlor
