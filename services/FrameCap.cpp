#include "services/FrameCap.h"

#include "platform/storage/StoredSettings.h"

namespace FrameCaps {

FrameCap Stored() {
    switch (platform::StoredSettings::Current().GetInt(kSetting, static_cast<int>(FrameCap::Sixty))) {
        case static_cast<int>(FrameCap::Vsync): return FrameCap::Vsync;
        case static_cast<int>(FrameCap::Thirty): return FrameCap::Thirty;
        default: return FrameCap::Sixty;
    }
}

void Store(FrameCap cap) { platform::StoredSettings::Current().SetInt(kSetting, static_cast<int>(cap)); }

FrameCap Next(FrameCap cap) {
    switch (cap) {
        case FrameCap::Thirty: return FrameCap::Sixty;
        case FrameCap::Sixty: return FrameCap::Vsync;
        case FrameCap::Vsync: break;
    }
    return FrameCap::Thirty;
}

}  // namespace FrameCaps
