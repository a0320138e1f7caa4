#include "frontend/PictureLooks.h"

#include <iterator>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace frontend {

const PictureLooks::Look& PictureLooks::Of(const platform::SpriteRenderer& picture) {
    auto [found, made] = _entries.try_emplace(&picture);
    Entry& entry = found->second;
    if (made || entry.life.expired() || entry.sprite != picture.sprite || entry.look.isWalking == nullptr)
        Find(picture, entry);
    return entry.look;
}

void PictureLooks::Find(const platform::SpriteRenderer& picture, Entry& entry) {
    const platform::GameObject& object = picture.gameObject();
    entry.sprite = picture.sprite;
    entry.life = object.LifeToken();
    entry.look.image = &_art.Find(picture.sprite);
    const auto* animator = object.GetComponent<platform::Animator>();
    entry.look.isWalking = animator != nullptr ? &animator->Flag("isWalking") : nullptr;
    entry.look.walk = animator != nullptr ? &animator->Flag("Walk") : nullptr;
}

void PictureLooks::Prune(size_t live) {
    if (_entries.size() <= 2 * live + 64) return;
    for (auto it = _entries.begin(); it != _entries.end();)
        it = it->second.life.expired() ? _entries.erase(it) : std::next(it);
}

}  // namespace frontend
