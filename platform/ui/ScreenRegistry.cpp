/*
 * Finds UI elements by name and category, shows or hides them, and undoes those steps when the
 * player goes back. Show and hide requests can be recorded in a history, which BackButtonEvent
 * takes back from the newest on; once it is empty, the back button handlers are told instead.
 * BackKeyPressed comes before all this and first offers the key to a single taker. Elements are
 * held as plain pointers, so each must be unregistered before it is deleted.
 */
#include "platform/ui/ScreenRegistry.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIElement.h"

namespace platform {

ScreenRegistry& ScreenRegistry::Current() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::ShowUiElement(const std::string& elementName, const std::string& elementCategory,
                                   bool addToNavigationHistory, bool instantAction) {
    // A request that matches no element is not recorded, or a later press of back would be spent
    // on nothing visible.
    if (addToNavigationHistory && !GetUiElements(elementName, elementCategory).empty()) {
        // Recorded before the show runs, so a screen that opens another while showing gets closed after it.
        _history.push_back({elementName, elementCategory, true, instantAction});
    }
    Apply(elementName, elementCategory, true, instantAction);
}

void ScreenRegistry::HideUiElement(const std::string& elementName, const std::string& elementCategory,
                                   bool addToNavigationHistory, bool instantAction) {
    if (addToNavigationHistory && !GetUiElements(elementName, elementCategory).empty()) {
        _history.push_back({elementName, elementCategory, false, instantAction});
    }
    Apply(elementName, elementCategory, false, instantAction);
}

// Returns a list of its own, so Apply can walk it while elements register or unregister.
std::vector<UIElement*> ScreenRegistry::GetUiElements(const std::string& elementName,
                                                      const std::string& elementCategory) const {
    std::vector<UIElement*> found;
    for (UIElement* element : _elements) {
        if (element->elementName == elementName && element->elementCategory == elementCategory &&
            !element->gameObject().IsDestroyed()) {
            found.push_back(element);
        }
    }
    return found;
}

void ScreenRegistry::BackButtonEvent() {
    if (_history.empty()) {
        ClearNavigationHistory();
        _backButtonHandlers.OnNext(Unit{});
        return;
    }
    // Taken out before Apply runs, since a screen may add to the history while it shows or hides.
    // Apply records nothing, so going back is not itself undone: after showing A and then B, the
    // first press hides B, the second hides A and the third reaches the handlers.
    const HistoryEntry last = std::move(_history.back());
    _history.pop_back();
    Apply(last.name, last.category, !last.shown, last.instantAction);
}

Disposable ScreenRegistry::AddBackButtonHandler(std::function<void()> handler) {
    return _backButtonHandlers.Subscribe([handler = std::move(handler)](const Unit&) {
        if (handler) handler();
    });
}

// A taker that returns true has used up the key; on false the press goes on to the history.
void ScreenRegistry::BackKeyPressed() {
    // Run from a copy: the taker may give the key back while it runs.
    if (const std::function<bool()> taker = _backKeyTaker; taker && taker()) return;
    BackButtonEvent();
}

Disposable ScreenRegistry::TakeBackKey(std::function<bool()> taker) {
    _backKeyTaker = std::move(taker);
    const uint64_t taking = ++_backKeyTakings;
    return Disposable([this, taking] {
        // Only the latest taking may clear the taker. If taking 2 replaced taking 1, ending 1
        // changes nothing, and ending 2 leaves no taker rather than bringing back the first.
        if (taking == _backKeyTakings) _backKeyTaker = nullptr;
    });
}

void ScreenRegistry::ClearNavigationHistory() { _history.clear(); }

// Drops the element's shows and hides alike, wherever they stand, so going back passes over it.
void ScreenRegistry::ForgetInHistory(const std::string& elementName, const std::string& elementCategory) {
    std::erase_if(_history, [&](const HistoryEntry& entry) {
        return entry.name == elementName && entry.category == elementCategory;
    });
}

void ScreenRegistry::Register(UIElement& element) {
    // A second registration is ignored; otherwise one request would show or hide the element
    // twice.
    if (!IsRegistered(&element)) _elements.push_back(&element);
}

void ScreenRegistry::Unregister(UIElement& element) { std::erase(_elements, &element); }

void ScreenRegistry::Apply(const std::string& elementName, const std::string& elementCategory, bool show,
                           bool instantAction) {
    for (UIElement* element : GetUiElements(elementName, elementCategory)) {
        // A screen's show or hide notices may reach far; skip any element that left the registry meanwhile.
        if (!IsRegistered(element)) continue;
        if (show) {
            element->Show(instantAction);
        } else {
            element->Hide(instantAction);
        }
    }
}

bool ScreenRegistry::IsRegistered(const UIElement* element) const {
    // Compares addresses without looking into the element, so Apply may ask about one that has
    // since been deleted.
    return std::find(_elements.begin(), _elements.end(), element) != _elements.end();
}

}  // namespace platform
