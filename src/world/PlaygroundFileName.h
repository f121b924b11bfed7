#pragma once
// The one check that a playground file name may become part of a path: "playground_" + name +
// ".xml" where the name is 1 to 79 characters of A-Z a-z 0-9 space _ - . and holds no "..".
// Names from files and from the network peer are never trusted further than this.
#include <string>

bool IsSafePlaygroundFileName(const std::string& fileName);
