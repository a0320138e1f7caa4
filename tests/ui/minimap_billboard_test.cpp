/*
 * Builds small scenes in a real engine and checks how the minimap camera, the minimap frame,
 * billboards and emojis take their position, turn or look from the objects around them. The
 * fixture owns the engine, one tagged main camera and one object to follow, and each test adds the
 * component it needs. Changes to transforms are picked up when engine.Step() runs a frame, so the
 * tests change something, step, and then compare. Angles are in degrees, and several checks set
 * local angles against world heading under a turned parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Picture.h"
#include "ui/CameraBillboard.h"
#include "ui/Emoji.h"
#include "ui/Minimap.h"
#include "ui/MinimapCamera.h"

namespace {

using platform::Vector3;

// A main camera tilted 60 degrees down and turned 30 degrees, and a followed object on the ground.
struct ViewAids : ::testing::Test {
    // Must stay the first member: the initializers below run in declaration order and create their
    // objects in this engine, and camera in turn reads cameraObject.
    platform::Engine engine;
    platform::GameObject& cameraObject = MakeCamera();
    platform::Camera& camera = *cameraObject.GetComponent<platform::Camera>();
    platform::GameObject& followed = engine.CreateGameObject("Followed");

    // The tag is what lets an Emoji find this camera by itself; a later test takes the tag away
    // and the emoji then finds none.
    platform::GameObject& MakeCamera() {
        platform::GameObject& object = engine.CreateGameObject("Main Camera");
        object.tag = platform::Camera::kMainCameraTag;
        object.transform().localEulerAngles = {60.f, 30.f, 0.f};
        object.AddComponent<platform::Camera>();
        return object;
    }

    // Starts the camera 500 units up and sets its fields before any frame has run, so its first
    // Step already sees the followed object, the main camera and the rotate choice.
    MinimapCamera& AddMinimapCamera(bool rotate) {
        platform::GameObject& object = engine.CreateGameObject("Minimap Camera");
        object.transform().localPosition = {0.f, 500.f, 0.f};
        auto& minimap = object.AddComponent<MinimapCamera>();
        minimap.Player = &followed.transform();
        minimap.MainCamera = &camera;
        minimap.RotateWithPlayer = rotate;
        return minimap;
    }

    // Changes the heading only; the 60 degree tilt stays, so a follower that copied the tilt would
    // show it.
    void Turn(float yaw) { cameraObject.transform().localEulerAngles.y = yaw; }
};

TEST_F(ViewAids, TheMinimapCameraFollowsAtItsOwnHeightAndTurnsOnlyWhenAskedTo) {
    for (bool rotate : {true, false}) {
        SCOPED_TRACE(rotate ? "turning with the main camera" : "keeping its turn");
        // Both passes share one fixture, so the object and the heading left by the first pass are
        // put back before the second.
        followed.transform().localPosition = {10.f, 0.f, 20.f};
        Turn(30.f);
        MinimapCamera& minimap = AddMinimapCamera(rotate);
        platform::Transform& view = minimap.transform();
        engine.Step();
        EXPECT_EQ(view.position(), (Vector3{10.f, 500.f, 20.f}));
        // 90 degrees of pitch looks straight down. The heading of 30 comes from the main camera
        // even when rotate is false.
        EXPECT_EQ(view.localEulerAngles, (Vector3{90.f, 30.f, 0.f})) << "set at start either way";

        // The object also rises to 80, which tells following in x and z apart from copying the
        // whole position.
        followed.transform().localPosition = {-40.f, 80.f, -5.f};
        Turn(75.f);
        engine.Step();
        EXPECT_EQ(view.position(), (Vector3{-40.f, 500.f, -5.f})) << "raising the object leaves the height";
        EXPECT_EQ(view.localEulerAngles.y, rotate ? 75.f : 30.f);
        // The step after Destroy lets the engine finish the removal, so the next pass runs with
        // one minimap camera.
        engine.Destroy(minimap.gameObject());
        engine.Step();
    }
}

TEST_F(ViewAids, TheMinimapCameraTakesTheMainCamerasWorldHeadingUnderATurnedParent) {
    platform::GameObject& holder = engine.CreateGameObject("Holder");
    holder.transform().localEulerAngles.y = 20.f;
    MinimapCamera& minimap = AddMinimapCamera(true);
    minimap.transform().SetParent(&holder.transform(), true);
    minimap.Player = nullptr;
    engine.Step();
    // The holder is turned by 20, so the local turn has to come out as 10 to give a world heading
    // of 30. Copying the angle straight into the local turn would give 50.
    EXPECT_FLOAT_EQ(minimap.transform().yaw(), 30.f);
    EXPECT_FLOAT_EQ(minimap.transform().position().y, 500.f) << "nothing to follow: it stays put";
}

TEST_F(ViewAids, TheMinimapFrameShowsThePicturesOfItsLook) {
    for (bool round : {false, true}) {
        SCOPED_TRACE(round ? "round" : "rectangular");
        platform::GameObject& frame = engine.CreateGameObject("Minimap");
        // The rectangular border sits on the frame itself, while the mask and the round border are
        // children. The test sets none of Minimap's pointers, so the component has to find all
        // three.
        auto& rect = frame.AddComponent<platform::Picture>();
        auto& mask = engine.CreateGameObject("MinimapMask", &frame.transform()).AddComponent<platform::Picture>();
        auto& border = engine.CreateGameObject("MinimapBorder", &frame.transform()).AddComponent<platform::Picture>();
        auto& minimap = frame.AddComponent<Minimap>();
        minimap.Round = round;
        engine.Step();
        EXPECT_EQ(minimap.mRectBorder, &rect);
        EXPECT_EQ(minimap.mMapMask, &mask);
        EXPECT_EQ(minimap.mRoundBorder, &border);
        EXPECT_EQ(rect.enabled(), !round);
        EXPECT_EQ(mask.enabled(), round);
        EXPECT_EQ(border.enabled(), round);

        minimap.Round = !round;
        // No frame runs between this call and the checks: ApplySettings has to switch the pictures
        // at once.
        minimap.ApplySettings();
        EXPECT_EQ(rect.enabled(), round) << "changing the setting switches the look";
        EXPECT_EQ(mask.enabled(), !round);
    }
    auto& bare = engine.CreateGameObject("Bare").AddComponent<Minimap>();
    bare.Round = true;
    engine.Step();
    EXPECT_EQ(bare.mMapMask, nullptr) << "a frame without its pictures is left as it is";
}

TEST_F(ViewAids, ABillboardFacesTheWayTheCameraLooksWhateverItsParent) {
    platform::GameObject& sign = engine.CreateGameObject("Sign");
    sign.transform().localEulerAngles = {0.f, 0.f, 12.f};
    sign.AddComponent<CameraBillboard>().camera = &camera;
    platform::GameObject& label = engine.CreateGameObject("Label");
    platform::GameObject& holder = engine.CreateGameObject("Holder");
    holder.transform().localEulerAngles.y = 10.f;
    label.transform().SetParent(&holder.transform());
    label.AddComponent<CameraBillboard>().camera = &camera;
    engine.Step();
    // All three angles are replaced, so the sign's own roll of 12 is gone.
    EXPECT_EQ(sign.transform().localEulerAngles, (Vector3{60.f, 30.f, 0.f}));
    // The holder already adds 10 degrees, so the local heading is 30 - 10 = 20 and the world
    // heading is again 30.
    EXPECT_EQ(label.transform().localEulerAngles, (Vector3{60.f, 20.f, 0.f}));
    EXPECT_FLOAT_EQ(label.transform().yaw(), 30.f);

    Turn(-45.f);
    engine.Step();
    EXPECT_FLOAT_EQ(sign.transform().yaw(), -45.f);
    EXPECT_FLOAT_EQ(label.transform().yaw(), -45.f);
}

TEST_F(ViewAids, AnEmojiFollowsTheMainCameraOnlyWhileItsObjectIsActive) {
    platform::GameObject& bubble = engine.CreateGameObject("Emoji");
    auto& emoji = bubble.AddComponent<Emoji>();
    engine.Step();
    // The test never assigns this camera; the emoji finds it during its first frame.
    EXPECT_EQ(emoji.mainCamera, &camera);
    EXPECT_EQ(bubble.transform().localEulerAngles, (Vector3{60.f, 30.f, 0.f}));

    cameraObject.SetActive(false);
    // The transform of the inactive camera still changes, so the emoji keeping 30 shows that it
    // ignores the camera, not that the camera stood still.
    Turn(80.f);
    engine.Step();
    EXPECT_EQ(bubble.transform().localEulerAngles.y, 30.f) << "keeps its last turn";

    cameraObject.SetActive(true);
    engine.Step();
    EXPECT_EQ(bubble.transform().localEulerAngles.y, 80.f);

    engine.Destroy(cameraObject);
    // One frame to complete the removal and another in which the emoji runs with the camera
    // already gone.
    engine.Step();
    engine.Step();
    EXPECT_EQ(bubble.transform().localEulerAngles.y, 80.f) << "a camera that is gone leaves it as it was";
}

TEST_F(ViewAids, AnEmojiWithoutAMainCameraStaysAsItIs) {
    // Has to happen before the emoji's first frame, since that is when it looks for the main
    // camera.
    cameraObject.tag = "Untagged";
    platform::GameObject& bubble = engine.CreateGameObject("Emoji");
    bubble.transform().localEulerAngles = {5.f, 6.f, 7.f};
    auto& emoji = bubble.AddComponent<Emoji>();
    engine.Step();
    EXPECT_EQ(emoji.mainCamera, nullptr);
    EXPECT_EQ(bubble.transform().localEulerAngles, (Vector3{5.f, 6.f, 7.f}));
}

}  // namespace
