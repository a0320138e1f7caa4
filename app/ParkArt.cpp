#include "app/ParkArt.h"

#include "app/EnclosureLook.h"
#include "app/LaneLook.h"
#include "app/ParkProps.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParkLabel.h"
#include "services/AssetBundleDocument.h"
#include "simulation/ParkLayout.h"
#include "holders/Singleton.h"
#include "tables/TableManager.h"

namespace {

using platform::Color;
using platform::SpriteRenderer;

constexpr Color kPathEdge{168, 138, 92, 255};
constexpr Color kBooth{206, 120, 86, 255};
constexpr Color kCounter{240, 236, 226, 255};
constexpr Color kShop{222, 204, 160, 255};
constexpr Color kBusStop{186, 184, 176, 255};
constexpr Color kHedge{44, 88, 42, 255};

constexpr const char* kGrass = "grass";
constexpr const char* kPath = "path";
constexpr const char* kPlaza = "plaza";
constexpr const char* kSign = "sign";
constexpr const char* kPadlock = "lock";
constexpr float kGrassTile = 40.f;
constexpr float kPathTile = 20.f;
constexpr float kKerb = 3.f;  // world units of kerb on each side
constexpr float kHedgeWidth = 8.f;

constexpr float kCashierHeight = 9.f;
constexpr float kBarrierHeight = 8.f;
constexpr float kKioskHeight = 28.f;
constexpr float kBusShelterHeight = 24.f;
// The sign's board spans 0.34 to 0.94 of its height above the ground: the animal on its upper part, the
// price below it.
constexpr float kSignHeight = 26.f;
constexpr float kSignAnimalHeight = 9.f;
constexpr float kSignAnimalFoot = 0.52f;
constexpr float kSignPriceAt = 0.43f;
constexpr float kSignPriceHeight = 4.5f;
constexpr float kPadlockHeight = 5.f;
// The park camera looks down at 60 degrees, so a height above the ground shows at half its length while a
// standing picture shows its whole height: a place on the sign's face lies twice as high.
constexpr float kOnSign = 2.f;
constexpr float kSmallBusHeight = 22.f;
constexpr float kLargeBusHeight = 30.f;

// The ground is drawn in these layers, low to high.
constexpr int kHedgeOrder = -1;
constexpr int kGrassOrder = 0;
constexpr int kEdgeOrder = 1;
constexpr int kPathOrder = 2;
constexpr int kFloorOrder = 3;

bool IsPlaza(const ParkPiece& piece) { return piece.name.find("Plaza") != std::string::npos; }

SpriteRenderer& AddShape(platform::GameObject& object, platform::Vector3 size, Color color, int order) {
    auto& shape = object.AddComponent<SpriteRenderer>();
    shape.shape = SpriteRenderer::Shape::Ground;
    shape.color = color;
    shape.size = size;
    shape.sortingOrder = order;
    return shape;
}

SpriteRenderer& AddGroundPicture(platform::GameObject& object, platform::Vector3 size, const std::string& name,
                                 int order, float tile) {
    auto& shape = AddShape(object, size, Color::White(), order);
    shape.sprite = {name, static_cast<int>(EAssetBundle::item)};
    shape.tile = tile;
    return shape;
}

// A child that was already fitted is reused with whatever it carries; only a missing one is
// created, so no second child of the same name appears.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
    if (platform::Transform* found = parent.transform().Find(name)) return found->gameObject();
    return platform::Engine::Current().CreateGameObject(name, &parent.transform());
}

// A path is paved in tiles over a kerb a little wider than it; kerbs lie under every path, so where paths
// meet the paving runs on.
void DressPath(platform::GameObject& path, const ParkPiece& piece) {
    AddGroundPicture(path, piece.size, IsPlaza(piece) ? kPlaza : kPath, kPathOrder, kPathTile);
    const platform::Vector3 kerb{piece.size.x + 2 * kKerb, 0.f, piece.size.z + 2 * kKerb};
    AddShape(Child(path, "edge"), kerb, kPathEdge, kEdgeOrder);
}

// A hedge rims the grass, so where the view shows the land beyond the park (zoomed out, on the sides where
// the window is wider than the park) the park ends at an edge of its own.
void DressGround(platform::GameObject& ground, const ParkPiece& piece) {
    AddGroundPicture(ground, piece.size, kGrass, kGrassOrder, kGrassTile);
    const platform::Vector3 rim{piece.size.x + 2 * kHedgeWidth, 0.f, piece.size.z + 2 * kHedgeWidth};
    AddShape(Child(ground, "hedge"), rim, kHedge, kHedgeOrder);
}

void DressLane(platform::GameObject& lane, const ParkPiece& piece) {
    AddShape(lane, piece.size, kCounter, kFloorOrder);
    auto& cashier = Child(lane, "cashier");
    ParkArt::AddItemPicture(cashier, "cashier", kCashierHeight);
    lane.AddComponent<LaneLook>().cashier = &cashier;
    ParkArt::AddItemPicture(Child(lane, "barrier"), "barrier", kBarrierHeight);
}

std::string AnimalOf(int enclosure) {
    const auto& zoo = Singleton<TableManager>::Instance().ZooTable;
    const auto* record = zoo ? zoo->find(enclosure) : nullptr;
    return record != nullptr && *record ? (*record)->name : std::string();
}

