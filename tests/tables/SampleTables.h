/*
 * Supplies valid CSV text for the seven tables and writes it into a ContentFolder, so that tests
 * can start from good content and spoil one table at a time.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TableManager.h"
#include "tests/tables/ContentFolder.h"

// Small versions of the seven tables, keys out of order so that row order shows, written into a content
// folder for TableManager tests.
inline std::vector<std::pair<std::string_view, std::string>> SampleTables() {
    // The texts vary on purpose: the zoo table has CRLF line ends and gives its type once by name
    // and once by number, and the shop table mixes "True" with "false". Row counts matter to tests
    // that compare printed totals.
    return {
        {TableManager::kZooTablePath,
         "key,name,initcost,type\r\n3,horse_model,100,Horse\r\n1,deer_model,250,2\r\n"},
        {TableManager::kAttendTablePath, "key,itemkey,count\n1,10,5\n2,10,10\n"},
        {TableManager::kShopTablePath,
         "key,paytype,tabtype,isshop,name,desc,image,reward,limitkey,issale\n"
         "2,Cash,Package,True,beginner_package,beginner_desc,pack_a,0,3,True\n"
         "1,Diamond,Diamond,false,diamond_pack,pack_desc,pack_b,500,0,False\n"},
        {TableManager::kDiamondShopTablePath, "key,name,initcost\n1,diamond_cafe,10\n2,diamond_food,20\n"},
        {TableManager::kQuestTablePath,
         "key,name,type,dailytype,daily,needcount,reward,itemkey\n1,quest_ads,Daily,ViewAds,True,3,5,0\n"},
        {TableManager::kSequenceTablePath,
         "key,name,type,needcount,rewardcount,itemkey\n1,seq_animal,GetAnimal,1,10,7\n"},
        {TableManager::kItemTablePath,
         "key,type,name,desc,sprite,tablekey,stack\n"
         "7,Zoo,item_horse,horse_desc,horse_icon,3,False\n"
         "9,Goods,item_gold,gold_desc,gold_icon,0,True\n"
         "8,Zoo,item_deer,deer_desc,deer_icon,1,False\n"},
    };
}

// Writing truncates existing files, so a second call also repairs tables a test has removed or
// changed.
inline void WriteSampleTables(const ContentFolder& folder) {
    for (const auto& [path, text] : SampleTables()) folder.Write(path, text);
}
