/*
 * Sets up an engine, a scroll view of a chosen type and a template row, so that list and grid
 * tests can share one arrangement. The view fills its rows from the template, and the NumberRow on
 * each one records the number it was given. Tests then read the result back by walking the view's
 * child objects, which shows what is really on display rather than what the data list holds.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RecyclingScrollView.h"
#include "platform/widgets/RectArea.h"
#include "platform/widgets/Text.h"
#include "ui/IScrollViewItem.h"

namespace scrolltest {

using Velkor::UI::ScrollView::ScrollItemData;

// One row for tests: counts its set-ups and writes the number it shows into its label.
class NumberRow : public platform::CopyableBehaviour<NumberRow>, public Velkor::UI::ScrollView::IScrollViewItem {
public:
    int inits = 0;
    // -1 stands for no number, both before the first SetData and after an entry that holds no int.
    int shown = -1;
    platform::Text* label = nullptr;

    // Looks the label up under the row's own transform, so that a copied row writes to its own
    // label and not the template's. The row needs a child called "label" that carries a Text.
    void Init() override {
        ++inits;
        label = transform().Find("label")->gameObject().GetComponent<platform::Text>();
    }
    // Needs Init to have run, since label is null until then. An entry without an int clears the
    // text instead of leaving the previous number in a reused row.
    void SetData(const ScrollItemData& item) override {
        const auto number = item.As<int>();
        shown = number ? *number : -1;
        label->text = number ? std::to_string(*number) : "";
    }
};

// A view of `View` type on a 300 x 500 viewport at (100, 200) with 100-tall rows carrying a NumberRow.
template <typename View>
struct ScrollViewRig {
    // The members are initialised in this order and each uses an earlier one: the engine makes the
    // object, the object takes the view, and the row becomes its child.
    platform::Engine engine;
    platform::GameObject& object = engine.CreateGameObject("scrollView");
    View& view = object.AddComponent<View>();
    platform::GameObject& row = engine.CreateGameObject("row", &object.transform());

    explicit ScrollViewRig(float rowHeight = 100.f) {
        object.AddComponent<platform::RectArea>().rect = {100.f, 200.f, 300.f, 500.f};
        row.AddComponent<platform::RectArea>().rect = {0.f, 0.f, 300.f, rowHeight};
        row.AddComponent<platform::ScrollRow>();
        row.AddComponent<NumberRow>();
        auto& label = engine.CreateGameObject("label", &row.transform());
        label.AddComponent<platform::RectArea>().rect = {10.f, 10.f, 200.f, 40.f};
        label.AddComponent<platform::Text>();
        // Keeps the template itself off the display. RowShowing relies on this too, as it skips
        // inactive rows and does not test for the template.
        row.SetActive(false);
        view.rowTemplate = &row;
    }

    // Each entry owns a separate int object. The list removes by object and not by value, so a
    // test that removes entries must keep this vector.
    static std::vector<ScrollItemData> Numbers(int count) {
        std::vector<ScrollItemData> numbers;
        for (int i = 0; i < count; ++i) numbers.emplace_back(std::make_shared<int>(i));
        return numbers;
    }
    // What the shown rows show, in the order their objects are walked.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (platform::Transform* child : object.transform().children())
            if (child->gameObject().activeSelf() && &child->gameObject() != &row)
                shown.push_back(child->gameObject().GetComponent<NumberRow>()->shown);
        return shown;
    }
    NumberRow& RowShowing(int number) const {
        for (platform::Transform* child : object.transform().children())
            if (auto* r = child->gameObject().GetComponent<NumberRow>(); r != nullptr && r->shown == number &&
                                                                          child->gameObject().activeSelf())
                return *r;
        // The method returns a reference and so has no way to report a missing row; the exception
        // ends the test and names the number.
        throw std::runtime_error("no row shows " + std::to_string(number));
    }
    static float Top(const NumberRow& r) { return r.gameObject().GetComponent<platform::RectArea>()->rect.y; }
};

}  // namespace scrolltest