// A locked enclosure shows a sign in front of its lot: the animal to come, with a padlock.
void DressEnclosure(platform::GameObject& enclosure, const ParkPiece& piece) {
    auto& look = enclosure.AddComponent<EnclosureLook>();
    look.enclosureNumber = std::stoi(piece.name);
    const std::string animal = AnimalOf(look.enclosureNumber);
    look.habitat = ParkArt::HabitatPicture(animal);
    look.floor = &AddGroundPicture(enclosure, piece.size, ParkArt::kLockedLot, kFloorOrder, 0.f);
    look.lock = &Child(enclosure, "lock");
    look.lock->transform().localPosition = {0.f, 0.f, -piece.size.z / 4.f};
    ParkArt::AddItemPicture(*look.lock, kSign, kSignHeight);
    auto& figure = Child(*look.lock, "animal");
    figure.transform().localPosition = {0.f, kSignHeight * kSignAnimalFoot * kOnSign, -0.5f};
    auto& picture = figure.AddComponent<SpriteRenderer>();
    picture.sprite = {animal, static_cast<int>(EAssetBundle::animal)};
    picture.size = {kSignAnimalHeight, kSignAnimalHeight, kSignAnimalHeight};
    auto& padlock = Child(*look.lock, "padlock");
    padlock.transform().localPosition = {kSignHeight * 0.3f, kSignHeight * 0.72f * kOnSign, -0.8f};
    ParkArt::AddItemPicture(padlock, kPadlock, kPadlockHeight);
    auto& price = Child(*look.lock, "price");
    price.transform().localPosition = {0.f, kSignHeight * kSignPriceAt * kOnSign, -0.5f};
    look.price = &price.AddComponent<platform::ParkLabel>();
    look.price->height = kSignPriceHeight;
    look.Update();
}

// Both cars show the same picture and differ only in height, 22 against 30.
void DressBus(platform::GameObject& bus) {
    ParkArt::AddItemPicture(Child(bus, "smallcar"), "bus", kSmallBusHeight);
    ParkArt::AddItemPicture(Child(bus, "largecar"), "bus", kLargeBusHeight);
}

void DressPiece(platform::GameObject& object, const ParkPiece& piece) {
    switch (piece.kind) {
        case ParkPieceKind::Ground: DressGround(object, piece); break;
        case ParkPieceKind::Path: DressPath(object, piece); break;
        case ParkPieceKind::Lane: DressLane(object, piece); break;
        case ParkPieceKind::Enclosure: DressEnclosure(object, piece); break;
        case ParkPieceKind::Building: AddShape(object, piece.size, kBooth, kFloorOrder); break;
        case ParkPieceKind::Shop:
            AddShape(object, piece.size, kShop, kFloorOrder);
            ParkArt::AddItemPicture(Child(object, "sign"), ParkArt::KioskPicture(piece.name), kKioskHeight);
            break;
        case ParkPieceKind::BusStop:
            AddShape(object, piece.size, kBusStop, kFloorOrder);
            ParkArt::AddItemPicture(Child(object, "sign"), "busstop", kBusShelterHeight);
            break;
        case ParkPieceKind::Bus: DressBus(object); break;
        case ParkPieceKind::Point:
        case ParkPieceKind::Arrival: break;
    }
}

void PlaceProps(platform::Transform& park) {
    int number = 0;
    for (const ParkProps::Prop& prop : ParkProps::All()) {
        auto& object = platform::Engine::Current().CreateGameObject(prop.picture + std::to_string(++number), &park);
        object.transform().SetPosition(prop.at);
        ParkArt::AddItemPicture(object, prop.picture, prop.height);
    }
}

SpriteRenderer& AddPicture(platform::GameObject& object, EAssetBundle bundle, const std::string& name,
                           float height) {
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.shape = SpriteRenderer::Shape::Standing;
    picture.sprite = {name, static_cast<int>(bundle)};
    picture.size = {height, height, height};
    return picture;
}

}  // namespace

namespace ParkArt {

SpriteRenderer& AddItemPicture(platform::GameObject& object, const std::string& name, float height) {
    return AddPicture(object, EAssetBundle::item, name, height);
}

std::string HabitatPicture(const std::string& animal) { return "habitat_" + animal; }

std::string KioskPicture(const std::string& shop) { return "kiosk_" + shop; }

void Dress(const ParkLayout& layout, platform::Transform& park) {
    for (const ParkPiece& piece : layout.pieces()) {
        if (platform::Transform* object = park.Find(piece.name)) DressPiece(object->gameObject(), piece);
    }
    PlaceProps(park);
}

std::set<std::string> PictureNames(const ParkLayout& layout, const ZooRows& zoo) {
    std::set<std::string> names{kGrass, kPath, kPlaza, kSign, kPadlock, kLockedLot, "cashier", "barrier", "bus",
                                kOpenBus, kCoin, kSparkle};
    for (const ParkPiece& piece : layout.pieces()) {
        if (piece.kind == ParkPieceKind::Shop) names.insert(KioskPicture(piece.name));
        if (piece.kind == ParkPieceKind::BusStop) names.insert("busstop");
    }
    for (const auto& [key, record] : zoo)
        if (record) names.insert(HabitatPicture(record->name));
    for (const ParkProps::Prop& prop : ParkProps::All()) names.insert(prop.picture);
    return names;
}

}  // namespace ParkArt
