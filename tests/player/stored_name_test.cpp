#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/player/SaveWorld.h"

namespace {

// A name read back from a save (or a cloud copy, which loads through the same record) that anyone may have
// edited: shown as a typed name would be kept, never as terminal codes or a HUD-long line.
struct StoredName {
    const char* label;
    std::string json;  // the name as written in the file, JSON-escaped
    std::string shown;
};

std::vector<StoredName> Names() {
    return {
        {"a terminal escape", R"(Zoe\u001b[2J)", "Zoe[2J"},
        {"a NUL and a line break", R"(\u0000Mina\n)", "Mina"},
        {"C1 controls", "Ri\u0085ta\u009b", "Rita"},
        {"any script and emoji", "초원 동물원 🦁", "초원 동물원 🦁"},
        {"100,008 characters", std::string(100008, 'a'), std::string(40, 'a')},
        {"forty-one Hangul syllables", [] {
             std::string many;
             for (int i = 0; i < 41; ++i) many += "가";
             return many;
         }(), [] {
             std::string forty;
             for (int i = 0; i < 40; ++i) forty += "가";
             return forty;
         }()},
    };
}

class StoredNameTest : public SaveWorld, public ::testing::WithParamInterface<StoredName> {};

TEST_P(StoredNameTest, IsCleanedAsATypedNameAndKeptWithoutAReset) {
    const std::string bytes = R"({"format": 2, "game": "0.1.0", "keys": {"name": {"type": "string", "value": ")" +
                              GetParam().json + R"("}}})";
    std::ofstream(SavePath(), std::ios::binary) << bytes;
    Controller().Open(SavePath().parent_path());
    LoadData();

    EXPECT_EQ(Player().name.Value(), GetParam().shown);
    EXPECT_FALSE(Controller().TakeResetReport()) << "a name that can be cleaned is kept, not reset";
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredNameTest, ::testing::ValuesIn(Names()), [](const auto& name) {
    std::string label = name.param.label;
    for (char& c : label) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return label;
});

}  // namespace
