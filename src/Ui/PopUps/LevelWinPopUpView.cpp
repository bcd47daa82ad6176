#include "Ui/PopUps/LevelWinPopUpView.h"

#include <exception>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidgetExtensions.h"
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidgetExtensions.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/CustomAnimations/LevelWinPopUpAnimation.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Services/UiManagerService/WindowAnimationType.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/CountText.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneRegistry.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

const int LevelWinPopUpView::Unlock = engine::Animator::StringToHash("Unlock");
const int LevelWinPopUpView::Hidden = engine::Animator::StringToHash("Hidden");
const int LevelWinPopUpView::TickCheckbox = engine::Animator::StringToHash("TickCheckbox");
const int LevelWinPopUpView::ShowUnlock = engine::Animator::StringToHash("ShowUnlock");

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(T* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

void SetScale(engine::Component* component, float scale) {
    if (component) component->GetTransform().SetLocalScale({scale, scale, scale});
}

void SetScale(engine::GameObject* object, float scale) {
    if (object) object->GetTransform().SetLocalScale({scale, scale, scale});
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Count(std::int32_t gained, std::int32_t needed) { return CountText::OutOf(gained, needed); }

constexpr engine::Color Ink{0.25f, 0.2f, 0.35f, 1};
constexpr engine::Color Track{0.82f, 0.8f, 0.86f, 1};
constexpr engine::Color Fill{0.3f, 0.7f, 0.35f, 1};
constexpr engine::Color Gold{1.0f, 0.8f, 0.25f, 1};
constexpr engine::Color Bubble{0.45f, 0.3f, 0.7f, 1};

// An animator whose every trigger moves it into the state of the same name.
std::shared_ptr<const engine::AnimatorController> TriggerController(std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true);
    for (const char* trigger : triggers) {
        controller->Trigger(trigger);
        layer.AddState(trigger, 0.3f);
        layer.AddTransition("", trigger).When(trigger);
    }
    return controller;
}

engine::Animator* AddAnimator(engine::GameObject& object, std::initializer_list<const char*> triggers) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(TriggerController(triggers));
    return animator;
}

engine::Text* Line(engine::GameObject& parent, const char* name, const char* text, float fontSize, engine::Vector2 position,
                   float width) {
    engine::Text* label = PopUpLayout::Label(parent, name, fontSize, position.y, width);
    label->GetGameObject().EnsureRectTransform()->SetAnchoredPosition(position);
    label->SetText(text);
    return label;
}

// A labelled bubble that takes no taps.
engine::GameObject* BubbleBox(engine::GameObject& parent, const char* name, const char* text, engine::Vector2 position,
                              engine::Vector2 size) {
    engine::Image* back = PopUpLayout::Picture(parent, name, "capsule", position, size, Bubble);
    back->SetType(engine::ImageMode::Sliced);
    engine::Text* label = PopUpLayout::Label(back->GetGameObject(), "Text", 34, 0, size.x - 20);
    label->SetText(text);
    label->SetColor(engine::Color::White());
    return &back->GetGameObject();
}

engine::GameObject* Nested(engine::GameObject& parent, const char* key) {
    return parent.GetEngine().Templates().Instantiate(key, &parent);
}

