#pragma once
// Captions are bytes of unknown encoding: UTF-8 when they are valid UTF-8,
// otherwise the Chinese code page GBK.
#include <string>

bool IsValidUtf8(const std::string& text);

// `text` as UTF-8: unchanged when valid UTF-8, else converted from GBK with
// every byte that is not GBK shown as '?'.
std::string TextAsUtf8(const std::string& text);
