#include "app/MainSceneBuilder.h"

#include "app/MainCameraBuilder.h"
#include "app/MainController.h"
#include "app/ParkArt.h"
#include "app/ParkReload.h"
#include "app/TouchCamera.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSurfaceCache.h"
#include "platform/storage/DataPaths.h"
#include "platform/widgets/Picture.h"
#include "simulation/BillingPointController.h"
#include "simulation/HumanController.h"
#include "simulation/ParkLayout.h"
#include "simulation/RespawnController.h"
#include "simulation/ZooPlaneController.h"
#include "tables/TableManager.h"
#include "rewards/AttendLayout.h"
#include "rewards/OfflineLayout.h"
#include "rewards/RewardScreens.h"
#include "screens/AroundViewLayout.h"
#include "screens/BoatLayout.h"
#include "screens/LanesLayout.h"
#include "screens/DiamondShopLayout.h"
#include "screens/MainHudLayout.h"
#include "screens/QuestLayout.h"
#include "screens/SequenceLayout.h"
#include "screens/ShopLayout.h"
#include "screens/ZooInfoLayout.h"
#include "settings/InputNameLayout.h"
#include "ui/Emoji.h"
#include "app/RewardedAdCard.h"
#include "app/TouchCamera.h"
#include "ui/StandardScreens.h"
#include "settings/SettingsScreens.h"
#include "settings/optionUI.h"
#include "ui/TutorialLayout.h"

namespace {

constexpr float kVisitorSpeed = HumanController::kParkWalkingSpeed;
// The bored look floats over a visitor's head.
constexpr float kEmojiHeight = 7.f;
constexpr float kEmojiAbove = 15.f;

// Turns a layout entry into its scene object. A missing name throws here, so the Fit functions
// never handle a null.
platform::Transform& Piece(platform::Transform& park, const ParkPiece& piece) {
    platform::Transform* found = park.Find(piece.name);
    if (found == nullptr) throw ParkLayoutError("the park has no object \"" + piece.name + "\"");
    return *found;
}

// The layout's order decides the lane numbers: MainController::RegisterLanes gives
// billingpoints[0] the number 1, billingpoints[1] the number 2, and so on. Those numbers are the
// keys of the saved open or closed state, so reordering the lanes would attach saved states to
// other lanes.
void FitLanes(const ParkLayout& layout, platform::Transform& park, MainController& main) {
    auto& engine = platform::Engine::Current();
    for (const ParkPiece* piece : layout.OfKind(ParkPieceKind::Lane)) {
        platform::Transform& object = Piece(park, *piece);
        auto& lane = object.gameObject().AddComponent<BillingPointController>();
        lane.progressImg = &engine.CreateGameObject("progress", &object).AddComponent<platform::Picture>();
        lane.progressImg->SetFillAmount(0.f);
        lane.barrigateTr = &engine.CreateGameObject("barrier", &object);
        main.billingpoints.push_back(&lane);
    }
}

// Adds only the component. MainController::RegisterEnclosures later reads the key from the
// object's name with std::stoi, so an enclosure's name must start with its number.
void FitEnclosures(const ParkLayout& layout, platform::Transform& park) {
    for (const ParkPiece* piece : layout.OfKind(ParkPieceKind::Enclosure)) {
        Piece(park, *piece).gameObject().AddComponent<ZooPlaneController>();
    }
}

void FitBus(const ParkLayout& layout, platform::Transform& park) {
    auto& engine = platform::Engine::Current();
    auto& spawner = Piece(park, layout.Arrival()).gameObject().AddComponent<RespawnController>();
    const auto buses = layout.OfKind(ParkPieceKind::Bus);
    // A layout without a bus still gets its spawner, only with no vehicles assigned; of several
    // buses the first is used.
    if (buses.empty()) return;
    platform::Transform& bus = Piece(park, *buses.front());
    spawner.boat = &bus.gameObject();
    spawner.smallcar = &engine.CreateGameObject("smallcar", &bus);
    spawner.largecar = &engine.CreateGameObject("largecar", &bus);
}

// The park camera keeps the ground in view, with a little of the land beyond it, so the signs and trees that
// stand at the ground's edge are seen whole.
constexpr float kGroundMargin = 30.f;

void FitCamera(const ParkLayout& layout) {
    auto* camera = platform::Engine::Current().FindObjectOfType<TouchCamera>();
    if (camera == nullptr) return;
    const ParkPiece& ground = layout.Ground();
    // The ground's position is taken as its centre. A ground 400 wide at x = -170, for example,
    // gives halfX = 200 + 30 = 230 and a range from -400 to 60.
    const float halfX = ground.size.x / 2.f + kGroundMargin;
    const float halfZ = ground.size.z / 2.f + kGroundMargin;
    camera->ground = TouchCamera::GroundArea{ground.position.x - halfX, ground.position.x + halfX,
                                             ground.position.z - halfZ, ground.position.z + halfZ};
}

void MakeVisitorTemplate(platform::Transform& park, MainController& main) {
    auto& engine = platform::Engine::Current();
    main.humanParent = &engine.CreateGameObject("Humans", &park).transform();
    main.animalParent = &engine.CreateGameObject("Animals", &park).transform();
    main.humanObject = &engine.CreateGameObject("Human", &park);
    main.humanObject->AddComponent<platform::NavMeshAgent>().speed = kVisitorSpeed;
    main.humanObject->AddComponent<HumanController>();
    auto& emoji = engine.CreateGameObject("emoji", &main.humanObject->transform());
    emoji.transform().localPosition = {0.f, kEmojiAbove, 0.f};
    ParkArt::AddItemPicture(emoji, "angry", kEmojiHeight);
    emoji.AddComponent<Emoji>();
    // Switched off once it is fully fitted: this object is the pattern that
    // MainController::FillPool hands to the visitor pool, not a visitor itself.
    main.humanObject->SetActive(false);
}

void BuildPark(platform::Transform& park, MainController& main) {
    const auto& zooTable = Singleton<TableManager>::Instance().ZooTable;
    // Reported as a layout error so that a missing table takes the same way out as a bad layout,
    // through the catch in BuildMainScene.
    if (!zooTable) throw ParkLayoutError("the zoo table is not loaded, so the park's enclosures cannot be checked");
    const ParkLayout layout = ParkLayout::Load(*zooTable);
    // Must come before the Fit steps, because Piece finds only objects that already exist.
    layout.BuildScene(park);
    // The walkable surface is kept between runs: building it is the slowest step of reaching the park.
    platform::NavigationSurfaceCache cache(platform::DataPaths::CacheFolder());
    // The controller owns the surface, so it outlives this function and goes when the controller
    // does.
    main.surface = layout.BuildSurface(cache);
    main.surface->MakeCurrent();
    FitLanes(layout, park, main);
    FitEnclosures(layout, park);
    FitBus(layout, park);
    FitCamera(layout);
    ParkArt::Dress(layout, park);
    MakeVisitorTemplate(park, main);
}

}  // namespace

