#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace platform {

class UIElement;

// Shows, hides and finds screens by name and category, and keeps the navigation history that the back key
// walks. One registry serves the whole run; elements join it when their Init runs and leave when destroyed,
// so the screens of an unloaded scene are gone from it.
class ScreenRegistry {
public:
    static ScreenRegistry& Current();

    ScreenRegistry() = default;
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // Shows (hides) every registered element of that name and category. With history, the next back event
    // undoes it; a call that finds no element is not recorded, so the back key never spends itself on
    // nothing. With `instantAction` the elements switch without their animation.
    void ShowUiElement(const std::string& elementName, const std::string& elementCategory,
                       bool addToNavigationHistory, bool instantAction);
    void HideUiElement(const std::string& elementName, const std::string& elementCategory,
                       bool addToNavigationHistory, bool instantAction);

    // The registered elements of that name and category, in the order they registered; elements whose
    // object is being destroyed are left out.
    std::vector<UIElement*> GetUiElements(const std::string& elementName, const std::string& elementCategory) const;

    // Undoes the last history entry, with the animation choice it was made with. With an empty history it
    // runs the back-button handlers instead.
    void BackButtonEvent();
    // The handler stays until the returned handle is dropped or disposed.
    Disposable AddBackButtonHandler(std::function<void()> handler);
    // The device's back key (Esc in the window): a back event, unless a taker has the key and handles it.
    // Buttons that close their own dialog raise BackButtonEvent directly and are never taken.
    void BackKeyPressed();
    // Until the handle goes, the back key asks `taker` first; it answers whether it handled the key. One taker
    // at a time: a later one replaces an earlier.
    Disposable TakeBackKey(std::function<bool()> taker);
    void ClearNavigationHistory();
    // Drops the history entries of one screen: a screen that went away by itself leaves nothing for the back
    // key to undo.
    void ForgetInHistory(const std::string& elementName, const std::string& elementCategory);
    // Whether the element is a live screen of the registry (an element leaves it when it is destroyed).
    bool IsRegistered(const UIElement* element) const;
    size_t navigationHistoryCount() const { return _history.size(); }

private:
    friend class UIElement;

    struct HistoryEntry {
        std::string name;
        std::string category;
        bool shown;  // the entry showed the screens; undoing it hides them
        bool instantAction;
    };

    void Register(UIElement& element);
    void Unregister(UIElement& element);
    void Apply(const std::string& elementName, const std::string& elementCategory, bool show, bool instantAction);

    std::vector<UIElement*> _elements;
    std::vector<HistoryEntry> _history;
    Subject<Unit> _backButtonHandlers;
    std::function<bool()> _backKeyTaker;
    uint64_t _backKeyTakings = 0;  // tells a taker's handle whether it is still the current one
};

}  // namespace platform
