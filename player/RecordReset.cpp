#include "player/RecordReset.h"

#include <variant>

#include "player/SavedFields.h"

namespace {

struct StartAgain {
    User& user;

    template <typename T>
    void operator()(const savedfield::Value<T>& value) const { (user.*value.member).SetValue(value.start); }
    void operator()(const savedfield::Name& name) const { (user.*name.member).SetValue(""); }
    void operator()(const savedfield::OwnedItems& items) const { (user.*items.member).clear(); }
    void operator()(const savedfield::Lanes& lanes) const { user.*lanes.member = User::StartingLanes(); }
    template <typename Rows>
    void operator()(const savedfield::Progress<Rows>&) const {}
};

}  // namespace

void ResetRecord(User& user) {
    for (const SavedField& field : SavedFields()) std::visit(StartAgain{user}, field.kind);
}
