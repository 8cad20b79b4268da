#include "tests/objects/object_pictures.cpp"
