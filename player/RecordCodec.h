#pragma once

#include "platform/savefile/SaveRecord.h"
#include "tables/DiamondShopTable.h"
#include "tables/ItemTable.h"
#include "tables/QuestTable.h"
#include "tables/SequenceTable.h"
#include "tables/ShopTable.h"

// How an owned item and the player's progress on a table record travel through the save file: only the
// run-time fields, under the names of their members. The columns always come from the current tables.
//
// Read says whether the record holds every field it needs with the type Write gives it. A record of any other
// shape is refused whole (false) and `state` is then to be thrown away, so a half-read record never reaches
// the game.
class RecordCodec {
public:
    static platform::SaveRecord Write(const ItemTable::Data& item);
    static platform::SaveRecord Write(const QuestTable::Data& quest);
    static platform::SaveRecord Write(const ShopTable::Data& entry);
    static platform::SaveRecord Write(const DiamondShopTable::Data& upgrade);
    static platform::SaveRecord Write(const SequenceTable::Data& milestone);

    // For an item also `key_id`, the key of the item table record it is rebuilt from.
    static bool Read(const platform::SaveRecord& record, ItemTable::Data& state);
    static bool Read(const platform::SaveRecord& record, QuestTable::Data& state);
    static bool Read(const platform::SaveRecord& record, ShopTable::Data& state);
    static bool Read(const platform::SaveRecord& record, DiamondShopTable::Data& state);
    static bool Read(const platform::SaveRecord& record, SequenceTable::Data& state);
};
