#pragma once

#include <map>
#include <string>
#include <string_view>

// A save file as version 0.1.0 of the game wrote it for a record far into the game (SaveWorld's
// PlayFarIntoTheGame over its tables, every group saved in the order of the enumeration), and what that
// record holds by save key. Later versions must load it to the same record and write it back byte for byte.
namespace farplayedsave {

inline constexpr std::string_view kWrittenBy = "0.1.0";

inline constexpr std::string_view kBytes = R"({
  "format": 2,
  "game": "0.1.0",
  "keys": {
    "gold": {"type":"double","value":123456.75},
    "diamond": {"type":"int32","value":321},
    "items": {"type":"records_by_string","value":[
      {"key":"e3b044b1-a22c-4930-a12e-33c0d3f393e8","value":{"key_id":{"type":"int32","value":1},"instanceid":{"type":"string","value":"e3b044b1-a22c-4930-a12e-33c0d3f393e8"},"level":{"type":"int32","value":7},"count":{"type":"int32","value":1},"happypoint":{"type":"int32","value":40},"fieldshopgettime":{"type":"int64","value":1798882859228}}},
      {"key":"f512b2c9-518c-40f8-a48f-c2ab145ca49a","value":{"key_id":{"type":"int32","value":2},"instanceid":{"type":"string","value":"f512b2c9-518c-40f8-a48f-c2ab145ca49a"},"level":{"type":"int32","value":3},"count":{"type":"int32","value":12},"happypoint":{"type":"int32","value":0},"fieldshopgettime":{"type":"int64","value":1798882859228}}},
      {"key":"8d08b9e2-58c9-4d39-9246-3ca489c3c930","value":{"key_id":{"type":"int32","value":1},"instanceid":{"type":"string","value":"8d08b9e2-58c9-4d39-9246-3ca489c3c930"},"level":{"type":"int32","value":2},"count":{"type":"int32","value":1},"happypoint":{"type":"int32","value":0},"fieldshopgettime":{"type":"int64","value":1700000123456}}}
    ]},
    "billing": {"type":"ints_by_int","value":[
      {"key":1,"value":1},
      {"key":2,"value":5},
      {"key":3,"value":0},
      {"key":4,"value":2}
    ]},
    "visitorsize": {"type":"int32","value":9},
    "visitorfrequency": {"type":"int32","value":11},
    "offlinetime": {"type":"int64","value":1700000000001},
    "attendday": {"type":"int32","value":3},
    "attendtime": {"type":"int64","value":1700000000002},
    "attendcount": {"type":"int32","value":17},
    "roulettecount": {"type":"int32","value":1},
    "roulettespin": {"type":"int32","value":23},
    "adbillingtime": {"type":"int64","value":1700000000004},
    "connectionsec": {"type":"int32","value":3600},
    "shop": {"type":"records_by_int","value":[
      {"key":1,"value":{"endtime":{"type":"int64","value":0},"buycash":{"type":"bool","value":true}}},
      {"key":2,"value":{"endtime":{"type":"int64","value":1700000000005},"buycash":{"type":"bool","value":false}}}
    ]},
    "doublegoldcount": {"type":"int32","value":2},
    "doublegoldtime": {"type":"int64","value":1700000000003},
    "doublegoldgetreward": {"type":"bool","value":true},
    "diamondupgrade": {"type":"records_by_int","value":[
      {"key":1,"value":{"level":{"type":"int32","value":4}}},
      {"key":2,"value":{"level":{"type":"int32","value":0}}}
    ]},
    "quest": {"type":"records_by_int","value":[
      {"key":1,"value":{"count":{"type":"int32","value":0},"IsGet":{"type":"bool","value":false}}},
      {"key":2,"value":{"count":{"type":"int32","value":6},"IsGet":{"type":"bool","value":true}}}
    ]},
    "sequence": {"type":"records_by_int","value":[
      {"key":1,"value":{"count":{"type":"int32","value":8},"isDone":{"type":"bool","value":true}}},
      {"key":2,"value":{"count":{"type":"int32","value":0},"isDone":{"type":"bool","value":false}}}
    ]},
    "name": {"type":"string","value":"Mina"}
  }
}
)";

inline std::map<std::string, std::string> Record() {
    return {
        {"adbillingtime", "1700000000004"},
        {"attendcount", "17"},
        {"attendday", "3"},
        {"attendtime", "1700000000002"},
        {"billing", "1:1;2:5;3:0;4:2;"},
        {"connectionsec", "3600"},
        {"diamond", "321"},
        {"diamondupgrade", "1:4;2:0;"},
        {"doublegoldcount", "2"},
        {"doublegoldgetreward", "true"},
        {"doublegoldtime", "1700000000003"},
        {"gold", "123456.75"},
        {"items",
         "8d08b9e2-58c9-4d39-9246-3ca489c3c930="
         "8d08b9e2-58c9-4d39-9246-3ca489c3c930,1,item_cafe,2,1,0,1700000123456;"
         "e3b044b1-a22c-4930-a12e-33c0d3f393e8="
         "e3b044b1-a22c-4930-a12e-33c0d3f393e8,1,item_cafe,7,1,40,1798882859228;"
         "f512b2c9-518c-40f8-a48f-c2ab145ca49a="
         "f512b2c9-518c-40f8-a48f-c2ab145ca49a,2,item_gold,3,12,0,1798882859228;"},
        {"name", "Mina"},
        {"offlinetime", "1700000000001"},
        {"quest", "1:0,0;2:6,1;"},
        {"roulettecount", "1"},
        {"roulettespin", "23"},
        {"sequence", "1:8,1;2:0,0;"},
        {"shop", "1:0,1;2:1700000000005,0;"},
        {"visitorfrequency", "11"},
        {"visitorsize", "9"},
    };
}

}  // namespace farplayedsave