void BuildPopUp(engine::GameObject& root) {
    UiScreenCommon& common = UiScreenCommon::AddTo(root);
    auto* view = root.AddComponent<LevelWinPopUpView>();
    LevelWinPopUpView::Views v;
    const std::string id = ScreenIds::LevelWinPopUp;

    engine::GameObject& panel = PopUpLayout::Panel(root, {940, 1400});
    // The board darkens under the panel on the way in and clears on the way out.
    auto* animation = root.AddComponent<LevelWinPopUpAnimation>();
    animation->SetViews(root.GetComponent<engine::Image>(), nullptr, nullptr);
    common.Animator()->SetCustomAnimator(animation);
    common.SetShowAnimation(WindowAnimationType::Custom, 11 / 60.0f);
    common.SetHideAnimation(WindowAnimationType::Custom, 15 / 60.0f);
    v.MainPopupWindow = &panel;
    v.ViewAnimator = AddAnimator(panel, {"ShowUnlock"});
    Line(panel, "Title", "Level complete!", 84, {0, 610}, 820)->SetBold(true);
    engine::Text* unlockedTitle = Line(panel, "UnlockedTitle", "New game unlocked!", 60, {0, 510}, 820);
    unlockedTitle->SetColor(Bubble);
    v.UnlockedTitleText = &unlockedTitle->GetGameObject();

    // The unlock target's picture, large, and what the celebration switches on with it.
    engine::Image* picture = PopUpLayout::Picture(panel, "UnlockGame", "white", {0, 320}, {300, 300}, engine::Color::White());
    v.UnlockGameImage = picture;
    v.UnlockGameAnimator = AddAnimator(picture->GetGameObject(), {"Hidden", "Unlock"});
    engine::UiParticleEmitter* pictureBoost = MetaWidgetTemplates::BuildSparkles(panel, "UnlockGameBoost", {0, 320});
    pictureBoost->playOnEnable = true;
    pictureBoost->GetGameObject().SetActive(false);
    v.UnlockGameImageParticleBoost = &pictureBoost->GetGameObject();

    // The star-unlock slider: the star icon it fills from on the left, the target's small picture
    // on the right, its count inside.
    v.UnlockGameSlider = PopUpLayout::ProgressBar(panel, "UnlockSlider", {0, 160}, {640, 60}, Fill, Track).bar;
    engine::GameObject* sliderObject = &v.UnlockGameSlider->GetGameObject();
    v.SliderAnimator = AddAnimator(*sliderObject, {"TickCheckbox"});
    v.UnlockGameSliderText = Line(*sliderObject, "Count", "", 44, {0, 0}, 300);
    v.UnlockGameSliderText->SetBold(true);
    PopUpLayout::Picture(*sliderObject, "StarIcon", "star", {-330, 0}, {110, 110}, Gold);
    v.StarRewardMoveTransformTarget = PopUpLayout::Box(*sliderObject, "StarTarget", {-330, 0}, {10, 10})->EnsureRectTransform();
    engine::UiParticleEmitter* arrive = MetaWidgetTemplates::BuildSparkles(*sliderObject, "StarArrive", {-330, 0});
    arrive->GetGameObject().SetActive(false);
    v.StarRewardArriveParticleBurst = &arrive->GetGameObject();
    engine::UiParticleEmitter* sliderBoost = MetaWidgetTemplates::BuildSparkles(*sliderObject, "SliderBoost", {0, 0});
    sliderBoost->playOnEnable = true;
    sliderBoost->GetGameObject().SetActive(false);
    v.UnlockGameSliderParticleBoost = &sliderBoost->GetGameObject();
    v.UnlockGamePreviewImage =
        PopUpLayout::Picture(*sliderObject, "UnlockGamePreview", "white", {340, 0}, {110, 110}, engine::Color::White());
    v.UnlockNewGameHintText = &PopUpLayout::Picture(*sliderObject, "Lock", "lock", {380, -40}, {50, 50}, Ink)->GetGameObject();
    v.UnlockGameSliderBubbleText = BubbleBox(*sliderObject, "SliderBubble", "Win levels to earn stars", {0, 80}, {460, 64});
    v.SliderUnlockHintText = Line(panel, "UnlockHint", "", 46, {0, 80}, 820);

    v.StarsToUnlockText = Line(panel, "StarsToUnlock", "", 52, {0, -10}, 820);
    engine::GameObject* box = PopUpLayout::Box(panel, "FirstStarBox", {0, -110}, {760, 90});
    v.FirstStarGrantedTutorialBox = box->AddComponent<engine::CanvasGroup>();
    BubbleBox(*box, "Back", "Stars unlock new games!", {0, 0}, {760, 90});

    // The daily goals this win advanced, in a row that scrolls when it is wider than the panel.
    engine::GameObject* goals = PopUpLayout::Box(panel, "DailyGoals", {0, -290}, {900, 200});
    v.DailyGoalsCanvasGroup = goals->AddComponent<engine::CanvasGroup>();
    auto* scroll = goals->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* anchor = PopUpLayout::Box(*goals, "Entries", {0, 0}, {900, 200});
    scroll->SetContent(anchor->EnsureRectTransform());
    v.DailyGoalsScrollView = scroll;
    v.DailyGoalsAnchor = anchor;
    v.DailyGoalsEntryWidgetPrefab = {DailyGoalsWidgetTemplates::Entry};
    v.DailyGoalsUniqueGoalEntryWidgetPrefab = {DailyGoalsWidgetTemplates::UniqueGoalEntry};

    // The buttons, or in their place the keep-going / try-new choice.
    v.HomeBtn = PopUpLayout::Button(panel, "Home", LevelWinPopUpView::HomeButtonId(), "Home", {-230, -560}, Track, {320, 150});
    engine::GameObject* next = Nested(panel, LevelWinTemplates::PlayLevelButton);
    engine::RectTransform* nextRect = next->EnsureRectTransform();
    nextRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    nextRect->SetAnchoredPosition({170, -560});
    nextRect->SetSizeDelta({400, 150});
    next->AddComponent<AutomatedInteractionId>(LevelWinPopUpView::NextButtonId());
    v.NextBtn = next->GetComponent<PlayMinigameLevelButtonWidget>();
    v.NextBtnCenterLayout = PopUpLayout::Box(panel, "NextCentre", {0, -560}, {440, 150})->EnsureRectTransform();
    v.NewGameButtonBubble = BubbleBox(panel, "NewGamesBubble", "New games at home!", {-230, -450}, {360, 64});
    // Beside the next button where it stands alone in the centre, pointing at it.
    v.NextButtonTutorialHand = &PopUpLayout::Picture(panel, "NextHand", "arrow", {-300, -560}, {120, 120}, Gold)->GetGameObject();
    v.UnlockDecisionParent = PopUpLayout::Box(panel, "UnlockDecision", {0, -450}, {900, 440});
    v.UnlockDecisionWidgetPrefab = {LevelWinTemplates::UnlockDecision};
    v.ClickUnlockedGameTutorialHand =
        &PopUpLayout::Picture(panel, "TryNewHand", "arrow", {300, -560}, {120, 120}, engine::Color::White())->GetGameObject();

    // The flying star grows in the panel's middle.
    engine::GameObject* star = PopUpLayout::Box(panel, "FlyingStar", {0, 0}, {220, 220});
    engine::UiParticleEmitter* glow = MetaWidgetTemplates::BuildSparkles(*star, "Glow", {0, 0});
    glow->GetGameObject().SetActive(false);
    v.StarGlowBehindEffect = glow;
    PopUpLayout::Picture(*star, "Star", "star", {0, 0}, {220, 220}, Gold);
    v.StarAppearBurstEffect = MetaWidgetTemplates::BuildSparkles(*star, "Burst", {0, 0});
    v.StarRewardMoveTransform = star->EnsureRectTransform();

    // The logo plays over the dimmed board before the panel shows.
    engine::GameObject* logoSlot = PopUpLayout::Box(root, "Logo", {0, 300}, {420, 260});
    v.LogoCelebration = Nested(*logoSlot, LevelWinTemplates::LogoCelebration)->GetComponent<LogoCelebrationWidget>();

    // The counters the goal rewards fly to; the lives counter shows only for the gift.
    engine::GameObject* rewards = Nested(root, MetaWidgetTemplates::RewardSequence);
    v.RewardSequence = rewards->GetComponent<RewardSequenceWidget>();
    if (auto* lives = rewards->GetComponentInChildren<LivesStateWidget>(true)) v.LivesCounter = &lives->GetGameObject();
    view->SetViews(std::move(v));
}

}  // namespace

void LevelWinPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, &BuildPopUp);
}

std::string LevelWinPopUpView::StarsToUnlockLine(std::int32_t starsLeft) {
    return "Earn " + std::to_string(starsLeft) + " more " + (starsLeft < 2 ? "star" : "stars");
}

void LevelWinPopUpView::SetViews(Views views) { _views = std::move(views); }

std::string LevelWinPopUpView::ScreenId() const { return ScreenIds::LevelWinPopUp; }

void LevelWinPopUpView::ResolveServices(ContextBase& context) {
    UiScreen::ResolveServices(context);
    _globalAudio = context.TryGetService<IGlobalAudio>();
    _metaWrqGameScreenAudioService = context.TryGetService<MetaWrqGameScreenAudioService>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _hapticsService = context.TryGetService<IHapticsService>();
}

void LevelWinPopUpView::Configure(std::optional<MiniGameType> unlockedMiniGame, std::int32_t neededStars, std::int32_t gainedStars,
                                  bool hasNewGamesOnHomeScreen, bool isEndOfContent, std::int32_t endOfContentStars,
                                  bool isFirstStartGranted, bool isFirstGameUnlock, LevelWinGoalList goalDict,
                                  const LevelSequenceEntry& sequenceEntry, std::int32_t /*levelIndex*/) {
    const Views& v = _views;
    // Hidden here rather than in the template: a widget that never woke would miss its clean-up.
    SetActive(v.LivesCounter, false);
    if (v.NextBtn) v.NextBtn->Setup(sequenceEntry.MiniGameType);
    SetActive(v.NewGameButtonBubble, hasNewGamesOnHomeScreen);

    SetActive(v.UnlockNewGameHintText, !isEndOfContent);
    SetActive(v.StarsToUnlockText, !isEndOfContent);
    SetActive(v.UnlockGamePreviewImage, !isEndOfContent);

    if (engine::CanvasGroup* box = v.FirstStarGrantedTutorialBox) {
        box->GetGameObject().SetActive(isFirstStartGranted);
        box->SetAlpha(0);
        SetScale(box, 0);
    }
    SetActive(v.NextButtonTutorialHand, false);
    SetActive(v.ClickUnlockedGameTutorialHand, false);
    _playingMinigameType = sequenceEntry.MiniGameType;

    SetText(v.StarsToUnlockText, StarsToUnlockLine(neededStars - gainedStars));

    if (v.UnlockGameAnimator) v.UnlockGameAnimator->SetTrigger(Hidden);
    _params = Param{neededStars, gainedStars, isEndOfContent, endOfContentStars, isFirstStartGranted, isFirstGameUnlock,
                    std::move(goalDict)};

    if (engine::Slider* slider = v.UnlockGameSlider) {
        if (isEndOfContent) {
            slider->SetMaxValue(1);
            slider->SetValueWithoutNotify(1);
            SetText(v.UnlockGameSliderText, std::to_string(endOfContentStars - 1));
        } else {
            slider->SetMaxValue(static_cast<float>(neededStars));
            slider->SetValueWithoutNotify(static_cast<float>(gainedStars - 1));
            SetText(v.UnlockGameSliderText, Count(gainedStars - 1, neededStars));
        }
    }
    SetActive(v.UnlockGameSliderBubbleText, !isEndOfContent && !unlockedMiniGame);

    SetScale(v.UnlockGameImage, 0);
    if (engine::RectTransform* star = v.StarRewardMoveTransform) {
        SetScale(star, 0);
        star->SetAnchoredPosition({0, 0});
    }
    SetScale(v.StarsToUnlockText, 0);
    SetActive(v.UnlockedTitleText, false);

    if (unlockedMiniGame || isFirstStartGranted) {
        SetScale(v.NewGameButtonBubble, 0);
        SetScale(v.HomeBtn, 0);
        SetScale(v.NextBtn, 0);
    }
    if (isFirstStartGranted || isFirstGameUnlock) {
        if (v.NextBtn && v.NextBtnCenterLayout)
            if (engine::RectTransform* next = v.NextBtn->GetGameObject().EnsureRectTransform()) {
                next->SetAnchoredPosition(v.NextBtnCenterLayout->AnchoredPosition());
                next->SetSizeDelta(v.NextBtnCenterLayout->SizeDelta());
            }
        SetActive(v.HomeBtn, false);
    }

    if (unlockedMiniGame && _levelProgressionDataProvider) {
        for (MinigameConfig* config : _levelProgressionDataProvider->GetMinigameConfigs()) {
            if (!config || config->MiniGameType != *unlockedMiniGame) continue;
            _unlockedMinigameType = config->MiniGameType;
            SetText(v.SliderUnlockHintText, UnlockingPrefix + config->Name);
            if (v.UnlockGamePreviewImage)
                AssetReferencesExtensions::LoadIntoImage(config->GameSpriteSmallRef, v.UnlockGamePreviewImage).Forget();
            if (v.UnlockGameImage) AssetReferencesExtensions::LoadIntoImage(config->GameSpriteRef, v.UnlockGameImage).Forget();
            break;
        }
    }
    if (isEndOfContent) SetText(v.SliderUnlockHintText, EndOfContentText);
}

