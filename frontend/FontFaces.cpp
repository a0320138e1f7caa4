#include "frontend/FontFaces.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "frontend/FontFiles.h"
#include "platform/Log.h"

namespace frontend {

FaceBytes LoadFace(platform::Typeface typeface) {
    static std::map<platform::Typeface, std::vector<unsigned char>> read;
    const FaceFile file = FaceFileOf(typeface);
    auto [held, added] = read.try_emplace(typeface);
    if (added) {
        std::ifstream in(file.path, std::ios::binary);
        held->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (held->second.empty()) platform::Log::Warning(std::string("the text font did not open: ") + file.path);
    }
    if (held->second.empty()) return {};
    return {&held->second, file.index};
}

std::vector<platform::Typeface> FaceOrder(const std::string& language, bool withChinese) {
    const platform::Language* known = platform::FindLanguage(language);
    std::vector<platform::Typeface> order{known != nullptr ? known->typeface : platform::Typeface::Gothic};
    for (platform::Typeface other : {platform::Typeface::Gothic, platform::Typeface::CyrillicSans})
        if (std::find(order.begin(), order.end(), other) == order.end()) order.push_back(other);
    if (withChinese && order.front() != platform::Typeface::TraditionalChinese)
        order.push_back(platform::Typeface::TraditionalChinese);
    return order;
}

bool IsChineseCharacter(unsigned int c) {
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3100 && c <= 0x312F) || (c >= 0x3400 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

}  // namespace frontend
