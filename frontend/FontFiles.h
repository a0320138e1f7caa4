#pragma once

#include "platform/localization/Languages.h"

namespace frontend {

// The fonts the window draws with, from Debian's fonts-noto-color-emoji, fonts-nanum, fonts-noto-cjk and
// fonts-noto-core.
inline constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr const char* kTextFontFile = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// A face in a font file: collections (.ttc) hold several, counted from 0.
struct FaceFile {
    const char* path;
    int index;
};

// NanumGothic for Latin and Korean; Noto Sans CJK TC, the fourth face of the collection, for Chinese as
// written in Taiwan; Noto Sans for Cyrillic.
constexpr FaceFile FaceFileOf(platform::Typeface typeface) {
    switch (typeface) {
        case platform::Typeface::TraditionalChinese:
            return {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3};
        case platform::Typeface::CyrillicSans:
            return {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0};
        case platform::Typeface::Gothic:
            break;
    }
    return {kTextFontFile, 0};
}

// The colour emoji font holds one bitmap strike; asking for this size gets it unscaled.
inline constexpr int kEmojiStrikeSize = 109;

}  // namespace frontend
