#pragma once
// File access and paths.

// Joins a folder and a file name ("folder/file", or the file alone when the folder is null or
// empty) into one shared 512-character buffer that the next call overwrites; callers use the
// result at once. Over-long results are cut to fit the buffer.
const char* GetPath(const char* file, const char* folder);
