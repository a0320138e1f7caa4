#pragma once

namespace frontend {

// The fonts the window draws with, from Debian's fonts-noto-color-emoji and fonts-nanum.
inline constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
inline constexpr const char* kTextFontFile = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
inline constexpr const char* kBoldTextFontFile = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

// The colour emoji font holds one bitmap strike; asking for this size gets it unscaled.
inline constexpr int kEmojiStrikeSize = 109;

}  // namespace frontend
