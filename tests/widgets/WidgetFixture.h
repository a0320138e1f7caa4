#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace widgettest {

// An engine and a way to put one widget on an object of its own.
struct WidgetFixture : ::testing::Test {
    platform::Engine engine;

    template <typename Widget>
    Widget& Make(const std::string& name = "widget") {
        return engine.CreateGameObject(name).AddComponent<Widget>();
    }
};

}  // namespace widgettest
