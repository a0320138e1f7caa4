#pragma once

#include <string>
#include <vector>

#include "platform/localization/Languages.h"

namespace frontend {

// A font file's bytes, read once and kept for the life of the program: the atlas reads its faces from them at
// every build without copying them.
struct FaceBytes {
    const std::vector<unsigned char>* bytes = nullptr;  // none when the file cannot be read
    int index = 0;
};
FaceBytes LoadFace(platform::Typeface typeface);

// The faces a text of `language` is drawn from, first to last: the language's own, then the others for a
// name typed in another script (Latin and Korean, Cyrillic). The Chinese face is large (a 19 MB collection),
// so it joins only for Chinese or once a Chinese character is drawn (`withChinese`).
std::vector<platform::Typeface> FaceOrder(const std::string& language, bool withChinese);

// Whether the character is a Chinese ideograph or CJK punctuation, which only the Chinese face has in full.
bool IsChineseCharacter(unsigned int c);

}  // namespace frontend