void LevelWinPopUpView::OnShowEnd() {
    UiScreen::OnShowEnd();
    ShowEndAsync(engine::Ref<LevelWinPopUpView>(this)).Forget();
}

engine::Task<void> LevelWinPopUpView::ShowEndAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view) co_return;
    SetActive(view->_views.MainPopupWindow, false);
    SetActive(view->_views.LogoCelebration, true);
    if (view->_globalAudio) view->_globalAudio->DuckBackgroundMusicVolume();
    if (view->_params && view->_params->UnlockedGame()) view->_loadDecisionWidgetTask = LoadDecisionWidgetAsync(self);
    if (LogoCelebrationWidget* logo = view->_views.LogoCelebration) {
        engine::Task<void> logoPlayed = logo->PlayLogoAnimation();
        co_await logoPlayed;
    }
    view = self.Get();
    if (view) view->BuildMainSequence();
}

engine::Task<void> LevelWinPopUpView::LoadDecisionWidgetAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view || !view->_prefabFactoryService || !view->_views.UnlockDecisionParent || !view->_unlockedMinigameType) co_return;
    engine::Task<MinigameUnlockDecisionWidget*> making = MinigameUnlockDecisionWidgetExtensions::InstantiateSetupAsync(
        view->_views.UnlockDecisionWidgetPrefab, *view->_prefabFactoryService, engine::Vector3::Zero(),
        view->_views.UnlockDecisionParent, view->_playingMinigameType,
        [self] {
            if (LevelWinPopUpView* owner = self.Get()) owner->OnNextBtnClicked.Emit();
        },
        *view->_unlockedMinigameType,
        [self] {
            if (LevelWinPopUpView* owner = self.Get()) owner->OnUnlockGameBtnClicked.Emit();
        });
    MinigameUnlockDecisionWidget* widget = nullptr;
    try {
        widget = co_await making;
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string("[LevelWinPopUpView] The unlock choice failed: ") + error.what());
        co_return;
    }
    view = self.Get();
    if (!view || !widget) co_return;
    if (engine::RectTransform* rect = widget->GetGameObject().EnsureRectTransform()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    view->_decisionWidget = widget;
}

