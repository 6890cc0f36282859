#pragma once
// The user's folders (data, runs, settings) are made on first use, with
// every missing folder on the way.
#include <string>

// Makes `folder` and each missing folder above it (mode 0755). True when
// `folder` is a folder afterwards, also when it was one already.
bool makeFolders(const std::string& folder);
