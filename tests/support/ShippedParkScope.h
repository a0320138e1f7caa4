#pragma once

#include <filesystem>

#include "economy/GameDocument.h"
#include "platform/engine/Clock.h"
#include "platform/resources/TextResources.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "player/SaveLoadController.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace testsupport {

// The shipped content with the data, settings and saves of a scratch folder, signed in as a guest, as a new
// start of the program finds them; the content root, folders and clock are put back at the end.
class ShippedParkScope {
public:
    ShippedParkScope() = default;
    ShippedParkScope(const ShippedParkScope&) = delete;
    ShippedParkScope& operator=(const ShippedParkScope&) = delete;
    ~ShippedParkScope() {
        platform::Clock::Unpin();
        platform::DataPaths::UseDefaultFolders();
        platform::TextResources::SetRoot(_previousRoot);
        Singleton<TableManager>::Instance().Init([] {});
    }

    // The folders opened and the tables read again, no scene current: what a start of the program begins with.
    void StartAfresh() const {
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        platform::DataPaths::UseDataDir(_data.path());
        platform::StoredSettings::Open(_data.path()).SetInt("login", 3);
        Singleton<SaveLoadController>::Instance().Open(_data.path());
        Singleton<TableManager>::Instance().Init([] {});
        Singleton<GameDocument>::Instance().PrevScene.clear();
        Singleton<GameDocument>::Instance().CurrentScene.clear();
    }
    const std::filesystem::path& data() const { return _data.path(); }

private:
    TempDir _data;
    std::filesystem::path _previousRoot = platform::TextResources::Root();
};

}  // namespace testsupport