void LevelWinPopUpView::BuildMainSequence() {
    if (!_params) return;
    const Param& p = *_params;
    const Views& v = _views;
    const bool unlocked = p.UnlockedGame();
    engine::GameObject& owner = GetGameObject();
    KillSequences();
    _haveGoalRewardsPlayed = false;
    _areDailyGoalsPlaying = false;

    // 1. The goals fade in when the daily-goals part plays; their entries are made meanwhile.
    SpawnDailyGoalsAsync(engine::Ref<LevelWinPopUpView>(this)).Forget();
    SetActive(v.MainPopupWindow, true);

    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.SetLink(owner);
    // 2. The star grows in the middle with the slider.
    if (engine::RectTransform* star = v.StarRewardMoveTransform)
        sequence.Append(UiTweens::Scale(*star, {1, 1, 1}, StarGrowSeconds).SetEase(engine::Ease::OutBack));
    else
        sequence.AppendInterval(StarGrowSeconds);
    if (v.UnlockGameSlider)
        sequence.Join(UiTweens::ScaleFromTo(v.UnlockGameSlider->GetTransform(), {0, 0, 0}, {1, 1, 1}, StarGrowSeconds)
                          .SetEase(engine::Ease::OutBack));
    engine::Ref<LevelWinPopUpView> self(this);
    sequence.InsertCallback(0, [self] {
        LevelWinPopUpView* view = self.Get();
        if (!view) return;
        if (engine::UiParticleEmitter* burst = view->_views.StarAppearBurstEffect) burst->Play();
        if (engine::UiParticleEmitter* glow = view->_views.StarGlowBehindEffect) {
            glow->GetGameObject().SetActive(true);
            glow->Play();
        }
        if (view->_globalAudio && view->_views.StarAppearClip) view->_globalAudio->PlaySfx(view->_views.StarAppearClip, false);
    });
    // 3. The daily goals, when nothing was unlocked.
    if (!unlocked)
        sequence.AppendCallback([self] {
            if (LevelWinPopUpView* view = self.Get()) view->PlayDailyGoals();
        });
    // 4.
    sequence.AppendCallback([self, unlocked] {
        if (LevelWinPopUpView* view = self.Get()) view->OnNextButtonAppear.Emit(unlocked);
    });
    // 5, 6. The star flies into the slider.
    sequence.AppendInterval(1);
    if (engine::RectTransform* star = v.StarRewardMoveTransform) {
        const float flight = 0.5f;
        if (engine::RectTransform* target = v.StarRewardMoveTransformTarget)
            sequence.Append(engine::Tweens::To([star] { return star->Position(); }, [star](engine::Vector3 at) { star->SetPosition(at); },
                                               target->Position(), flight)
                                .SetTarget(*star)
                                .SetEase(engine::Ease::InBack));
        else
            sequence.AppendInterval(flight);
        sequence.Join(UiTweens::Rotation(*star, -45, flight).SetEase(engine::Ease::InBack));
        sequence.Join(UiTweens::Scale(*star, {0, 0, 0}, flight).SetEase(engine::Ease::InBack));
    } else {
        sequence.AppendInterval(0.5f);
    }
    sequence.InsertCallback(sequence.Duration() - 0.5f, [self] {
        LevelWinPopUpView* view = self.Get();
        if (view && view->_globalAudio && view->_views.StarTweenArriveClip) view->_globalAudio->PlaySfx(view->_views.StarTweenArriveClip, false);
    });
    // 7. It arrives.
    sequence.AppendCallback([self] {
        LevelWinPopUpView* view = self.Get();
        if (!view) return;
        if (engine::UiParticleEmitter* glow = view->_views.StarGlowBehindEffect) glow->Stop(true);
        if (engine::GameObject* burst = view->_views.StarRewardArriveParticleBurst) {
            burst->SetActive(true);
            if (auto* particles = burst->GetComponent<engine::UiParticleEmitter>()) particles->Play();
        }
        SetActive(view->_views.StarRewardMoveTransform, false);
        if (view->_hapticsService) view->_hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
    });
    // 8, 9. The slider advances by the star.
    if (!p.isEndOfContent && v.UnlockGameSlider) {
        engine::Slider* slider = v.UnlockGameSlider;
        sequence.Append(engine::Tweens::To([slider] { return slider->Value(); }, [slider](float value) { slider->SetValueWithoutNotify(value); },
                                           static_cast<float>(p.gainedStars), 0.5f)
                            .SetTarget(*slider));
        sequence.InsertCallback(sequence.Duration() - 0.5f, [self] {
            if (LevelWinPopUpView* view = self.Get()) SetActive(view->_views.UnlockGameSliderParticleBoost, true);
        });
    }
    const std::string sliderText = p.isEndOfContent ? std::to_string(p.endOfContentStars) : Count(p.gainedStars, p.neededStars);
    sequence.AppendCallback([self, sliderText] {
        if (LevelWinPopUpView* view = self.Get()) SetText(view->_views.UnlockGameSliderText, sliderText);
    });
    // 10. The gift slot: what follows waits for the presenter.
    sequence.AppendCallback([self] {
        LevelWinPopUpView* view = self.Get();
        if (!view) return;
        view->_isWaitingAtGiftSlot = true;
        view->OnGiftSlotReady.Emit();
    });

    engine::Sequence after = engine::Tweens::Sequence();
    after.SetLink(owner);
    after.Pause();
    // 11. The stars still needed, and the first star's explanation.
    if (!unlocked) {
        if (v.StarsToUnlockText) after.Append(UiTweens::Scale(v.StarsToUnlockText->GetTransform(), {1, 1, 1}, 0.2f));
        if (engine::CanvasGroup* box = v.FirstStarGrantedTutorialBox) {
            after.Append(UiTweens::Fade(*box, 1, 0.2f).SetEase(&UiTweens::OutExpo));
            if (p.isFirstStartGranted) after.Join(UiTweens::Scale(box->GetTransform(), {1, 1, 1}, 0.2f).SetEase(&UiTweens::OutExpo));
        }
    }
    // 12. The unlock celebration and the choice.
    if (unlocked) {
        after.AppendCallback([self] {
            LevelWinPopUpView* view = self.Get();
            if (!view) return;
            if (engine::Animator* slider = view->_views.SliderAnimator) slider->SetTrigger(TickCheckbox);
            if (engine::Animator* popup = view->_views.ViewAnimator) popup->SetTrigger(ShowUnlock);
            SetActive(view->_views.UnlockedTitleText, true);
        });
        after.InsertCallback(after.Duration(), [self] {
            LevelWinPopUpView* view = self.Get();
            if (view && view->_globalAudio && view->_views.NewMinigameUnlockedClip)
                view->_globalAudio->PlaySfx(view->_views.NewMinigameUnlockedClip, false);
        });
        after.AppendInterval(1);
        after.AppendCallback([self] {
            LevelWinPopUpView* view = self.Get();
            if (!view) return;
            SetScale(view->_views.UnlockGameImage, 1);
            if (engine::Animator* picture = view->_views.UnlockGameAnimator) picture->SetTrigger(Unlock);
        });
        after.AppendInterval(0.5f);
        after.InsertCallback(after.Duration() - 0.5f, [self] {
            if (LevelWinPopUpView* view = self.Get()) SetActive(view->_views.UnlockGameImageParticleBoost, true);
        });
        after.AppendInterval(1.3f);
        after.AppendCallback([self] {
            LevelWinPopUpView* view = self.Get();
            if (!view) return;
            if (MinigameUnlockDecisionWidget* decision = view->_decisionWidget.Get()) {
                decision->Play();
                return;
            }
            // Without the choice (its template failed) the player still goes on or home.
            for (engine::Component* button : {static_cast<engine::Component*>(view->_views.NextBtn),
                                              static_cast<engine::Component*>(view->_views.HomeBtn)})
                if (button) UiTweens::Scale(button->GetTransform(), {1, 1, 1}, 0.3f);
        });
    }
    // 13. The buttons.
    if (!unlocked || p.isFirstStartGranted) {
        if (v.NextBtn) after.Append(UiTweens::Scale(v.NextBtn->GetTransform(), {1, 1, 1}, 0.3f));
        else after.AppendInterval(0.3f);
        if (!p.isFirstGameUnlock) {
            if (v.HomeBtn) after.Join(UiTweens::Scale(v.HomeBtn->GetTransform(), {1, 1, 1}, 0.3f));
            if (v.NewGameButtonBubble) after.Join(UiTweens::Scale(v.NewGameButtonBubble->GetTransform(), {1, 1, 1}, 0.3f));
        }
    }
    // 14. The hands.
    if (p.isFirstStartGranted)
        after.AppendCallback([self] {
            if (LevelWinPopUpView* view = self.Get()) SetActive(view->_views.NextButtonTutorialHand, true);
        });
    else if (p.isFirstGameUnlock)
        after.AppendCallback([self] {
            if (LevelWinPopUpView* view = self.Get()) SetActive(view->_views.ClickUnlockedGameTutorialHand, true);
        });
    // 15.
    after.OnComplete([self] {
        if (LevelWinPopUpView* view = self.Get()) {
            view->_sequence = {};
            view->_afterGiftSequence = {};
            view->_hasSequenceEnded = true;
        }
    });
    _sequence = sequence;
    _afterGiftSequence = after;
    // 16. The slider grows in step 2.
    SetScale(v.UnlockGameSlider, 0);
}

