/*
 * Ties the life of a tab's page to the tab's selection. Selecting starts a coroutine that loads
 * the template, makes the page and stores it; deselecting destroys the stored page. As the player
 * may switch tabs or the button may go away during either wait, the coroutine checks the button,
 * IsSelected and the show count again after each one.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarButtonWidget.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/TypeName.h"
#include "Vantor/VTPrefabReference.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

// A tab button whose tab shows a page of type T: selecting it loads the page's template and
// makes the page under the content container; deselecting it destroys the page.
template <class T>
class BottomBarPageButtonWidget : public BottomBarButtonWidget {
public:
    struct PageViews {
        engine::Ref<engine::GameObject> ContentContainer;
        VTPrefabReference<T> ContentPrefabReference;
    };
    // Set by the object template.
    void SetPageViews(PageViews views) { _pageViews = std::move(views); }
    // The page while it exists.
    T* ContentWidget() const { return _contentWidgetInstance.Get(); }

protected:
    void Init(ContextBase& context) override {
        BottomBarButtonWidget::Init(context);
        _assetService = context.TryGetService<AssetReferenceService>();
        _prefabFactoryService = context.TryGetService<IPrefabFactoryService>();
    }

    void OnTabSelected(bool isSelected) override {
        // The base sets IsSelected, which ShowTabContent tests, so it has to run first.
        BottomBarButtonWidget::OnTabSelected(isSelected);
        // Every selection and deselection outdates a page still loading.
        ++_showCount;
        if (isSelected) {
            // Selecting, leaving and selecting again gives counts 1, 2 and 3: the first load finds
            // 3 instead of 1 and stops, although IsSelected is true again.
            ShowTabContent(engine::Ref<BottomBarPageButtonWidget>(this), _showCount).Forget();
            return;
        }
        // There is no page yet if the tab is left during loading; ShowTabContent then cleans up
        // after itself.
        if (T* page = _contentWidgetInstance.Get()) page->GetGameObject().GetEngine().Destroy(&page->GetGameObject());
        _contentWidgetInstance = nullptr;
    }

    // Runs on the new page before ContentWidget returns it, so overrides should use the argument.
    virtual void SetupContentWidget(T& page) {
        if (engine::RectTransform* rect = page.GetGameObject().EnsureRectTransform()) {
            rect->StretchToParent();
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
    }

private:
    // Static and given a Ref instead of using this, because the button may be destroyed while the
    // coroutine is suspended; it is fetched from self again after each wait.
    static engine::Task<void> ShowTabContent(engine::Ref<BottomBarPageButtonWidget> self, int showCount) {
        BottomBarPageButtonWidget* button = self.Get();
        if (!button || AbstractVTAssetReference::IsNullEquivalent(&button->_pageViews.ContentPrefabReference)) co_return;
        AssetReferenceService* assets = button->_assetService;
        IPrefabFactoryService* factory = button->_prefabFactoryService;
        if (!assets || !factory) co_return;
        T* page = nullptr;
        try {
            // A copy in the coroutine's own frame, so the load does not depend on the button's
            // member.
            VTPrefabReference<T> reference = button->_pageViews.ContentPrefabReference;
            engine::Task<std::optional<Prefab<T>>> loading = assets->LoadPrefabReferenceAsync(reference);
            std::optional<Prefab<T>> prefab = co_await loading;
            button = self.Get();
            if (!prefab || !button) co_return;
            // A tab left while its template loaded makes no page.
            if (!button->IsSelected || button->_showCount != showCount) co_return;
            engine::Ref<BottomBarPageButtonWidget> owner = self;
            IPrefabFactoryService::SetupAction<T> setup = [owner](T& made) {
                if (BottomBarPageButtonWidget* b = owner.Get()) b->SetupContentWidget(made);
            };
            engine::Task<T*> making =
                factory->InstantiateSetupAsync<T>(*prefab, {0, 0, 0}, button->_pageViews.ContentContainer.Get(), setup);
            page = co_await making;
        } catch (const std::exception& error) {
            // Handled here because the task is forgotten and no caller would receive the
            // exception.
            ELog::LogError("[" + TypeName<T>() + "] The tab's page failed: " + error.what());
            co_return;
        }
        button = self.Get();
        if (!page) co_return;
        // The page already exists at this point, so an outdated one must be destroyed, not just
        // abandoned.
        if (!button || !button->IsSelected || button->_showCount != showCount) {
            // The engine is reached through the page, as the button may be null.
            page->GetGameObject().GetEngine().Destroy(&page->GetGameObject());
            co_return;
        }
        // From here on ContentWidget returns the page and deselecting destroys it.
        button->_contentWidgetInstance = page;
    }

    PageViews _pageViews;
    engine::Ref<T> _contentWidgetInstance;
    AssetReferenceService* _assetService = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    int _showCount = 0;
};

}  // namespace parlor
