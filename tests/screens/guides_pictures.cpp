// The object tests' JPEG writer, for the pictures of the guides scene.
#include "tests/objects/object_pictures.cpp"
