// The JPEG writer of the object tests, for the list's pictures.
#include "tests/objects/object_pictures.cpp"
