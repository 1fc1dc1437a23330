#pragma once
// Internal to the files: what the file system allows with a name, asked the same way by the
// destination checks, the staging and the placing of files.

#include <sys/stat.h>

#include <string>

// The folder a path lies in: "." for a bare name, "/" for one at the root.
std::string FolderOf(const std::string& path);

// The system's words for an errno value.
std::string Reason(int error);

// In a sticky folder (a shared one, as the system's temporary folder is) only the owner of a file
// or of the folder, or a process that may override owners, may rename it away or over it.
bool MayReplaceIn(const struct stat& folder, const struct stat& file);

// The file's append-only and immutable flags, which forbid replacing it even to root; 0 where
// the file system has no such flags or the file cannot be opened to ask.
unsigned ProtectionFlags(const std::string& path, bool folder);
