#include "economy/GameDocument.h"

#include "platform/resources/TextResources.h"

// On the desktop the packed content is the content folder the game was started with.
std::string GameDocument::GetDataPath() const { return platform::TextResources::Root().string(); }
