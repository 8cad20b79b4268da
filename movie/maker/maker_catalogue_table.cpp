#include "movie/maker/maker_catalogue.h"

// Icon names differ from strip names in letter case and an added "s";
// slots 20 and 25 name their strips like slots 2 and 0, in their own folder.
const std::array<MovieCatalogueLine, kMovieCatalogueObjects> kMovieCatalogue = {{
    // Critters.
    {0, "Frogs.jpg", "Frog.jpg", 16, 1, 0.8f, 12, 45},
    {1, "Betls.jpg", "Betl.jpg", 16, 1, 0.8f, 45, 90},
    {2, "Crabs.jpg", "Crab.jpg", 16, 1, 0.75f, 12, 135},
    {3, "Pengs.jpg", "Peng.jpg", 16, 1, 0.7f, 44, 179},
    {4, "Trtls.jpg", "Trtl.jpg", 16, 1, 0.75f, 13, 218},
    {5, "Snals.jpg", "Snal.jpg", 16, 1, 0.7f, 40, 243},
    {6, "Spids.jpg", "Spid.jpg", 16, 1, 0.7f, 12, 280},
    {7, "Octos.jpg", "Octo.jpg", 16, 1, 0.65f, 43, 294},
    {8, "BlwFs.jpg", "BlwF.jpg", 16, 1, 0.65f, 10, 306},
    {9, "BFlys.jpg", "BFly.jpg", 16, 1, 0.7f, 45, 330},
    // Farm animals.
    {10, "Bunnys.jpg", "Bunny.jpg", 5, 1, 0.7f, 19, 58},
    {11, "Cats.jpg", "Cat.jpg", 14, 1, 0.9f, 31, 94},
    {12, "Chics.jpg", "Chic.jpg", 4, 1, 0.7f, 18, 142},
    {13, "Dinos.jpg", "Dino.jpg", 4, 1, 0.9f, 19, 169},
    {14, "Doves.jpg", "Dove.jpg", 14, 1, 0.82f, 16, 209},
    {15, "Elephnts.jpg", "Elephnt.jpg", 9, 1, 0.7f, 33, 245},
    {16, "Giraffes.jpg", "Giraffe.jpg", 5, 1, 0.5f, 17, 273},
    {17, "Lambs.jpg", "Lamb.jpg", 4, 1, 0.6f, 25, 323},
    // Water animals.
    {20, "crabs.jpg", "Crab.jpg", 8, 1, 1.2f, 8, 51},
    {21, "fishBls.jpg", "FishBl.jpg", 11, 1, 0.7f, 46, 93},
    {22, "fishGrs.jpg", "FishGr.jpg", 11, 1, 0.6f, 12, 138},
    {23, "fishRds.jpg", "FishRd.jpg", 7, 1, 0.55f, 18, 190},
    {24, "fishYls.jpg", "FishYl.jpg", 9, 1, 0.5f, 20, 232},
    {25, "frogs.jpg", "Frog.jpg", 6, 1, 0.75f, 20, 288},
    {26, "Tadpols.jpg", "Tadpol.jpg", 4, 1, 0.98f, 16, 332},
    // Figures and vehicles.
    {30, "Boys.jpg", "Boy.jpg", 9, 1, 0.5f, 27, 60},
    {31, "Jets.jpg", "Jet.jpg", 16, 1, 0.4f, 4, 133},
    {32, "CanVans.jpg", "CanVan.jpg", 5, 1, 0.3f, 8, 183},
    {33, "GRugs.jpg", "GRug.jpg", 5, 1, 0.5f, 15, 239},
    {34, "GRuns.jpg", "GRun.jpg", 6, 1, 0.5f, 25, 315},
    // Props: fruit and flowers.
    {40, "Apples.jpg", "Apple.jpg", 1, 0, 0.55f, 20, 61},
    {41, "Carrots.jpg", "Carrot.jpg", 1, 0, 0.6f, 44, 100},
    {42, "Flowers.jpg", "Flower.jpg", 1, 0, 0.6f, 10, 143},
    {43, "Grapes.jpg", "Grape.jpg", 1, 0, 0.55f, 44, 185},
    {44, "LilyFlws.jpg", "LilyFlw.jpg", 1, 0, 0.5f, 17, 230},
    {45, "PrplFlws.jpg", "PrplFlw.jpg", 1, 0, 0.35f, 29, 280},
    {46, "WhitFlws.jpg", "WhitFlw.jpg", 1, 0, 0.4f, 20, 321},
    // Trees and plants.
    {50, "ApleTres.jpg", "ApleTre.jpg", 1, 0, 0.6f, 22, 58},
    {51, "Grass.jpg", "Gras.jpg", 1, 0, 0.3f, 26, 112},
    {52, "Hays.jpg", "Hay.jpg", 1, 0, 0.3f, 16, 137},
    {53, "Leafs.jpg", "Leaf.jpg", 1, 0, 0.45f, 26, 194},
    {54, "Lilypads.jpg", "Lilypad.jpg", 1, 0, 0.3f, 17, 239},
    {55, "PineTres.jpg", "PineTre.jpg", 1, 0, 0.55f, 38, 270},
    {56, "SnowTres.jpg", "SnowTre.jpg", 1, 0, 0.42f, 17, 320},
    // Things outdoors.
    {60, "Clouds.jpg", "Cloud.jpg", 1, 0, 0.3f, 18, 56},
    {61, "Buckets.jpg", "Bucket.jpg", 1, 0, 0.45f, 27, 82},
    {62, "Houses.jpg", "House.jpg", 1, 0, 0.45f, 16, 130},
    {63, "OutHouss.jpg", "OutHous.jpg", 1, 0, 0.47f, 37, 175},
    {64, "Moons.jpg", "Moon.jpg", 1, 0, 0.4f, 18, 214},
    {65, "Seesaws.jpg", "Seesaw.jpg", 1, 0, 0.36f, 20, 252},
    {66, "Snowms.jpg", "Snowm.jpg", 1, 0, 0.42f, 19, 286},
    {67, "Tents.jpg", "Tent.jpg", 1, 0, 0.25f, 19, 332},
    // Things to hold.
    {70, "Pots.jpg", "Pot.jpg", 1, 0, 0.3f, 19, 62},
    {71, "Baskets.jpg", "Basket.jpg", 1, 0, 0.5f, 35, 107},
    {72, "Icecrems.jpg", "Icecrem.jpg", 1, 0, 0.45f, 15, 149},
    {73, "Jars.jpg", "Jar.jpg", 1, 0, 0.4f, 34, 194},
    {74, "Prstboxs.jpg", "Prstbox.jpg", 1, 0, 0.35f, 15, 238},
    {75, "Umbrels.jpg", "Umbrel.jpg", 1, 0, 0.4f, 34, 276},
    {76, "Vases.jpg", "Vase.jpg", 1, 0, 0.6f, 14, 324},
}};
