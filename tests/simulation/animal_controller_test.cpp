/*
 * Checks how many animals an enclosure holds, where it places them, and how an animal changes
 * between standing and strolling. The fixture sets up one enclosure in a fresh park and registers
 * it under key 1, so an animal of type 1 gets it as its own and one of type 7 gets none. Most of
 * the behaviour is seen by stepping the park's engine and watching the animal's state and
 * position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Animator.h"
#include "simulation/AnimalController.h"
#include "simulation/BoxCollider.h"
#include "simulation/ZooPlaneController.h"
#include "tests/simulation/ParkWorld.h"

namespace {

using testsupport::ParkWorld;

class AnimalControllerTest : public ::testing::Test {
protected:
    AnimalControllerTest() {
        platform::GameObject& object = world.engine.CreateGameObject("1");
        object.transform().SetPosition({100.f, 0.f, 100.f});
        auto& box = object.AddComponent<BoxCollider>();
        // Around (100, 0, 100) this covers 90 to 110 in x and 95 to 105 in z, the limits the
        // random spots are checked against.
        box.size = {20.f, 2.f, 10.f};
        enclosure = &object.AddComponent<ZooPlaneController>();
        enclosure->Init();
        // The enclosure gets a clone, not the shared table's own row.
        enclosure->zoo.SetValueAndForceNotify(
            (*Singleton<TableManager>::Instance().ZooTable->find(1))->Clone());
        world.document().zooList.insert(1, enclosure);
    }

    AnimalController& MakeAnimal(int32_t type, platform::Vector3 at) {
        platform::GameObject& model = world.engine.CreateGameObject("horse");
        model.AddComponent<platform::Animator>();
        model.transform().SetPosition(at);
        auto& animal = model.AddComponent<AnimalController>();
        // Set before a frame has run, so the controller has its type when its first frame comes.
        animal.type = type;
        return animal;
    }

    ParkWorld world;
    ZooPlaneController* enclosure = nullptr;
};

TEST_F(AnimalControllerTest, AnimalsPerEnclosureGrowEveryTenLevelsUpToFour) {
    // The counts fit one animal plus one for each full ten levels: 29 gives 1 + 2 = 3, while 40
    // would give 5 and is held at 4.
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {9, 1}, {10, 2}, {19, 2}, {29, 3}, {35, 4}, {40, 4}};
    for (const auto& [level, count] : cases)
        EXPECT_EQ(ZooPlaneController::AnimalCount(level), count) << level;
}

TEST_F(AnimalControllerTest, RandomSpotsLieOnTheGroundInsideTheEnclosure) {
    // A single draw could land inside by luck, so many are taken.
    for (int i = 0; i < 200; ++i) {
        const platform::Vector3 spot = enclosure->RandomSpot();
        EXPECT_GE(spot.x, 90.f);
        EXPECT_LE(spot.x, 110.f);
        EXPECT_GE(spot.z, 95.f);
        EXPECT_LE(spot.z, 105.f);
        EXPECT_EQ(spot.y, 0.f);
    }
}

TEST_F(AnimalControllerTest, AnIdleAnimalStandsForTheFirstFiveSecondsThenStrollsInsideAndStopsAgain) {
    const platform::Vector3 start{100.f, 0.f, 100.f};
    AnimalController& animal = MakeAnimal(1, start);
    world.RunFor(4.9);
    EXPECT_EQ(animal.planeController, enclosure);
    EXPECT_EQ(animal.eAnimalState, EAnimalState::Idle);
    EXPECT_EQ(animal.transform().position(), start);

    ASSERT_TRUE(world.RunUntil([&] { return animal.eAnimalState == EAnimalState::Walk; }));
    EXPECT_TRUE(animal.animator->GetBool("Walk"));
    ASSERT_TRUE(world.RunUntil([&] { return animal.eAnimalState == EAnimalState::Idle; }));
    EXPECT_FALSE(animal.animator->GetBool("Walk"));
    const BoxCollider::Bounds area = enclosure->boxCollider->bounds();
    const platform::Vector3 at = animal.transform().position();
    EXPECT_GE(at.x, area.min.x - 0.1f);
    EXPECT_LE(at.x, area.max.x + 0.1f);
    EXPECT_GE(at.z, area.min.z - 0.1f);
    EXPECT_LE(at.z, area.max.z + 0.1f);
}

// The parameter is the length of a frame in seconds.
class AnimalWalkTest : public AnimalControllerTest, public ::testing::WithParamInterface<double> {};

TEST_P(AnimalWalkTest, AWalkEndsWithinATenthOfItsSpotFacingIt) {
    world.engine.time().fixedStep = GetParam();
    AnimalController& animal = MakeAnimal(1, {95.f, 0.f, 100.f});
    // One frame lets the animal start up before the test takes over its state.
    world.engine.Step();
    const platform::Vector3 spot{105.f, 0.f, 100.f};
    animal.eAnimalState = EAnimalState::Walk;
    animal.StartCoroutine(animal.CoMove(spot));
    // The limit of 4 seconds ends the wait within the animal's first five seconds of standing, so
    // the walk seen here is the one started above and not a stroll of its own.
    ASSERT_TRUE(world.RunUntil([&] { return animal.eAnimalState == EAnimalState::Idle; }, 4.0));
    EXPECT_LT(platform::Vector3::Distance(animal.transform().position(), spot),
              AnimalController::kArrivedWithin);
    // The spot lies straight along +x, a turn of 90 degrees about y.
    EXPECT_NEAR(animal.transform().localEulerAngles.y, 90.f, 1e-3f);
    // Ten units at five a second.
    EXPECT_NEAR(world.now(), 2.0 + GetParam(), 2 * GetParam() + 1e-6);
}

// At five units a second a frame of 0.35 makes a stride of 1.75, far more than the arrival
// distance, so the long frames show that the walk does not step over its spot.
INSTANTIATE_TEST_SUITE_P(FrameSteps, AnimalWalkTest, ::testing::Values(1.0 / 60.0, 0.35));

TEST_F(AnimalControllerTest, AnAnimalOfNoEnclosureNeverStarts) {
    AnimalController& animal = MakeAnimal(7, {0.f, 0.f, 0.f});
    // Far longer than the five seconds after which an animal with an enclosure sets off.
    world.RunFor(60.0);
    EXPECT_EQ(animal.planeController, nullptr);
    EXPECT_EQ(animal.eAnimalState, EAnimalState::Idle);
    EXPECT_EQ(animal.transform().position(), (platform::Vector3{0.f, 0.f, 0.f}));
}

}  // namespace
