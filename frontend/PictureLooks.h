#pragma once

#include <memory>
#include <unordered_map>

#include "frontend/ArtLibrary.h"
#include "platform/art/Sprite.h"

namespace platform {
class NavMeshAgent;
class SpriteRenderer;
}  // namespace platform

namespace frontend {

// What a park picture is drawn with, looked up once for each picture instead of by name every frame: its art
// at the size it is shown, its animator's walking switch ("isWalking" for visitors, "Walk" for animals) and the
// walking agent it stands on.
// A look is found again when the picture's sprite or its size on screen changes, when the drawings' sheet
// starts afresh, when its object is gone (a new picture may take the old one's address), and, while it has
// no animator, every frame (an animal's animator comes with its first Start).
class PictureLooks {
public:
    struct Look {
        const ArtLibrary::Picture* image = nullptr;
        const bool* isWalking = nullptr;  // the animator's switches, or null without an animator
        const bool* walk = nullptr;
        // The walker the picture shows (a visitor's model stands on it), for the way it walks; or null.
        const platform::NavMeshAgent* agent = nullptr;

        bool walking() const { return (isWalking != nullptr && *isWalking) || (walk != nullptr && *walk); }
    };

    explicit PictureLooks(ArtLibrary& art) : _art(art) {}

    const Look& Of(const platform::SpriteRenderer& picture, PictureSize size = {});
    // Drops the looks of pictures whose objects are gone, once they clearly outnumber the `live` ones.
    void Prune(size_t live);

private:
    struct Entry {
        platform::Sprite sprite;          // what `look.image` was found for, at `size`
        PictureSize size;
        int generation = 0;               // the drawings' sheet's, when found
        std::weak_ptr<const bool> life;   // the picture's object's
        Look look;
    };
    static void FindSwitches(const platform::SpriteRenderer& picture, Look& look);

    ArtLibrary& _art;
    std::unordered_map<const platform::SpriteRenderer*, Entry> _entries;
};

}  // namespace frontend
