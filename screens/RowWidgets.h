#pragma once

#include <string>

#include "platform/engine/GameObject.h"

// A row's widgets are its children named after the row's fields; a row finds them when it is set up.
namespace RowWidgets {

template <typename Widget>
Widget* Find(const platform::GameObject& row, const std::string& name) {
    platform::Transform* child = row.transform().Find(name);
    return child != nullptr ? child->gameObject().GetComponent<Widget>() : nullptr;
}

}  // namespace RowWidgets