void BuildMainScene(platform::Scene& scene) {
    auto& engine = platform::Engine::Current();
    auto& main = engine.CreateGameObject("MainController", nullptr, &scene).AddComponent<MainController>();
    auto& canvas = engine.CreateGameObject("Canvas", nullptr, &scene).transform();
    StandardScreens::Create(engine, &canvas);
    mainUI& hud = MainHudLayout::Create(engine, &canvas);
    // The milestone panel stands with the HUD, under every dialog: in a small window a dialog's corner reaches it.
    SequenceLayout::Create(engine, &canvas);
    RewardScreens::Create(engine, &canvas, &hud);
    SettingsScreens::Create(engine, &canvas).option->reloadPark = [](std::string told) {
        Singleton<ParkReload>::Instance().Request(std::move(told));
    };
    zooinfoUI& zooinfo = ZooInfoLayout::Create(engine, &canvas);
    AroundViewLayout::Create(engine, &canvas, scene);
    LanesLayout::Create(engine, &canvas);
    BoatLayout::Create(engine, &canvas);
    ShopLayout::Create(engine, &canvas);
    DiamondShopLayout::Create(engine, &canvas);
    QuestLayout::Create(engine, &canvas);
    RewardedAdCard::Create(engine, &canvas);
    // The first screens of a session: the name, the day's attendance, the offline takings, the tutorial.
    InputNameLayout::Create(engine, &canvas);
    AttendLayout::Create(engine, &canvas);
    OfflineLayout::Create(engine, &canvas);
    TutorialUI& tutorial = *TutorialLayout::Create(engine, &canvas).tutorial;
    TouchCamera* touch = BuildMainCamera(engine, scene).GetComponent<TouchCamera>();
    tutorial.moveCamera = [touch](const platform::Vector3& place) { touch->ScrollToForTutorial(place); };
    auto& park = engine.CreateGameObject("Park", nullptr, &scene);
    try {
        BuildPark(park.transform(), main);
    } catch (const ParkLayoutError& error) {
        main.layoutError = error.what();
        platform::Log::Error(error.what());
    }
    // The enclosure screen places its models where the set-up places those of the saved animals.
    zooinfo.animalTr = main.animalParent;
}
