#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/audio/MusicRotation.h"
#include "platform/audio/MusicStream.h"

namespace {

using platform::MusicRotation;
using platform::MusicStream;

std::vector<std::size_t> Picks(MusicRotation& rotation, int count) {
    std::vector<std::size_t> picks;
    for (int i = 0; i < count; ++i) picks.push_back(rotation.Next());
    return picks;
}

TEST(MusicRotation, OpensOnTheFirstPieceThenShufflesRoundsWithoutPlayingAPieceTwiceRunning) {
    for (unsigned seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        MusicRotation rotation(3, seed);
        const auto picks = Picks(rotation, 300);
        EXPECT_EQ(std::vector<std::size_t>(picks.begin(), picks.begin() + 3), (std::vector<std::size_t>{0, 1, 2}));
        for (std::size_t i = 1; i < picks.size(); ++i) ASSERT_NE(picks[i], picks[i - 1]) << "at pick " << i;
        // Each round of three holds every piece once.
        for (std::size_t round = 0; round < picks.size(); round += 3) {
            const std::set<std::size_t> pieces(picks.begin() + static_cast<long>(round),
                                               picks.begin() + static_cast<long>(round + 3));
            ASSERT_EQ(pieces.size(), 3u) << "round from pick " << round;
        }
    }
}

TEST(MusicRotation, LaterRoundsDoNotAllFollowTheFirstOrder) {
    MusicRotation rotation(3, 5);
    const auto picks = Picks(rotation, 60);
    std::set<std::vector<std::size_t>> orders;
    for (std::size_t round = 3; round < picks.size(); round += 3) {
        orders.insert({picks.begin() + static_cast<long>(round), picks.begin() + static_cast<long>(round + 3)});
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(MusicRotation, OneOrTwoPieces) {
    MusicRotation one(1, 4);
    EXPECT_EQ(Picks(one, 4), (std::vector<std::size_t>{0, 0, 0, 0}));
    MusicRotation two(2, 4);
    EXPECT_EQ(Picks(two, 6), (std::vector<std::size_t>{0, 1, 0, 1, 0, 1}));
    MusicRotation none(0, 4);
    EXPECT_EQ(none.Next(), 0u);
}

class MusicStreamTest : public ::testing::Test {
protected:
    std::vector<std::int16_t> first{100, 200, 300, 400};
    std::vector<std::int16_t> second{-1000, -2000};
    std::vector<std::int16_t> third{7, 8, 9};

    std::vector<std::int16_t> Fill(MusicStream& stream, std::size_t count, int volume = MusicStream::FullVolume) {
        std::vector<std::int16_t> out(count, 12345);
        stream.Fill(out, volume);
        return out;
    }
};

// A piece runs straight into the next one the rotation picks, in the middle of one fill and across fills.
TEST_F(MusicStreamTest, OnePieceRunsIntoTheNextWithoutAGap) {
    MusicStream stream({first, second, third}, 1);
    EXPECT_EQ(Fill(stream, 3), (std::vector<std::int16_t>{100, 200, 300}));
    EXPECT_EQ(stream.piece(), 0u);
    EXPECT_EQ(Fill(stream, 4), (std::vector<std::int16_t>{400, -1000, -2000, 7}));
    EXPECT_EQ(stream.piece(), 2u);
    EXPECT_EQ(Fill(stream, 2), (std::vector<std::int16_t>{8, 9}));
    EXPECT_NE(stream.piece(), 2u) << "the third piece ended, so the next round has begun";
}

TEST_F(MusicStreamTest, PlaysAtTheVolumeItIsGiven) {
    MusicStream stream({first}, 1);
    EXPECT_EQ(Fill(stream, 2, MusicStream::FullVolume / 2), (std::vector<std::int16_t>{50, 100}));
    EXPECT_EQ(Fill(stream, 2, 0), (std::vector<std::int16_t>{0, 0}));
    EXPECT_EQ(Fill(stream, 1, 1000), (std::vector<std::int16_t>{100})) << "held to full";
    const std::vector<std::int16_t> loudest{32767, -32768};
    MusicStream edges({loudest}, 1);
    EXPECT_EQ(Fill(edges, 2), loudest);
}

// A piece that could not be loaded is passed over; with nothing at all to play the stream is silence.
TEST_F(MusicStreamTest, EmptyPiecesAreSkippedAndNoPiecesIsSilence) {
    MusicStream gaps({{}, second, {}}, 1);
    EXPECT_FALSE(gaps.empty());
    EXPECT_EQ(Fill(gaps, 5), (std::vector<std::int16_t>{-1000, -2000, -1000, -2000, -1000}));

    for (auto pieces : {std::vector<MusicStream::Piece>{}, std::vector<MusicStream::Piece>{{}, {}}}) {
        MusicStream silent(pieces, 1);
        EXPECT_TRUE(silent.empty());
        EXPECT_EQ(Fill(silent, 3), (std::vector<std::int16_t>{0, 0, 0}));
    }
}

TEST_F(MusicStreamTest, NextPieceStartsTheFollowingPieceFromItsBeginning) {
    MusicStream stream({first, second, third}, 1);
    Fill(stream, 1);
    stream.NextPiece();
    EXPECT_EQ(stream.piece(), 1u);
    EXPECT_EQ(Fill(stream, 3), (std::vector<std::int16_t>{-1000, -2000, 7}));
}

}  // namespace
