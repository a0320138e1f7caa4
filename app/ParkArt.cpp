/*
 * Gives the objects of an already built park their looks. Dress finds each layout piece by name,
 * DressPiece chooses what to add by the piece's kind, and the helpers below it lay flat shapes or
 * put up standing pictures, mostly on child objects. The trees belong to no piece and are created
 * afterwards from a fixed table. Dress is meant to run once per built park, since each call adds
 * its components and trees anew.
 */
#include "app/ParkArt.h"

#include <array>

#include "app/EnclosureLook.h"
#include "app/LaneLook.h"
#include "platform/engine/Engine.h"
#include "services/AssetBundleDocument.h"
#include "simulation/ParkLayout.h"

namespace {

using platform::Color;
using platform::SpriteRenderer;

constexpr Color kGrass{96, 172, 82, 255};
constexpr Color kPath{226, 206, 160, 255};
constexpr Color kBooth{206, 120, 86, 255};
constexpr Color kCounter{240, 236, 226, 255};
constexpr Color kShop{244, 214, 120, 255};
constexpr Color kBusStop{120, 150, 210, 255};

constexpr float kCashierHeight = 9.f;
constexpr float kBarrierHeight = 8.f;
constexpr float kShopSignHeight = 22.f;
constexpr float kLockHeight = 20.f;
constexpr float kSmallBusHeight = 22.f;
constexpr float kLargeBusHeight = 30.f;
constexpr float kTreeHeight = 24.f;

// Trees along the fence, out of the visitors' way.
constexpr std::array<platform::Vector3, 12> kTrees{{{-445, 0, 440}, {-445, 0, 300}, {-445, 0, 150},
                                                    {-445, 0, 0},   {-445, 0, -150}, {-445, 0, -300},
                                                    {105, 0, 440},  {105, 0, 300},   {105, 0, 150},
                                                    {105, 0, 0},    {105, 0, -150},  {105, 0, -300}}};

// The flat shape takes the piece's own size. Callers pass order 0 for ground, 1 for paths and 2
// for what lies on them, which keeps overlapping shapes layered.
SpriteRenderer& AddShape(platform::GameObject& object, const ParkPiece& piece, Color color, int order) {
    auto& shape = object.AddComponent<SpriteRenderer>();
    shape.shape = SpriteRenderer::Shape::Ground;
    shape.color = color;
    shape.size = piece.size;
    shape.sortingOrder = order;
    return shape;
}

// A child that was already fitted is reused with whatever it carries; only a missing one is
// created, so no second child of the same name appears.
platform::GameObject& Child(platform::GameObject& parent, const std::string& name) {
    if (platform::Transform* found = parent.transform().Find(name)) return found->gameObject();
    return platform::Engine::Current().CreateGameObject(name, &parent.transform());
}

void DressLane(platform::GameObject& lane, const ParkPiece& piece) {
    AddShape(lane, piece, kCounter, 2);
    auto& cashier = Child(lane, "cashier");
    ParkArt::AddItemPicture(cashier, "cashier", kCashierHeight);
    lane.AddComponent<LaneLook>().cashier = &cashier;
    ParkArt::AddItemPicture(Child(lane, "barrier"), "barrier", kBarrierHeight);
}

void DressEnclosure(platform::GameObject& enclosure, const ParkPiece& piece) {
    auto& look = enclosure.AddComponent<EnclosureLook>();
    // An enclosure's name doubles as its number: "3" gives 3. A name that doesn't start with a
    // number makes std::stoi throw.
    look.enclosureNumber = std::stoi(piece.name);
    look.floor = &AddShape(enclosure, piece, kGrass, 2);
    look.lock = &Child(enclosure, "lock");
    ParkArt::AddItemPicture(*look.lock, "lock", kLockHeight);
    // Called by hand once number, floor and lock are set, so the first look need not wait for the
    // engine's own update.
    look.Update();
}

// Both cars show the same picture and differ only in height, 22 against 30.
void DressBus(platform::GameObject& bus) {
    ParkArt::AddItemPicture(Child(bus, "smallcar"), "bus", kSmallBusHeight);
    ParkArt::AddItemPicture(Child(bus, "largecar"), "bus", kLargeBusHeight);
}

void DressPiece(platform::GameObject& object, const ParkPiece& piece) {
    switch (piece.kind) {
        case ParkPieceKind::Ground: AddShape(object, piece, kGrass, 0); break;
        case ParkPieceKind::Path: AddShape(object, piece, kPath, 1); break;
        case ParkPieceKind::Lane: DressLane(object, piece); break;
        case ParkPieceKind::Enclosure: DressEnclosure(object, piece); break;
        case ParkPieceKind::Building: AddShape(object, piece, kBooth, 2); break;
        case ParkPieceKind::Shop:
            AddShape(object, piece, kShop, 2);
            // The shop's piece name is also its picture's name, so renaming the piece changes the
            // sign.
            ParkArt::AddItemPicture(Child(object, "sign"), piece.name, kShopSignHeight);
            break;
        case ParkPieceKind::BusStop:
            AddShape(object, piece, kBusStop, 2);
            ParkArt::AddItemPicture(Child(object, "sign"), "busstop", kShopSignHeight);
            break;
        case ParkPieceKind::Bus: DressBus(object); break;
        // These kinds only mark places and get no look.
        case ParkPieceKind::Point:
        case ParkPieceKind::Arrival: break;
    }
}

void PlantTrees(platform::Transform& park) {
    for (size_t i = 0; i < kTrees.size(); ++i) {
        auto& tree = platform::Engine::Current().CreateGameObject("tree" + std::to_string(i + 1), &park);
        tree.transform().SetPosition(kTrees[i]);
        // Indexes 1, 4, 7 and 10 (tree2, tree5, tree8 and tree11) become flowers 12 units tall;
        // the other eight are trees of 24.
        ParkArt::AddItemPicture(tree, i % 3 == 1 ? "flower" : "tree", i % 3 == 1 ? kTreeHeight / 2 : kTreeHeight);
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

void Dress(const ParkLayout& layout, platform::Transform& park) {
    for (const ParkPiece& piece : layout.pieces()) {
        // A piece without an object under the park is skipped silently.
        if (platform::Transform* object = park.Find(piece.name)) DressPiece(object->gameObject(), piece);
    }
    PlantTrees(park);
}

}  // namespace ParkArt
