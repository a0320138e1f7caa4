#pragma once

#include <memory>
#include <typeinfo>

namespace Velkor::UI::ScrollView {

// A data object of a scroll list: a shared reference to any record that remembers its type, so a row can
// ask for its own record type and gets nothing for anything else. Two references are equal when they name
// the same object.
class ScrollItemData {
public:
    ScrollItemData() = default;
    template <typename T>
    ScrollItemData(std::shared_ptr<T> object) : _object(std::move(object)), _type(&typeid(T)) {}

    template <typename T>
    std::shared_ptr<T> As() const {
        return _object && *_type == typeid(T) ? std::static_pointer_cast<T>(_object) : nullptr;
    }
    explicit operator bool() const { return static_cast<bool>(_object); }
    friend bool operator==(const ScrollItemData& a, const ScrollItemData& b) { return a._object == b._object; }

private:
    std::shared_ptr<void> _object;
    const std::type_info* _type = &typeid(void);
};

// What a row of a scroll view does: its set-up, once in the row's life, and showing one data object, every
// time the row comes into view for an index.
class IScrollViewItem {
public:
    virtual ~IScrollViewItem() = default;
    virtual void Init() = 0;
    virtual void SetData(const ScrollItemData& item) = 0;
};

}  // namespace Velkor::UI::ScrollView