void LevelWinPopUpView::ResumeAfterGiftSlot(bool showLivesWidget) {
    if (showLivesWidget && _views.RewardSequence) _views.RewardSequence->ShowLivesWidget();
    if (!_isWaitingAtGiftSlot) return;
    _isWaitingAtGiftSlot = false;
    if (_afterGiftSequence.IsActive()) _afterGiftSequence.Play();
}

bool LevelWinPopUpView::IsSequenceRunning() const { return _sequence.IsActive() || _afterGiftSequence.IsActive(); }

engine::Task<void> LevelWinPopUpView::SpawnDailyGoalsAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view || !view->_params) co_return;
    if (engine::CanvasGroup* group = view->_views.DailyGoalsCanvasGroup) group->SetAlpha(0);
    const LevelWinGoalList goals = view->_params->GoalDict;
    ResourceCollection rewards;
    if (auto* dge = ServiceLocator::Global().TryGet<DGEDataProvider>())
        for (const LevelWinGoalEntry& entry : goals) {
            if (!entry.Goal.IsComplete()) continue;
            const DGEGoalConfig& config = dge->GetGoalConfig(entry.Goal);
            rewards.Add(config.Reward);
        }
    if (RewardSequenceWidget* widget = view->_views.RewardSequence) widget->Setup(rewards);
    std::vector<engine::Task<void>> entries;
    for (std::size_t i = 0; i < goals.size(); ++i) entries.push_back(SpawnEntryAsync(self, goals[i], i));
    for (engine::Task<void>& entry : entries) co_await entry;
}

