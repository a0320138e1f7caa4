#include <gtest/gtest.h>

#include "app/MainCameraBuilder.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/GestureService.h"
#include "ui/MinimapCamera.h"
#include "app/TouchCamera.h"

namespace {

TEST(MainCameraBuilder, TheParkViewOpensOnTheEntrancePlazaWithTheMinimapAboveIt) {
    platform::Engine engine;
    platform::GameObject* built = nullptr;
    engine.scenes().RegisterScene("Park", [&](platform::Scene& scene) { built = &BuildMainCamera(engine, scene); });
    engine.scenes().LoadScene("Park");
    const size_t handlersBefore = platform::GestureService::Current().HandlerCount();
    engine.Step();

    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name, "Main Camera");
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->gameObject(), built);
    EXPECT_EQ(camera->orthographicSize, 200.f);
    const platform::Vector3 centre = camera->ScreenToGround(camera->pixelWidth / 2.f, camera->pixelHeight / 2.f);
    EXPECT_NEAR(centre.x, -185.f, 1e-3f);
    EXPECT_NEAR(centre.z, 315.f, 1e-2f);
    EXPECT_EQ(built->transform().position().y, 200.f);
    ASSERT_NE(built->GetComponent<TouchCamera>(), nullptr);
    EXPECT_EQ(platform::GestureService::Current().HandlerCount(), handlersBefore + 5) << "the touch controls listen";

    platform::GameObject* minimapObject = engine.Find("Minimap Camera");
    ASSERT_NE(minimapObject, nullptr);
    const auto* minimap = minimapObject->GetComponent<MinimapCamera>();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(minimap->MainCamera, camera);
    EXPECT_EQ(minimap->Player, &built->transform());
    EXPECT_TRUE(minimap->RotateWithPlayer);
    EXPECT_EQ(minimapObject->GetComponent<platform::Camera>()->orthographicSize, 400.f);

    built->transform().localPosition.x += 30.f;
    built->transform().localEulerAngles.y = 15.f;
    engine.Step();
    const platform::Vector3 above = minimapObject->transform().position();
    EXPECT_EQ(above.x, built->transform().position().x);
    EXPECT_EQ(above.z, built->transform().position().z);
    EXPECT_EQ(above.y, 500.f);
    EXPECT_EQ(minimapObject->transform().localEulerAngles, (platform::Vector3{90.f, 15.f, 0.f}));
}

}  // namespace
