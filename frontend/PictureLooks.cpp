#include "frontend/PictureLooks.h"

#include <iterator>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/navigation/NavMeshAgent.h"

namespace frontend {

const PictureLooks::Look& PictureLooks::Of(const platform::SpriteRenderer& picture, PictureSize size) {
    auto [found, made] = _entries.try_emplace(&picture);
    Entry& entry = found->second;
    const bool gone = !made && entry.life.expired();
    if (made || gone || entry.sprite != picture.sprite || entry.size.height != size.height ||
        entry.size.squash != size.squash || entry.generation != _art.drawingsGeneration()) {
        entry.sprite = picture.sprite;
        entry.size = size;
        entry.generation = _art.drawingsGeneration();
        entry.look.image = &_art.Find(picture.sprite, size);
    }
    if (made || gone) {
        entry.life = picture.gameObject().LifeToken();
        entry.look.isWalking = nullptr;
        entry.look.walk = nullptr;
        entry.look.agent = nullptr;
    }
    if (entry.look.isWalking == nullptr) FindSwitches(picture, entry.look);
    return entry.look;
}

void PictureLooks::FindSwitches(const platform::SpriteRenderer& picture, Look& look) {
    const auto* animator = picture.gameObject().GetComponent<platform::Animator>();
    if (animator == nullptr) return;
    look.isWalking = &animator->Flag("isWalking");
    look.walk = &animator->Flag("Walk");
    if (const platform::Transform* walker = picture.transform().parent())
        look.agent = walker->gameObject().GetComponent<platform::NavMeshAgent>();
}

void PictureLooks::Prune(size_t live) {
    if (_entries.size() <= 2 * live + 64) return;
    for (auto it = _entries.begin(); it != _entries.end();)
        it = it->second.life.expired() ? _entries.erase(it) : std::next(it);
}

}  // namespace frontend