engine::Task<void> LevelWinPopUpView::SpawnEntryAsync(engine::Ref<LevelWinPopUpView> self, LevelWinGoalEntry entry, std::size_t index) {
    LevelWinPopUpView* view = self.Get();
    if (!view || !view->_prefabFactoryService || !view->_views.DailyGoalsAnchor) co_return;
    bool isUnique = false;
    if (auto* dge = ServiceLocator::Global().TryGet<DGEDataProvider>())
        isUnique = dge->GetGoalConfig(entry.Goal).BucketType == DGEBucketType::Unique;
    Prefab<DailyGoalsEntryWidget> prefab =
        isUnique ? view->_views.DailyGoalsUniqueGoalEntryWidgetPrefab : view->_views.DailyGoalsEntryWidgetPrefab;
    engine::GameObject* anchor = view->_views.DailyGoalsAnchor;
    engine::GameObject* made = nullptr;
    try {
        engine::Task<DailyGoalsEntryWidget*> making = DailyGoalsEntryWidgetExtensions::InstantiateSetupAsync(
            prefab, *view->_prefabFactoryService, anchor->GetTransform().Position(), anchor, entry.Goal, entry.Steps, false, true);
        DailyGoalsEntryWidget* goalEntry = co_await making;
        if (goalEntry) made = &goalEntry->GetGameObject();
    } catch (const std::exception& error) {
        engine::Console::LogError(std::string("[LevelWinPopUpView] A daily-goal entry failed: ") + error.what());
        co_return;
    }
    view = self.Get();
    if (!view || !made) co_return;
    made->SetSiblingIndex(static_cast<int>(index));
    if (engine::RectTransform* rect = made->EnsureRectTransform()) {
        const float width = rect->SizeDelta().x + 20;
        const float count = static_cast<float>(view->_params ? view->_params->GoalDict.size() : 1);
        rect->SetAnchoredPosition({(static_cast<float>(index) - (count - 1) / 2) * width, 0});
    }
    co_await engine::DelayFrames(2);
    view = self.Get();
    if (!view) co_return;
    engine::Ref<engine::GameObject> ref(made);
    view->_goalEntries.push_back(ref);
    // An entry made after the goals started playing animates at once.
    if (view->_areDailyGoalsPlaying) view->AnimateEntry(*made);
}

