#pragma once

#include <string>

namespace frontend {

// Edits of a text field's UTF-8 text, as the keyboard makes them.

// The text without its last character (all the bytes of it).
std::string WithoutLastCharacter(std::string text);

// Text from the clipboard as it may go into a field: whole UTF-8 characters only, without control
// characters (line breaks and tabs included), so a paste can never put a broken byte or a new line into a name.
std::string PastableText(const std::string& text);

}  // namespace frontend
