#include "player/SaveLoadController.h"

#include <utility>

#include "platform/Log.h"
#include "platform/storage/DataPaths.h"
#include "player/DataManager.h"
#include "player/RecordWriter.h"
#include "tables/TableManager.h"

platform::SaveFile& SaveLoadController::file() {
    if (!_file) Open(platform::DataPaths::DataFolder());
    return *_file;
}

void SaveLoadController::Open(const std::filesystem::path& folder) {
    _file = std::make_unique<platform::SaveFile>(folder / kFileName);
    _problemToTell = _file->LoadProblem();
    if (_problemToTell) platform::Log::Warning(*_problemToTell);
}

void SaveLoadController::SavePlayer(ESaveType type) {
    RecordWriter(file(), Singleton<DataManager>::Instance().USER, Singleton<TableManager>::Instance())
        .Write(type);
}

std::optional<std::string> SaveLoadController::TakeLoadProblem() {
    file();  // opening is what finds the problem
    return std::exchange(_problemToTell, std::nullopt);
}