void LevelWinPopUpView::PlayDailyGoals() {
    _areDailyGoalsPlaying = true;
    if (engine::ScrollRect* scroll = _views.DailyGoalsScrollView) scroll->SetNormalizedPosition(0, 0);
    if (engine::CanvasGroup* group = _views.DailyGoalsCanvasGroup) UiTweens::Fade(*group, 1, 0.3f);
    for (const engine::Ref<engine::GameObject>& entry : _goalEntries)
        if (engine::GameObject* object = entry.Get()) AnimateEntry(*object);
    if (!_goalEntries.empty()) PlayGoalRewardsAsync(engine::Ref<LevelWinPopUpView>(this)).Forget();
}

void LevelWinPopUpView::AnimateEntry(engine::GameObject& entry) {
    if (auto* goalEntry = entry.GetComponent<DailyGoalsEntryWidget>()) goalEntry->AnimateProgress();
}

// The completed goals' rewards fly once, a second after the entries have started.
engine::Task<void> LevelWinPopUpView::PlayGoalRewardsAsync(engine::Ref<LevelWinPopUpView> self) {
    LevelWinPopUpView* view = self.Get();
    if (!view || view->_haveGoalRewardsPlayed) co_return;
    view->_haveGoalRewardsPlayed = true;
    engine::CancellationToken ct = view->GetGameObject().GetCancellationTokenOnDestroy();
    co_await engine::Delay(1, false, ct);
    view = self.Get();
    if (!view || ct.IsCancellationRequested()) co_return;
    if (RewardSequenceWidget* widget = view->_views.RewardSequence) {
        engine::Task<void> played = widget->PlaySequence(ct);
        co_await played;
    }
}

void LevelWinPopUpView::EnableWellDoneCelebration() {
    if (_metaWrqGameScreenAudioService) _metaWrqGameScreenAudioService->PlayWellDoneCelebrationSfx();
    if (_globalAudio) _glowSfxEmitter = _globalAudio->PlayGlowSfx();
}

void LevelWinPopUpView::StopGlowSfx() {
    if (PooledEmitter* emitter = _glowSfxEmitter.Get()) emitter->Stop();
    _glowSfxEmitter = nullptr;
}

void LevelWinPopUpView::Subscribe() {
    UiScreen::Subscribe();
    if (UiButton* home = _views.HomeBtn; home && _homeListener == 0)
        _homeListener = home->Subscribe([this] { OnHomeBtnClicked.Emit(); });
    if (PlayMinigameLevelButtonWidget* next = _views.NextBtn; next && !_nextClicked.Connected())
        _nextClicked = next->Clicked.Connect([this](PlayMinigameLevelButtonWidget&) { OnNextBtnClicked.Emit(); });
}

void LevelWinPopUpView::Unsubscribe() {
    if (UiButton* home = _views.HomeBtn; home && _homeListener != 0) home->Unsubscribe(_homeListener);
    _homeListener = 0;
    _nextClicked.Disconnect();
    UiScreen::Unsubscribe();
}

void LevelWinPopUpView::KillSequences() {
    _sequence.Kill();
    _afterGiftSequence.Kill();
    _sequence = {};
    _afterGiftSequence = {};
    _isWaitingAtGiftSlot = false;
}

void LevelWinPopUpView::OnWindowHideCompleted() {
    UiScreen::OnWindowHideCompleted();
    StopGlowSfx();
    KillSequences();
}

void LevelWinPopUpView::OnDestroy() {
    // Asked for now: at shutdown the services may already be gone.
    if (auto* audio = ServiceLocator::Global().TryGet<IGlobalAudio>()) audio->RaiseBackgroundMusicVolume();
    UiScreen::OnDestroy();
}

}  // namespace parlor
