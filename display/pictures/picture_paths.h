// Where pictures are found: the picture folder prefix put in front of every
// picture name (the bitmap root the data paths locate, ending in "\"), and
// the packed-bitmap flag of PARAM.DAT's #USECOMPRESSEDBITMAPFILE, under
// which picture names are used as paths without the prefix.
#pragma once

#include <cstdio>
#include <string>

// The prefix of picture names; the data-path code sets it to the bitmap
// root once it has found the media. Empty until then.
void SetPictureFolderPrefix(const std::string& prefix);
const std::string& GetPictureFolderPrefix();

// The path a picture name is loaded from: the prefix and the name, or the
// name alone while the packed-bitmap flag is set.
std::string PicturePath(const char* name);

// The packed-bitmap flag, and the two packed files opened with it. Nothing
// reads the files: the flag's only effect is on the picture paths.
extern int GUseCompressedBitmapFile;
extern FILE* gPackedBitmapFile;      // "bit.pk"
extern FILE* gPackedBitmapListFile;  // "bit.pkl"

// Opens "bit.pk" and "bit.pkl" from the current folder (either may be
// missing), stores the flag and, when it is set, empties the picture folder
// prefix. Handles still open from an earlier call are closed first.
void OpenPackedBitmapFiles(int flag);
// Closes whichever packed file is open.
void ClosePackedBitmapFiles();
